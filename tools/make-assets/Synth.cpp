// Additive voices and a Schroeder-style reverb, deliberately simple: the tune
// is rendered once, offline, so clarity matters more than speed.
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * M_PI;

// Negative times count as zero, since converting a negative value to an unsigned frame count is
// undefined; part frames are cut off.
std::size_t ToFrame(double seconds) {
  return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate);
}

// Equal-power panning gains for pan in [-1, 1].
std::array<double, 2> PanGains(double pan) {
  // Pan -1 gives gains 1 and 0, and pan 0 gives 0.707 on both sides; the squares add up to 1, so
  // the power stays even across the image.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * M_PI / 4.0;
  return {std::cos(angle), std::sin(angle)};
}

// 0 -> 1 along half a cosine, for clickless onsets and endings.
double SmoothRamp(double t) {
  return t <= 0 ? 0 : t >= 1 ? 1 : 0.5 - 0.5 * std::cos(M_PI * t);
}

struct Partial {
  double ratio;
  double level;
  double decayShare;  // of the fundamental's ring time
};

// A celesta-like set of partials: mostly harmonic, with a faint inharmonic shimmer.
constexpr std::array<Partial, 5> kBellPartials{{{1.0, 1.0, 1.0},
                                                {2.0, 0.30, 0.45},
                                                {3.0, 0.12, 0.28},
                                                {4.16, 0.05, 0.14},
                                                {5.43, 0.03, 0.08}}};

// A sustained tone's envelope: swell over `attack`, hold, then release.
double SustainEnvelope(double t, double length, double attack, double release) {
  if (t < length) return SmoothRamp(t / attack);
  // The swell factor stays in the release, so a note shorter than its attack falls from the level
  // it had reached instead of jumping to full. At t = length both branches agree.
  return SmoothRamp(t / attack) * (1.0 - SmoothRamp((t - length) / release));
}

// One comb filter with a damped feedback path.
class Comb {
 public:
  // The delay must be at least 1, because Process takes its index modulo the buffer size.
  Comb(std::size_t delay, double feedback, double damping)
      : buffer_(delay, 0.0f), feedback_(feedback), damping_(damping) {}
  float Process(float input) {
    const float delayed = buffer_[index_];
    // Averaging with the previous value dulls the signal each time round, so high frequencies die
    // away sooner; a feedback below 1 makes the loop fade.
    stored_ = static_cast<float>(delayed * (1.0 - damping_) + stored_ * damping_);
    buffer_[index_] = static_cast<float>(input + stored_ * feedback_);
    index_ = (index_ + 1) % buffer_.size();
    return delayed;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
  float stored_ = 0.0f;
  double feedback_;
  double damping_;
};

// An allpass stage that thickens the echo density without colouring it.
class Allpass {
 public:
  explicit Allpass(std::size_t delay) : buffer_(delay, 0.0f) {}
  float Process(float input) {
    const float delayed = buffer_[index_];
    buffer_[index_] = input + delayed * 0.5f;
    index_ = (index_ + 1) % buffer_.size();
    return delayed - input;
  }

 private:
  std::vector<float> buffer_;
  std::size_t index_ = 0;
};

// The reverb tail of one channel; `spread` offsets the delays so the two
// channels decorrelate into a wide image.
std::vector<float> ReverbTail(const std::vector<float>& input, std::size_t spread) {
  // The combs run side by side on the same input, and their sum passes through the two allpasses
  // in turn. The tail is only as long as the input, so ringing past its end is cut off.
  std::vector<Comb> combs;
  for (const std::size_t delay : {1116, 1188, 1277, 1356, 1422, 1491}) {
    combs.emplace_back(delay + spread, 0.82, 0.3);
  }
  std::array<Allpass, 2> allpasses{Allpass(556 + spread), Allpass(441 + spread)};
  std::vector<float> tail(input.size());
  for (std::size_t i = 0; i < input.size(); ++i) {
    float sum = 0.0f;
    for (Comb& comb : combs) sum += comb.Process(input[i]);
    for (Allpass& allpass : allpasses) sum = allpass.Process(sum);
    tail[i] = sum;
  }
  return tail;
}

double Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (const float s : samples) sum += double(s) * s;
  return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

}  // namespace

Stereo::Stereo(double seconds) : left(ToFrame(seconds), 0.0f), right(ToFrame(seconds), 0.0f) {}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880 Hz; fractional notes fall in between.
double MidiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

