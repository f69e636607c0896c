// Reading a whole file in a test, as the bytes it holds.
#pragma once

#include <filesystem>
#include <string>

// The file's content byte for byte; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& path);
