#include "platform/win32/win32_clipboard.h"

#include <cstring>
#include <string>

#include "platform/error.h"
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
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) throw Error("Unable to copy: out of memory");
  void* at = GlobalLock(memory);
  std::memcpy(at, wide.c_str(), bytes);
  GlobalUnlock(memory);
  bool open = false;
  for (int i = 0; i < kOpenTries && !open; ++i) {
    open = OpenClipboard(owner_) != 0;
    if (!open) Sleep(kOpenPauseMs);
  }
  if (!open) {
    GlobalFree(memory);
    throw Error(kBusy);
  }
  const ClipboardCloser closer;
  // Once it is set, the memory is the clipboard's.
  if (!EmptyClipboard() || SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
    GlobalFree(memory);
    throw Error(kBusy);
  }
}

}  // namespace vantrel::platform::win32
