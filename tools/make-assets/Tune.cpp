// The score of the default tune and its rendering. Notes are written in C major
// and lifted by kKey, which keeps the score easy to read.
#include "Tune.h"

#include <array>
#include <vector>

namespace tune {
namespace {

constexpr double kBeatsPerMinute = 84.0;
constexpr double kSecondsPerBeat = 60.0 / kBeatsPerMinute;
constexpr int kKey = 2;  // D major
constexpr int kBars = 8;
constexpr double kTail = 3.2;  // seconds after the last bar for the bells to ring out

struct Note {
  double beat;
  double beats;
  int pitch;
  double velocity;
};

// The melody, rising like a sunrise in the first phrase, answered higher in
// the second, closing on the tonic with a last upward sparkle.
const std::vector<Note> kMelody{
    {0, 1, 76, 0.62},      {1, 1, 79, 0.60},  {2, 1.5, 84, 0.68}, {3.5, 0.5, 83, 0.50},
    {4, 1, 81, 0.62},      {5, 1, 79, 0.56},  {6, 2, 76, 0.60},   {8, 1, 77, 0.60},
    {9, 1, 81, 0.60},      {10, 1, 84, 0.66}, {11, 1, 81, 0.54},  {12, 1.5, 79, 0.62},
    {13.5, 0.5, 77, 0.48}, {14, 1, 76, 0.56}, {15, 1, 74, 0.54},  {16, 1, 76, 0.62},
    {17, 1, 79, 0.62},     {18, 1, 84, 0.66}, {19, 1, 88, 0.66},  {20, 1.5, 86, 0.68},
    {21.5, 0.5, 83, 0.50}, {22, 2, 79, 0.60}, {24, 1, 81, 0.60},  {25, 1, 84, 0.62},
    {26, 1, 83, 0.60},     {27, 1, 86, 0.64}, {28, 2, 84, 0.70},  {30, 0.5, 88, 0.40},
    {30.5, 0.5, 91, 0.36}, {31, 1, 96, 0.30}};

struct Chord {
  double beat;
  double beats;
  std::array<int, 3> tones;  // close voicing around middle C
  int root;                  // for the bass
};

// I - vi - IV - V, then I - iii - IV V - I.
const std::vector<Chord> kChords{
    {0, 4, {60, 64, 67}, 48},  {4, 4, {57, 60, 64}, 45},  {8, 4, {57, 60, 65}, 41},
    {12, 4, {55, 59, 62}, 43}, {16, 4, {55, 60, 64}, 48}, {20, 4, {55, 59, 64}, 40},
    {24, 2, {57, 60, 65}, 41}, {26, 2, {55, 59, 62}, 43}, {28, 4, {55, 60, 64}, 48}};

double Seconds(double beat) {
  return beat * kSecondsPerBeat;
}

void AddMelody(synth::Stereo& out) {
  for (const Note& note : kMelody) {
    // Longer notes are allowed to ring a little longer.
    const double ring = 0.9 + 0.35 * note.beats;
    AddBell(out, Seconds(note.beat), note.pitch + kKey, note.velocity, 0.15, ring);
  }
}

void AddHarmony(synth::Stereo& out) {
  for (const Chord& chord : kChords) {
    for (const int tone : chord.tones) {
      AddPad(out, Seconds(chord.beat), Seconds(chord.beats), tone + kKey, 0.075);
    }
    AddBass(out, Seconds(chord.beat), Seconds(chord.beats) * 0.95, chord.root + kKey, 0.2);
  }
}

// The chord's third above its root, in semitones: 3 for minor, 4 for major.
int ThirdOf(const Chord& chord) {
  for (const int tone : chord.tones) {
    const int interval = ((tone - chord.root) % 12 + 12) % 12;
    if (interval == 3 || interval == 4) return interval;
  }
  return 4;
}

// A quiet music-box figure in eighths, the broken chord root - fifth - octave -
// tenth and back, entering in the second bar so the tune opens on the bare
// melody and resting in the last bar so it closes on the held chord.
void AddArpeggio(synth::Stereo& out) {
  constexpr std::array<int, 8> kFigure{0, 1, 2, 3, 2, 1, 2, 1};
  constexpr double kLastBarBeat = (kBars - 1) * 4;
  for (const Chord& chord : kChords) {
    if (chord.beat < 4 || chord.beat >= kLastBarBeat) continue;
    const int low = chord.root + 12;
    const std::array<int, 4> tones{low, low + 7, low + 12, low + 12 + ThirdOf(chord)};
    const int eighths = static_cast<int>(chord.beats * 2);
    for (int step = 0; step < eighths; ++step) {
      const double velocity = step % 2 == 0 ? 0.17 : 0.12;
      AddBell(out, Seconds(chord.beat + step * 0.5), tones[kFigure[step]] + kKey, velocity, -0.35,
              0.55);
    }
  }
}

}  // namespace

synth::Stereo ComposeMorningTune() {
  synth::Stereo out(Seconds(kBars * 4) + kTail);
  AddHarmony(out);
  AddArpeggio(out);
  AddMelody(out);
  synth::AddReverb(out, 0.45);
  synth::ApplyFades(out, 1.2, 2.6);
  synth::Normalise(out, 0.79);
  return out;
}

}  // namespace tune
