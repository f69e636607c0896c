// A locale the C library can use while the machine has it not generated: the
// tests compile it (localedef, from the locales package's sources) into a
// folder of their own, which LOCPATH names to the C library.
#pragma once

#include <string>

// The folder holding `name` ("de_DE.UTF-8") compiled, for LOCPATH; made once
// a test program; empty when localedef or the locale's sources are missing.
std::string CompiledLocaleFolder(const std::string& name);
