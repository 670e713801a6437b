// The owning handle types on the real system: each releases what it holds once, at its end or when
// given another, and nothing it gave up or was moved from; the guards put back what they changed,
// and none of it is skipped when an exception passes.
#include <windows.h>
#include <unknwn.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "platform/win32/handles.h"
#include "tests/support/gdi_objects.h"

namespace vantrel::platform::win32 {
namespace {

bool IsOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != 0;
}

TEST(Handles, AKernelHandleIsClosedOnceByItsLastOwner) {
  HANDLE raw = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  {
    Handle first(raw);
    Handle second(std::move(first));
    EXPECT_FALSE(first);
    Handle third;
    third = std::move(second);
    EXPECT_TRUE(IsOpen(raw));
  }
  EXPECT_FALSE(IsOpen(raw));

  HANDLE kept = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  {
    Handle given_up(kept);
    EXPECT_EQ(given_up.release(), kept);
  }
  EXPECT_TRUE(IsOpen(kept));
  HANDLE replaced = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  {
    Handle owner(replaced);
    owner.reset(kept);
    EXPECT_FALSE(IsOpen(replaced));
    EXPECT_TRUE(IsOpen(kept));
  }
  EXPECT_FALSE(IsOpen(kept));
}

// CreateFile fails with INVALID_HANDLE_VALUE, which a null-invalid handle would take for a handle.
TEST(Handles, AFileHandleTellsAFailedOpenFromAnOpenFile) {
  FileHandle missing(
      CreateFileW(L"C:\\no such folder\\no such file", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(missing);
  wchar_t self[MAX_PATH];
  ASSERT_NE(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  HANDLE raw = CreateFileW(self, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(raw, INVALID_HANDLE_VALUE);
  {
    const FileHandle file(raw);
    EXPECT_TRUE(file);
  }
  EXPECT_FALSE(IsOpen(raw));
}

// What a drawing makes and selects, all of it released when `fail` makes it throw halfway.
struct Drawn {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HBRUSH brush = nullptr;
  HMENU menu = nullptr;
};
void Draw(Drawn& drawn, bool fail) {
  const WindowDc screen(nullptr);
  const MemoryDc dc(CreateCompatibleDC(screen.get()));
  const BitmapHandle bitmap(CreateCompatibleBitmap(screen.get(), 8, 8));
  const BrushHandle brush(CreateSolidBrush(RGB(1, 2, 3)));
  const PenHandle pen(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
  const FontHandle font(CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
  const MenuHandle menu(CreatePopupMenu());
  drawn = {dc.get(), bitmap.get(), brush.get(), menu.get()};
  const SelectedObject bitmap_in(dc.get(), bitmap.get());
  const SelectedObject brush_in(dc.get(), brush.get());
  const SelectedObject pen_in(dc.get(), pen.get());
  const SelectedObject font_in(dc.get(), font.get());
  TextOutW(dc.get(), 0, 0, L"x", 1);
  if (fail) throw std::runtime_error("failed while drawing");
}

TEST(Handles, NoGdiObjectOutlivesAThrowInTheMiddleOfADrawing) {
  Drawn drawn;
  // What the system makes at the first use of each kind and keeps (the screen's, the font's) is
  // no leak: the count is taken after a drawing that ends well.
  Draw(drawn, false);
  const auto before = test_support::GdiObjectCount();
  ASSERT_TRUE(before.has_value()) << "the system does not count GDI objects";
  EXPECT_THROW(Draw(drawn, true), std::runtime_error);
  EXPECT_EQ(test_support::GdiObjectCount(), before);
  EXPECT_EQ(GetObjectType(drawn.dc), 0u);
  EXPECT_EQ(GetObjectType(drawn.bitmap), 0u);
  EXPECT_EQ(GetObjectType(drawn.brush), 0u);
  EXPECT_FALSE(IsMenu(drawn.menu));

  // The guard puts back what was selected before it.
  const MemoryDc dc(CreateCompatibleDC(nullptr));
  const HGDIOBJ stock = GetCurrentObject(dc.get(), OBJ_BRUSH);
  const BrushHandle brush(CreateSolidBrush(RGB(1, 2, 3)));
  {
    const SelectedObject brush_in(dc.get(), brush.get());
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get());
  }
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), stock);
}

// Counts what is done to it, as COM objects count their references.
class Counted : public IUnknown {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
  ULONG references = 1;
};

TEST(Handles, AComPointerReleasesOnceAndBeforeItIsFilledAgain) {
  Counted first, second;
  {
    ComPtr<IUnknown> pointer;
    *pointer.put() = &first;
    ComPtr<IUnknown> moved(std::move(pointer));
    EXPECT_FALSE(pointer);
    // Filled again through put(), as an out-parameter fills it: what it held is released first.
    *moved.put_void() = &second;
    EXPECT_EQ(first.references, 0u);
    EXPECT_EQ(second.references, 1u);
  }
  EXPECT_EQ(second.references, 0u);
}

}  // namespace
}  // namespace vantrel::platform::win32
