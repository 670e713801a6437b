#include "platform/win32/win32_clipboard.h"

#include <cstring>
#include <string>

#include "platform/error.h"
#include "platform/win32/handles.h"
#include "platform/win32/system_reason.h"
#include "platform/win32/wide_text.h"

namespace vantrel::platform::win32 {
namespace {

constexpr char kBusy[] = "Unable to copy: another program holds the clipboard. Try again in a moment.";

// Another program (a clipboard manager, say) may hold it for a moment.
constexpr int kOpenTries = 10;
constexpr DWORD kOpenPauseMs = 20;

struct ClipboardCloser {
  ~ClipboardCloser() { CloseClipboard(); }
};

}  // namespace

void Win32Clipboard::PutText(const std::string& text) {
  const std::wstring wide = Utf16Replacing(text);
  const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
  GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
  if (!memory) throw Error("Unable to copy: out of memory");
  {
    const GlobalLocked at(memory.get());
    if (at.get() == nullptr) throw Error("Unable to copy: out of memory");
    std::memcpy(at.get(), wide.c_str(), bytes);
  }
  bool open = false;
  for (int i = 0; i < kOpenTries && !open; ++i) {
    open = OpenClipboard(owner_) != 0;
    if (!open) Sleep(kOpenPauseMs);
  }
  if (!open) throw Error(kBusy);
  const ClipboardCloser closer;
  if (!EmptyClipboard() || SetClipboardData(CF_UNICODETEXT, memory.get()) == nullptr) {
    throw Error(WithSystemReason(kBusy, GetLastError()));
  }
  // Once it is set, the memory is the clipboard's.
  static_cast<void>(memory.release());
}

}  // namespace vantrel::platform::win32
