#pragma once
#include <string>

namespace vantrel::platform {

// The fixed file version of an executable as "a.b.c.d" (each part decimal, no leading zeros);
// "0" when the file has no version resource or it cannot be read.
std::string GetFileVersionString(const std::string& path);

// The same for the running program, read from its own resources; "0" when it carries no version.
std::string OwnFileVersionString();

// "a.b.c.d" of a fixed file version's two halves.
std::string DottedVersion(unsigned long most_significant, unsigned long least_significant);

// The full path of the running program's own executable.
std::string OwnExecutablePath();

}  // namespace vantrel::platform
