// A small integer hash standing in for a random generator, so every generated
// picture and sample is identical from run to run and machine to machine.
#pragma once

#include <cstdint>

inline std::uint32_t Hash32(std::uint32_t value) {
  value ^= value >> 16;
  value *= 0x7feb352du;
  value ^= value >> 15;
  value *= 0x846ca68bu;
  value ^= value >> 16;
  return value;
}
