// A temporary folder of a test's own, removed with everything in it when the
// test is done.
#pragma once

#include <filesystem>
#include <string>

class TestFolder {
 public:
  // Makes /tmp/<prefix>-XXXXXX.
  explicit TestFolder(const std::string& prefix);
  ~TestFolder();
  TestFolder(const TestFolder&) = delete;
  TestFolder& operator=(const TestFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};
