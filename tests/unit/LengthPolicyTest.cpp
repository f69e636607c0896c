// The length rules against a scripted engine: each case is what a device
// feeds in over one file's life and what it must report back.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/media/LengthPolicy.h"

namespace {

using platform::LengthPolicy;
using platform::LengthReading;

// What the engine answers when the rules ask for its length.
struct Engine {
  LengthReading reading;
};

// One thing the device does, and what the rules answer to it when the case
// expects an answer.
struct Step {
  std::string what;
  std::function<std::int64_t(LengthPolicy&, Engine&)> run;
  std::optional<std::int64_t> expect;
};

std::string Ms(std::int64_t ms) {
  return std::to_string(ms);
}

LengthPolicy::LengthSource Asking(Engine& engine) {
  return [&engine] { return engine.reading; };
}

// A step with no answer to check.
Step Does(std::string what, std::function<void(LengthPolicy&, Engine&)> act) {
  return {std::move(what),
          [act](LengthPolicy& policy, Engine& engine) {
            act(policy, engine);
            return std::int64_t{0};
          },
          std::nullopt};
}

// A file opened with this reading after its preroll.
Step Opens(std::int64_t ms, bool exact = false) {
  return Does("opens at " + Ms(ms), [=](LengthPolicy& policy, Engine& engine) {
    engine.reading = {ms, exact};
    policy.Open(engine.reading);
  });
}

// The engine's length reading changes without a word.
Step Reads(std::int64_t ms) {
  return Does("reads " + Ms(ms), [=](LengthPolicy&, Engine& engine) {
    engine.reading = {ms, false};
  });
}

// The engine's length reading changes and the engine says so.
Step Changes(std::int64_t ms, bool exact = false) {
  return Does("changes to " + Ms(ms), [=](LengthPolicy& policy, Engine& engine) {
    engine.reading = {ms, exact};
    policy.NoteDurationChanged();
  });
}

// The length asked before the end.
Step Length(std::int64_t expect) {
  return {"length",
          [](LengthPolicy& policy, Engine& engine) { return policy.Length(Asking(engine)); },
          expect};
}

// The position asked before the end, the engine at `engine_ms` (-1: it cannot tell).
Step At(std::int64_t engine_ms, std::int64_t expect) {
  return {"position at " + Ms(engine_ms),
          [=](LengthPolicy& policy, Engine& engine) {
            return policy.Position(engine_ms, Asking(engine));
          },
          expect};
}

// The length (and position) asked at the end, the stream stopped at `engine_ms`.
Step Ends(bool stream_ended, std::int64_t engine_ms, std::int64_t expect) {
  return {std::string(stream_ended ? "stream ends" : "rests at the end") + " at " + Ms(engine_ms),
          [=](LengthPolicy& policy, Engine&) {
            return policy.EndLength(stream_ended, [=] { return engine_ms; });
          },
          expect};
}

// Whether the rules know a length, stated, estimated or fixed by the end.
Step Knows(bool known) {
  return {known ? "knows a length" : "knows no length",
          [](LengthPolicy& policy, Engine&) { return std::int64_t{policy.Known()}; },
          std::int64_t{known}};
}

Step Seeks(std::int64_t ms) {
  return Does("seeks to " + Ms(ms), [=](LengthPolicy& policy, Engine&) {
    policy.LeaveEnd();
    policy.Sought(ms);
  });
}

Step GivesUp() {
  return Does("gives up", [](LengthPolicy& policy, Engine&) { policy.LeaveEnd(); });
}

Step Closes() {
  return Does("closes", [](LengthPolicy& policy, Engine&) { policy.Reset(); });
}

struct Case {
  const char* name;
  std::vector<Step> steps;
};

TEST(LengthPolicy, FollowsTheEngineFromOpenToTheEnd) {
  const bool exact = true;
  const bool stream = true;  // the engine's own end of stream
  const std::vector<Case> cases = {
      // At open.
      {"exact at open, deaf to news",
       {Opens(2000, exact), Length(2000), Changes(2500), Length(2000)}},
      {"estimate at open, asked again only on news",
       {Opens(3700), Length(3700), Reads(4000), Length(3700), At(1000, 1000), Length(3700)}},
      {"unknown at open, asked until known, kept ahead of the position meanwhile",
       {Opens(-1), Knows(false), Length(1), At(500, 500), Length(501), Reads(2000), Length(2000),
        Knows(true)}},
      // While playing, an estimate.
      {"estimate follows news both ways",
       {Opens(3700), Changes(5000), Length(5000), Changes(4200), Length(4200)}},
      {"news never brings an estimate to the position",
       {Opens(30000), At(9000, 9000), Changes(3700), Length(9001)}},
      {"a duration learnt while playing is still an estimate",
       {Opens(3700), Changes(5000, exact), At(4000, 4000), At(5000, 5000), Length(5001)}},
      {"estimate moves ahead of the position",
       {Opens(3700), At(3700, 3700), Length(3701), At(4500, 4500), Length(4501)}},
      {"estimate passed takes a longer reading",
       {Opens(3700), Reads(6000), At(3800, 3800), Length(6000)}},
      {"engine silent keeps the last position", {Opens(3700), At(1200, 1200), At(-1, 1200)}},
      {"unknown length lets the position run, a step ahead of it",
       {Opens(-1), At(800, 800), At(5000, 5000), Length(5001)}},
      {"unknown length never falls back under what has played",
       {Opens(-1), At(5000, 5000), Seeks(1000), At(1000, 1000), Length(5001), Seeks(8000),
        At(-1, 8000), Length(8001)}},
      // While playing, an exact length.
      {"exact length holds the position before the end",
       {Opens(2000, exact), At(1500, 1500), At(2000, 1999), At(2600, 1999), Length(2000)}},
      {"empty exact stream is at its end at once", {Opens(0, exact), At(0, 0), Length(0)}},
      // At the end.
      {"stream end fixes a short estimate where it stopped, exact from then on",
       {Opens(3700), At(3000, 3000), Ends(stream, 10000, 10000), Ends(stream, 12000, 10000),
        Seeks(0), At(0, 0), Length(10000), Changes(3700), At(10000, 9999)}},
      {"stream end fixes a long estimate where it stopped",
       {Opens(30000), At(9950, 9950), Ends(stream, 10000, 10000), Seeks(0), Length(10000)}},
      {"stream end never goes back before the last position",
       {Opens(30000), At(9950, 9950), Ends(stream, 0, 9950)}},
      {"stream end the engine cannot place is the last position",
       {Opens(30000), At(9950, 9950), Ends(stream, -1, 9950)}},
      {"stream end of an unknown length is where it stopped, known from then on",
       {Opens(-1), At(800, 800), Ends(stream, 1234, 1234), Knows(true), Seeks(0), At(0, 0),
        Length(1234)}},
      {"exact end stays at the length",
       {Opens(2000, exact), At(1999, 1999), Ends(stream, 2040, 2000)}},
      {"an end that is no stream end leaves the estimate",
       {Opens(3700), At(1000, 1000), GivesUp(), Ends(!stream, 1200, 3700), Seeks(0), At(3700, 3700),
        Length(3701)}},
      {"unknown length rests at 0 at an end that is no stream end",
       {Opens(-1), GivesUp(), Ends(!stream, 500, 0)}},
      // Seeks and close.
      {"seek moves the position; an estimate moves once played past",
       {Opens(3700), Seeks(5000), Length(3700), At(-1, 5000), Length(5001)}},
      {"close forgets the file and its news",
       {Opens(2000, exact), At(1500, 1500), Ends(stream, 2000, 2000), Changes(5000), Closes(),
        Reads(-1), Knows(false), Length(1), At(-1, 0), Opens(3700), Reads(4400), Length(3700),
        Ends(!stream, 0, 3700)}},
  };
  for (const Case& c : cases) {
    LengthPolicy policy;
    Engine engine;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      const Step& step = c.steps[i];
      const std::int64_t answer = step.run(policy, engine);
      if (step.expect) {
        EXPECT_EQ(answer, *step.expect) << c.name << ", step " << i + 1 << ": " << step.what;
      }
    }
  }
}

}  // namespace
