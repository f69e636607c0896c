// A small additive synthesiser for the default tune: bell, pad and bass
// voices, a plain reverb, fades and peak normalisation on a stereo buffer.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;

// Two channels of float samples at kSampleRate.
struct Stereo {
  explicit Stereo(double seconds);
  std::size_t Frames() const { return left.size(); }
  std::vector<float> left;
  std::vector<float> right;
};

double MidiToHz(double note);

// A struck, bell-like tone: a few partials, the higher ones fading sooner.
// `ring` is the fundamental's decay time in seconds; `pan` runs -1 (left) to 1.
void AddBell(Stereo& out, double start, double note, double velocity, double pan, double ring);

// A soft sustained chord tone with slow swell and release, spread in stereo.
void AddPad(Stereo& out, double start, double length, double note, double velocity);

// A round low tone under the harmony.
void AddBass(Stereo& out, double start, double length, double note, double velocity);

// Adds a diffuse room tail whose level is `wetRatio` of the dry signal's.
void AddReverb(Stereo& out, double wetRatio);

// Raised-cosine fade in from silence and fade out to silence at the ends.
void ApplyFades(Stereo& out, double fadeIn, double fadeOut);

// Scales the whole buffer so its highest sample magnitude is `peak`.
void Normalise(Stereo& out, double peak);

}  // namespace synth
