// Process identities: a record's writer counts as running only while the
// boot, the pid and the pid's start time all match; a pid that another
// process now holds, after its writer died, is not the writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/ProcessIdentity.h"

namespace {

using platform::ProcessStillRuns;
using platform::ThisProcessIdentity;

// The identity with its last field, the start time, moved on by `ticks`.
std::string WithStartTimeMoved(const std::string& identity, long long ticks) {
  const auto colon = identity.rfind(':');
  return identity.substr(0, colon + 1) +
         std::to_string(std::stoll(identity.substr(colon + 1)) + ticks);
}

TEST(ProcessIdentity, OnlyTheVeryProcessThatWroteARecordStillRuns) {
  const std::string self = ThisProcessIdentity();
  ASSERT_EQ(std::count(self.begin(), self.end(), ':'), 2) << self;
  const std::string boot = self.substr(0, self.find(':'));
  const std::string pid_and_start = self.substr(self.find(':'));
  const std::string start = self.substr(self.rfind(':'));
  struct Case {
    const char* what;
    std::string identity;
    bool runs;
  };
  const Case cases[] = {
      {"this process", self, true},
      // This boot and a live pid, but a process started at another moment:
      // the writer died and its pid went to another process.
      {"a later start time", WithStartTimeMoved(self, 1), false},
      {"an earlier start time", WithStartTimeMoved(self, -1), false},
      {"another boot", "00000000-0000-0000-0000-000000000000" + pid_and_start, false},
      {"an extra field", self + ":1", false},
      {"no start time", self.substr(0, self.rfind(':') + 1), false},
      // /proc/self is this process too, but no writer names itself so.
      {"a pid that is no number", boot + ":self" + start, false},
      {"a single field", boot, false},
      {"empty", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessStillRuns(c.identity), c.runs) << c.what;
}

}  // namespace
