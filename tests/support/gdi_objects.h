#pragma once
// How many GDI objects this process holds, for tests that prove a failure leaks none.
#include <windows.h>

#include <optional>

namespace vantrel::test_support {

// GetGuiResources' count. Wine has none (it answers 0 with ERROR_CALL_NOT_IMPLEMENTED): there the
// entries in use of the process's GDI handle table are counted, which its process environment
// block names as Windows' own does. Nothing when neither can be read.
std::optional<DWORD> GdiObjectCount();

}  // namespace vantrel::test_support
