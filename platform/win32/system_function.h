#pragma once
// Functions of the system DLLs that only some paths need (the shell, the game file dialog, the
// Documents folder, Winsock) are looked up at their first use instead of being imported: start-up
// then doesn't load those DLLs. Each DLL comes from the system folder, never from the program's
// folder or the current directory.
#include <windows.h>

#include <string>

#include "platform/error.h"

namespace vantrel::platform::win32 {

// The address of `name` in the system DLL `dll`, which is loaded at the first call and then stays
// loaded; nullptr when either is missing.
FARPROC FindSystemFunction(const char* dll, const char* name);

// The same with the function's own type, for example SystemFunction<decltype(ShellExecuteA)>;
// a missing function is an error that names it.
template <typename Function>
Function* SystemFunction(const char* dll, const char* name) {
  FARPROC found = FindSystemFunction(dll, name);
  if (found == nullptr) throw Error(std::string("Unable to load ") + name + " from " + dll);
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(found));
}

}  // namespace vantrel::platform::win32
