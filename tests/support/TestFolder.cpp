// Temporary folders for tests.
#include "support/TestFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

// mkdtemp writes the finished name into pattern's own buffer, so path_ is copied afterwards;
// removal ignores errors, since a destructor must not throw.
TestFolder::TestFolder(const std::string& prefix) {
  std::string pattern = "/tmp/" + prefix + "-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TestFolder::~TestFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
