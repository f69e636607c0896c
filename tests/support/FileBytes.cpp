// Reading a whole file in a test, as the bytes it holds.
#include "support/FileBytes.h"

#include <fstream>
#include <iterator>

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