void AddBell(Stereo& out, double start, double note, double velocity, double pan, double ring) {
  const double frequency = MidiToHz(note);
  const auto gains = PanGains(pan);
  // The fundamental falls to 37 percent in one ring time; after 4.5 of them about 1 percent is
  // left, so a ring of 2 seconds sounds for 9.
  const double length = ring * 4.5;
  const std::size_t first = ToFrame(start);
  // A bell that runs past the end is cut there, and one starting beyond it adds nothing because
  // the loop never begins.
  const std::size_t last = std::min(out.Frames(), first + ToFrame(length));
  for (std::size_t i = first; i < last; ++i) {
    const double t = double(i - first) / kSampleRate;
    double sample = 0.0;
    for (const Partial& partial : kBellPartials) {
      const double f = frequency * partial.ratio;
      // Partials above half the sample rate would fold back as false lower tones, so they are
      // dropped a little before that limit.
      if (f > 0.45 * kSampleRate) continue;
      sample +=
          partial.level * std::exp(-t / (ring * partial.decayShare)) * std::sin(kTwoPi * f * t);
    }
    // A few milliseconds of onset soften the strike; the last 80 ms end the
    // already faint tail without a click.
    const double onset = SmoothRamp(t / 0.004);
    const double ending = 1.0 - SmoothRamp((t - (length - 0.08)) / 0.08);
    const double value = sample * velocity * onset * ending;
    out.left[i] += static_cast<float>(value * gains[0]);
    out.right[i] += static_cast<float>(value * gains[1]);
  }
}

void AddPad(Stereo& out, double start, double length, double note, double velocity) {
  constexpr double kAttack = 0.9;
  constexpr double kRelease = 1.3;
  const double frequency = MidiToHz(note);
  const std::size_t first = ToFrame(start);
  const std::size_t last = std::min(out.Frames(), first + ToFrame(length + kRelease));
  for (std::size_t i = first; i < last; ++i) {
    const double t = double(i - first) / kSampleRate;
    const double envelope = SustainEnvelope(t, length, kAttack, kRelease) * velocity *
                            (1.0 + 0.08 * std::sin(kTwoPi * 0.23 * t));
    // Two voices a few cents apart, one per side, beat slowly like a chorus.
    const auto voice = [t](double f) {
      return std::sin(kTwoPi * f * t) + 0.22 * std::sin(kTwoPi * 2 * f * t) +
             0.06 * std::sin(kTwoPi * 3 * f * t);
    };
    // At 440 Hz the sides get 439.34 and 440.66 Hz, 1.32 Hz apart.
    out.left[i] += static_cast<float>(envelope * voice(frequency * 0.9985));
    out.right[i] += static_cast<float>(envelope * voice(frequency * 1.0015));
  }
}

void AddBass(Stereo& out, double start, double length, double note, double velocity) {
  const double frequency = MidiToHz(note);
  const std::size_t first = ToFrame(start);
  // The 0.4 must match the release passed to SustainEnvelope below, or the tail is cut short or
  // followed by silence.
  const std::size_t last = std::min(out.Frames(), first + ToFrame(length + 0.4));
  for (std::size_t i = first; i < last; ++i) {
    const double t = double(i - first) / kSampleRate;
    const double body = 0.55 + 0.45 * std::exp(-t / 0.6);
    const double envelope = SustainEnvelope(t, length, 0.03, 0.4) * body * velocity;
    const double value =
        envelope * (std::sin(kTwoPi * frequency * t) + 0.18 * std::sin(kTwoPi * 2 * frequency * t));
    out.left[i] += static_cast<float>(value);
    out.right[i] += static_cast<float>(value);
  }
}

// Adds the tails to the dry sound in place, so voices added afterwards get no reverb.
void AddReverb(Stereo& out, double wetRatio) {
  std::vector<float> mono(out.Frames());
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5f * (out.left[i] + out.right[i]);
  const std::vector<float> tailLeft = ReverbTail(mono, 0);
  const std::vector<float> tailRight = ReverbTail(mono, 23);
  const double tailRms = 0.5 * (Rms(tailLeft) + Rms(tailRight));
  // Silence, or a mix shorter than the shortest comb delay, leaves no tail, and the gain below
  // would divide by zero.
  if (tailRms <= 0.0) return;
  // Measuring both levels makes wetRatio the loudness of the tail against the dry mono mix,
  // however much the combs amplify: 0.25 sets it at a quarter.
  const auto gain = static_cast<float>(wetRatio * Rms(mono) / tailRms);
  for (std::size_t i = 0; i < mono.size(); ++i) {
    out.left[i] += gain * tailLeft[i];
    out.right[i] += gain * tailRight[i];
  }
}

void ApplyFades(Stereo& out, double fadeIn, double fadeOut) {
  const double total = double(out.Frames()) / kSampleRate;
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    const double t = double(i) / kSampleRate;
    // Both fade lengths must be above zero, as the first frame divides 0 by fadeIn. Where the
    // fades overlap, their gains multiply.
    const auto gain =
        static_cast<float>(SmoothRamp(t / fadeIn) * SmoothRamp((total - t) / fadeOut));
    out.left[i] *= gain;
    out.right[i] *= gain;
  }
}

// One gain for both channels keeps the stereo balance: with a highest sample of 2 and a peak of
// 0.9, the whole mix is scaled by 0.45. Call it last, as reverb, fades or new voices can change
// the peak again.
void Normalise(Stereo& out, double peak) {
  float highest = 0.0f;
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    highest = std::max({highest, std::abs(out.left[i]), std::abs(out.right[i])});
  }
  if (highest <= 0.0f) return;
  const auto gain = static_cast<float>(peak / highest);
  for (std::size_t i = 0; i < out.Frames(); ++i) {
    out.left[i] *= gain;
    out.right[i] *= gain;
  }
}

}  // namespace synth
