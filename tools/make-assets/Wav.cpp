// A minimal RIFF/WAVE writer: one format chunk and one data chunk.
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "Hash.h"

namespace wav {
namespace {

// Low byte first, whatever the host's byte order: 44100 (0xAC44) with size 4 goes out as 44 AC 00
// 00.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Triangular dither from the deterministic hash keeps quiet fades smooth and
// the output identical on every run.
double Dither(std::size_t index) {
  // Sample n hashes 2n+1 and 2n+2, so neighbouring samples share no hash input; the two 16-bit
  // draws sum to a value from -1 to 1, in units of one PCM step.
  const auto a = Hash32(static_cast<std::uint32_t>(index * 2 + 1)) & 0xFFFF;
  const auto b = Hash32(static_cast<std::uint32_t>(index * 2 + 2)) & 0xFFFF;
  return (double(a) + double(b)) / 65535.0 - 1.0;
}

std::int16_t ToPcm(float sample, std::size_t index) {
  // Scaling by 32766 leaves one step of headroom for the dither, so a full-scale sample peaks at
  // 32767 at most.
  const double scaled = std::clamp(double(sample), -1.0, 1.0) * 32766.0 + Dither(index);
  return static_cast<std::int16_t>(std::clamp(std::lround(scaled), -32767L, 32767L));
}

std::string Header(std::uint32_t dataBytes) {
  constexpr std::uint32_t kChannels = 2;
  constexpr std::uint32_t kBytesPerFrame = kChannels * 2;
  std::string header = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data chunk's header make 36.
  PutLittleEndian(header, 36 + dataBytes, 4);
  header += "WAVEfmt ";
  PutLittleEndian(header, 16, 4);  // format chunk size
  PutLittleEndian(header, 1, 2);   // PCM
  PutLittleEndian(header, kChannels, 2);
  PutLittleEndian(header, synth::kSampleRate, 4);
  PutLittleEndian(header, synth::kSampleRate * kBytesPerFrame, 4);
  PutLittleEndian(header, kBytesPerFrame, 2);
  PutLittleEndian(header, 16, 2);  // bits per sample
  header += "data";
  PutLittleEndian(header, dataBytes, 4);
  return header;
}

}  // namespace

bool Write(const std::string& path, const synth::Stereo& sound) {
  std::string data;
  data.reserve(sound.Frames() * 4);
  for (std::size_t i = 0; i < sound.Frames(); ++i) {
    // Frames interleave left then right, and the even and odd indices give each channel its own
    // dither.
    PutLittleEndian(data, static_cast<std::uint16_t>(ToPcm(sound.left[i], 2 * i)), 2);
    PutLittleEndian(data, static_cast<std::uint16_t>(ToPcm(sound.right[i], 2 * i + 1)), 2);
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << Header(static_cast<std::uint32_t>(data.size())) << data;
  // Flushing first brings buffered write errors into the result; a failed open also ends up here
  // as false.
  return static_cast<bool>(file.flush());
}

}  // namespace wav
