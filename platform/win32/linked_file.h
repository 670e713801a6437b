#pragma once
// A file reached through a link: found out, and written through the link, which stays as it is.
#include <string>

namespace vantrel::platform::win32 {

// A reparse point (a symbolic link, or another file the system redirects), or a file whose final
// path lies elsewhere than its folder's: Wine shows a Unix symbolic link as a plain file, and only
// the final path tells.
bool IsLinkedFile(const std::wstring& path);

// Replaces the contents of the file `to` leads to with those of `from`, then gives it the
// attributes and the last-write time of `from`; a read-only target included.
bool WriteThrough(const std::wstring& from, const std::wstring& to);

}  // namespace vantrel::platform::win32
