#pragma once
// Owning handles: one type per kind of handle and the call that releases it, so that no release is
// written by hand and none is skipped when an exception passes. Each is moved, never copied, and
// releases what it holds when it ends or is given another.
//
// An object selected into a DC must be put back before either is released: declare the owner of
// the object first and its SelectedObject after it, so that the guard ends first.
#include <windows.h>

#include <utility>

namespace vantrel::platform::win32 {

// A handle of `Traits::Type`, released by `Traits::Close`; `Traits::Invalid()` is the value that
// means none, which is also what the function that makes the handle returns when it fails.
template <typename Traits>
class UniqueAny {
 public:
  using Type = typename Traits::Type;

  UniqueAny() noexcept = default;
  explicit UniqueAny(Type value) noexcept : value_(value) {}
  UniqueAny(UniqueAny&& other) noexcept : value_(other.release()) {}
  UniqueAny& operator=(UniqueAny&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~UniqueAny() { reset(); }

  Type get() const noexcept { return value_; }
  explicit operator bool() const noexcept { return value_ != Traits::Invalid(); }
  // Gives the handle up to whoever releases it now (the system, when it takes it over).
  [[nodiscard]] Type release() noexcept { return std::exchange(value_, Traits::Invalid()); }
  void reset(Type value = Traits::Invalid()) noexcept {
    const Type old = std::exchange(value_, value);
    if (old != Traits::Invalid()) Traits::Close(old);
  }
  // For a call that hands a new handle out through a pointer: what was held is released first.
  Type* put() noexcept {
    reset();
    return &value_;
  }

 private:
  Type value_ = Traits::Invalid();
};

namespace handle_traits {

// Handles that are null when there are none, released by `close`.
template <typename Object, auto close>
struct NullInvalid {
  using Type = Object;
  static Type Invalid() noexcept { return nullptr; }
  static void Close(Type handle) noexcept { close(handle); }
};
// Handles that are INVALID_HANDLE_VALUE when there are none.
template <auto close>
struct MinusOneInvalid {
  using Type = HANDLE;
  static Type Invalid() noexcept { return INVALID_HANDLE_VALUE; }
  static void Close(Type handle) noexcept { close(handle); }
};

}  // namespace handle_traits

// The kernel's objects whose makers return null on failure: processes, threads, mutexes, events
// (CreateProcess, OpenProcess, CreateMutex, CreateEvent).
using Handle = UniqueAny<handle_traits::NullInvalid<HANDLE, &CloseHandle>>;
// Those whose makers return INVALID_HANDLE_VALUE on failure: CreateFile, CreateToolhelp32Snapshot.
// Wrapping one of these in a Handle would take a failure for a handle.
using FileHandle = UniqueAny<handle_traits::MinusOneInvalid<&CloseHandle>>;
// FindFirstFile's search.
using FindHandle = UniqueAny<handle_traits::MinusOneInvalid<&FindClose>>;

using BitmapHandle = UniqueAny<handle_traits::NullInvalid<HBITMAP, &DeleteObject>>;
using FontHandle = UniqueAny<handle_traits::NullInvalid<HFONT, &DeleteObject>>;
using BrushHandle = UniqueAny<handle_traits::NullInvalid<HBRUSH, &DeleteObject>>;
using PenHandle = UniqueAny<handle_traits::NullInvalid<HPEN, &DeleteObject>>;
// CreateCompatibleDC's.
using MemoryDc = UniqueAny<handle_traits::NullInvalid<HDC, &DeleteDC>>;
// CreateMenu's and CreatePopupMenu's, while no window's menu bar holds it.
using MenuHandle = UniqueAny<handle_traits::NullInvalid<HMENU, &DestroyMenu>>;
// GlobalAlloc's, until SetClipboardData (say) takes it over.
using GlobalMemory = UniqueAny<handle_traits::NullInvalid<HGLOBAL, &GlobalFree>>;

// GetDC's: a window's drawing context, or the screen's for a null window; ReleaseDC at its end.
class WindowDc {
 public:
  explicit WindowDc(HWND window) noexcept : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC get() const noexcept { return dc_; }
  explicit operator bool() const noexcept { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// BeginPaint's, for a WM_PAINT: EndPaint at its end, whether the painting finished or threw, so the
// window is never left inside a paint.
class PaintDc {
 public:
  explicit PaintDc(HWND window) noexcept : window_(window), dc_(BeginPaint(window, &paint_)) {}
  ~PaintDc() {
    if (dc_ != nullptr) EndPaint(window_, &paint_);
  }
  PaintDc(const PaintDc&) = delete;
  PaintDc& operator=(const PaintDc&) = delete;

  HDC get() const noexcept { return dc_; }
  const PAINTSTRUCT& paint() const noexcept { return paint_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

// `object` selected into `dc` for as long as the guard lives; then what was selected before is put
// back, which lets the object be deleted.
class SelectedObject {
 public:
  SelectedObject(HDC dc, HGDIOBJ object) noexcept : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectedObject() {
    if (previous_ != nullptr && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
  }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// GlobalLock's view of movable memory, unlocked at its end; null when the lock failed.
class GlobalLocked {
 public:
  explicit GlobalLocked(HGLOBAL memory) noexcept : memory_(memory), at_(GlobalLock(memory)) {}
  ~GlobalLocked() {
    if (at_ != nullptr) GlobalUnlock(memory_);
  }
  GlobalLocked(const GlobalLocked&) = delete;
  GlobalLocked& operator=(const GlobalLocked&) = delete;

  void* get() const noexcept { return at_; }

 private:
  HGLOBAL memory_;
  void* at_;
};

// A COM interface pointer, released at its end. put() hands out the address for an out-parameter,
// after releasing what was held. There is deliberately no operator&: one that gave the address of
// the pointer would leak a pointer still held, and one that did not would be taken for it.
template <typename Interface>
class ComPtr {
 public:
  ComPtr() noexcept = default;
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ~ComPtr() { reset(); }

  Interface* get() const noexcept { return pointer_; }
  Interface* operator->() const noexcept { return pointer_; }
  explicit operator bool() const noexcept { return pointer_ != nullptr; }
  void reset() noexcept {
    if (Interface* held = std::exchange(pointer_, nullptr)) held->Release();
  }
  Interface** put() noexcept {
    reset();
    return &pointer_;
  }
  // For the calls that take the interface's id and a void** (CoCreateInstance, QueryInterface).
  void** put_void() noexcept { return reinterpret_cast<void**>(put()); }

 private:
  Interface* pointer_ = nullptr;
};

}  // namespace vantrel::platform::win32
