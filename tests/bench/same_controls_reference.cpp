// The reference for start-up and memory at the limit of this user interface: the main window and
// the hidden customize window with the same controls, texts, fonts, lists and banner as Vantrel's,
// at the same places, created with plain Win32 calls in one function. No window layer, no
// services, no fade; shown and painted the way Vantrel is (ShowWindow, then the message loop).
// It links the program's own resources (icon, manifest, banner and its decoder) and lists.
#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>

#include "app/about_text.h"
#include "app/build_settings.h"
#include "app/choice_lists.h"
#include "resources/banner_resource.h"
#include "resources/resource_ids.h"
#include "run/custom_detail.h"

namespace {

// Builds two windows from design coordinates, then runs a message loop until the main one is
// destroyed. WinMain first creates the font and measures text_height, because the helpers scale by
// it through S. The file-level handles link set-up and painting: WinMain fills them in, and the
// window procedures read them while messages are handled. Child, Combo and Spin take positions and
// sizes in units where the font is 13 high, whereas Label measures its own size in pixels.
constexpr int kDesign = 13;  // the window font's height at 96 pixels per inch
int text_height = kDesign;
HFONT font = nullptr;
HBRUSH white = nullptr;
HWND tabs = nullptr;  // takes the focus when the main window is activated, as in the program

// Rounds to the nearest pixel: at a text height of 16, 321 becomes 395. Until WinMain has measured
// the font the factor is 1, so nothing may be laid out before that.
int S(int value) { return MulDiv(value, text_height, kDesign); }

// The banner, drawn scaled in its picture; the version label lies over its corner.
HBITMAP banner_bitmap = nullptr;
// In pixels; WinMain must work it out before the main window is shown, since PictureProc stretches
// to it.
SIZE banner_drawn{};

// Serves both top-level windows and the pages, and gets from BevelProc whatever that does not
// paint, so the destroy and activate branches must check which window they are dealing with.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // Only the main window ends the loop: panels have a parent and the customize window carries
  // WS_EX_TOOLWINDOW, so destroying those posts no quit message.
  if (msg == WM_DESTROY && GetParent(hwnd) == nullptr && (GetWindowLongA(hwnd, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) == 0) {
    PostQuitMessage(0);
    return 0;
  }
  // Returns without DefWindowProc, whose default on activation would put the focus on the window
  // itself. An activation before the tab control exists still takes that default.
  if (msg == WM_ACTIVATE && LOWORD(wp) != WA_INACTIVE && GetParent(hwnd) == nullptr && tabs != nullptr) {
    SetFocus(tabs);
    return 0;
  }
  if (msg == WM_CTLCOLORSTATIC) {
    HDC dc = reinterpret_cast<HDC>(wp);
    // User data of 1 marks a label that lies on white. The message goes to the label's parent, so
    // for the version label it arrives through BevelProc.
    if (GetWindowLongPtrA(reinterpret_cast<HWND>(lp), GWLP_USERDATA) == 1) {
      SetBkColor(dc, RGB(255, 255, 255));
      return reinterpret_cast<LRESULT>(white);
    }
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
  }
  return DefWindowProcA(hwnd, msg, wp, lp);
}

LRESULT CALLBACK BevelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // BeginPaint has the class brush fill the background, so only the edge is left to draw here.
  if (msg != WM_PAINT) return FrameProc(hwnd, msg, wp, lp);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  RECT client;
  GetClientRect(hwnd, &client);
  DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
  EndPaint(hwnd, &paint);
  return 0;
}

LRESULT CALLBACK PictureProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wp, lp);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  BITMAP info{};
  GetObjectA(banner_bitmap, sizeof info, &info);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, banner_bitmap);
  SetStretchBltMode(dc, HALFTONE);
  // After choosing HALFTONE, GDI requires the brush origin to be set again, or the brushes can
  // come out misaligned.
  SetBrushOrgEx(dc, 0, 0, nullptr);
  StretchBlt(dc, 0, 0, banner_drawn.cx, banner_drawn.cy, source, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
  // The bitmap must be out of the memory context before that is deleted, and can then be selected
  // again at the next paint.
  SelectObject(source, old);
  DeleteDC(source);
  EndPaint(hwnd, &paint);
  return 0;
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg != WM_PAINT) return DefWindowProcA(hwnd, msg, wp, lp);
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd, &paint);
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  // Holds 31 characters and the terminator; a longer caption is cut. DrawText shows the & in
  // "&Run" as an underline below the R.
  char text[32];
  GetWindowTextA(hwnd, text, sizeof text);
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  DrawTextA(dc, text, -1, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
  EndPaint(hwnd, &paint);
  return 0;
}

void Register(HINSTANCE instance, const char* name, WNDPROC proc, HICON icon = nullptr) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hIcon = icon;
  // A system colour is passed as its index plus one, so that index 0 differs from having no brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = name;
  RegisterClassA(&wc);
}

// The default for `with` is read at each call, not at program start, so calls made after WinMain
// has created the font get it. The control only borrows the handle, which must outlive it.
HWND Child(const char* cls, const char* text, DWORD style, DWORD ex_style, int x, int y, int w, int h, HWND parent,
           HFONT with = font) {
  HWND hwnd = CreateWindowExA(ex_style, cls, text, WS_CHILD | WS_VISIBLE | style, S(x), S(y), S(w), S(h), parent,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(with), FALSE);
  return hwnd;
}

// A label sized to its text, like the program's.
HWND Label(HDC measure, const char* text, int x, int y, HWND parent, DWORD style = 0, HFONT with = font) {
  RECT r{0, 0, 0, 0};
  // Empty text is not measured: the label gets the height of one line and a width of 0.
  if (*text == '\0') {
    r.bottom = text_height;
  } else {
    // DT_CALCRECT measures with the font selected in the context. The font stays selected after
    // the call; WinMain puts the old one back at the end.
    SelectObject(measure, with);
    DrawTextA(measure, text, -1, &r, DT_CALCRECT | DT_LEFT | DT_EXPANDTABS);
  }
  // Only the position goes through S: the measured width and height are already pixels.
  HWND hwnd = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | SS_LEFT | style, S(x), S(y), r.right, r.bottom,
                              parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(with), FALSE);
  return hwnd;
}

template <typename List>
HWND Combo(const List& items, int selected, int x, int y, int w, HWND parent) {
  // The 200 covers the closed box and its dropped-down list together.
  HWND hwnd = Child("COMBOBOX", "", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0, x, y, w, 200, parent);
  for (std::string_view item : items) {
    // A string_view need not end in a null character, so each item is copied; the copy lives until
    // SendMessage returns, when the combo box has stored its own.
    SendMessageA(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::string(item).c_str()));
  }
  SendMessageA(hwnd, CB_SETCURSEL, selected, 0);
  return hwnd;
}

// The arrows are a child of the edit box, placed by its real client area in pixels. They have no
// buddy window, so setting their range and position leaves the text as given.
void Spin(const char* value, int limit, int x, int y, HWND parent) {
  HWND edit = Child("EDIT", value, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, x, y, 145, 22, parent);
  // A limit of 0 keeps the edit control's own default; 3 stops typing after three characters.
  if (limit > 0) SendMessageA(edit, EM_LIMITTEXT, limit, 0);
  RECT client;
  GetClientRect(edit, &client);
  const int width = GetSystemMetrics(SM_CXVSCROLL);
  HWND arrows = CreateWindowExA(0, UPDOWN_CLASSA, nullptr, WS_CHILD | WS_VISIBLE, client.right - width, 0, width,
                                client.bottom, edit, nullptr, GetModuleHandleA(nullptr), nullptr);
  SendMessageA(arrows, UDM_SETRANGE32, 0, 100);
  SendMessageA(arrows, UDM_SETPOS32, 0, 50);
  // The high word is the right margin; it keeps the text from running under the arrows.
  SendMessageA(edit, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, width));
}

// The program's file version, read from its own version resource.
std::string OwnVersion() {
  HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(VS_VERSION_INFO), MAKEINTRESOURCEA(16));
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  const DWORD size = SizeofResource(nullptr, found);
  // Finds the fixed block by its signature instead of parsing what precedes it. The block is
  // aligned to four bytes, so steps of 4 cannot skip it, and the bound keeps each copy inside the
  // resource.
  for (DWORD i = 0; i + sizeof(VS_FIXEDFILEINFO) <= size; i += 4) {
    VS_FIXEDFILEINFO info;
    std::memcpy(&info, bytes + i, sizeof info);
    if (info.dwSignature != 0xFEEF04BD) continue;
    return std::to_string(HIWORD(info.dwFileVersionMS)) + "." + std::to_string(LOWORD(info.dwFileVersionMS)) + "." +
           std::to_string(HIWORD(info.dwFileVersionLS)) + "." + std::to_string(LOWORD(info.dwFileVersionLS));
  }
  return "0";
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  // The tab, up-down and list view classes must be registered before controls of them can be
  // created.
  INITCOMMONCONTROLSEX controls{sizeof controls,
                                ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  HDC screen = GetDC(nullptr);
  // A negative height means character height without internal leading: 8 points at 96 pixels per
  // inch is 10.67, so -11.
  font = CreateFontA(-MulDiv(8, GetDeviceCaps(screen, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, "Tahoma");
  HGDIOBJ old_font = SelectObject(screen, font);
  TEXTMETRICA tm{};
  // If the metrics cannot be read, the design height stays and S changes nothing.
  if (GetTextMetricsA(screen, &tm) && tm.tmHeight > 0) text_height = tm.tmHeight;
  LOGFONTA underlined{};
  GetObjectA(font, sizeof underlined, &underlined);
  underlined.lfUnderline = TRUE;
  HFONT link_font = CreateFontIndirectA(&underlined);
  white = CreateSolidBrush(RGB(255, 255, 255));

  HICON icon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_VANTREL));
  Register(instance, "RefMain", FrameProc, icon);
  Register(instance, "RefCustomize", FrameProc);
  Register(instance, "RefPanel", FrameProc);
  Register(instance, "RefBevel", BevelProc);
  Register(instance, "RefPicture", PictureProc);
  Register(instance, "RefButton", ButtonProc);

  // The customize window, hidden: its check list stays empty until the main window has faded in.
  const DWORD customize_style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  // The design size is the client area's; the frame and caption are added around it. Left and top
  // become negative, hence the differences passed as width and height.
  RECT outer{0, 0, S(266), S(306)};
  AdjustWindowRectEx(&outer, customize_style, FALSE, WS_EX_TOOLWINDOW);
  HWND customize =
      CreateWindowExA(WS_EX_TOOLWINDOW, "RefCustomize", "Vantrel", customize_style, 644, 364, outer.right - outer.left,
                      outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  HWND toggles =
      Child(WC_LISTVIEWA, "", LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_TABSTOP,
            WS_EX_CLIENTEDGE, 8, 8, 250, 145, customize);
  SendMessageA(toggles, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, LVS_EX_CHECKBOXES);
  RECT list_client;
  GetClientRect(toggles, &list_client);
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  // Leaves room for a vertical scroll bar, so that its appearing does not call for a horizontal
  // one as well.
  column.cx = list_client.right - GetSystemMetrics(SM_CXVSCROLL);
  SendMessageA(toggles, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
  // For each setting, the label's position and then its combo box's. The loop below indexes this
  // table by setting, so there may be no more than six settings.
  constexpr POINT kRows[6][2] = {{{7, 162}, {143, 159}}, {{7, 186}, {143, 183}}, {{7, 210}, {143, 207}},
                                 {{7, 234}, {143, 228}}, {{8, 253}, {143, 248}}, {{8, 275}, {143, 272}}};
  const auto& settings = vantrel::run::CustomValueSettings();
  for (std::size_t i = 0; i < settings.size(); ++i) {
    Label(screen, std::string(settings[i].name).c_str(), kRows[i][0].x, kRows[i][0].y, customize);
    Combo(settings[i].choices, 0, kRows[i][1].x, kRows[i][1].y, 115, customize);
  }

  // The main window.
  const DWORD main_style = WS_CAPTION | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  outer = RECT{0, 0, S(321), S(298)};
  AdjustWindowRectEx(&outer, main_style, FALSE, 0);
  HWND main = CreateWindowExA(0, "RefMain", "Vantrel", main_style, 545, 364, outer.right - outer.left,
                              outer.bottom - outer.top, nullptr, nullptr, instance, nullptr);
  SendMessageA(main, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);

  HWND banner_panel = Child("RefBevel", "", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0, 0, 321, 161, main);
  HWND picture = Child("RefPicture", "", WS_CLIPSIBLINGS, 0, 1, 1, 319, 161, banner_panel);
  const vantrel::resources::Bitmap banner = vantrel::resources::LoadBannerResource();
  BITMAPINFO info{};
  // The negative height makes the first row in memory the top one. At 32 bits a pixel, rows need
  // no padding, so the pixels can be copied in one block.
  info.bmiHeader = {sizeof info.bmiHeader, banner.width, -banner.height, 1, 32, BI_RGB};
  void* pixels = nullptr;
  banner_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
  std::memcpy(pixels, banner.bgrx.data(), banner.bgrx.size());
  RECT picture_client;
  GetClientRect(picture, &picture_client);
  // Both sizes are passed in thirteenths of a pixel, so scaling the banner by text_height / 13
  // loses nothing to rounding beforehand.
  const vantrel::resources::Size fine =
      vantrel::resources::ScaledSize({banner.width * text_height, banner.height * text_height},
                                     {picture_client.right * kDesign, picture_client.bottom * kDesign});
  // Back to whole pixels, rounded down: 4800 becomes 369.
  banner_drawn = SIZE{fine.width / kDesign, fine.height / kDesign};
  HWND version = Label(screen, ("Version " + OwnVersion()).c_str(), 237, 1, banner_panel);
  SetWindowLongPtrA(version, GWLP_USERDATA, 1);  // white behind its text
  // The label and the picture overlap and both clip their siblings, so the label must be on top to
  // be seen.
  SetWindowPos(version, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  tabs = Child(WC_TABCONTROLA, "", WS_TABSTOP | WS_CLIPSIBLINGS | TCS_FOCUSONBUTTONDOWN, 0, 0, 161, 321, 137, main);
  // The padding changes the height of the tabs, so it has to be set before TCM_ADJUSTRECT is asked
  // for the page area.
  SendMessageA(tabs, TCM_SETPADDING, 0, MAKELPARAM(S(1), S(3)));
  const char* captions[] = {"&Global", "&Software Settings", "&Hardware Settings", "&About"};
  for (int i = 0; i < 4; ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(captions[i]);
    SendMessageA(tabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  // Adds the two rounded lengths as the tab control's own placing does, instead of scaling 298 at
  // once: at a text height of 20 that gives 248 + 211 = 459, not 458.
  RECT area{0, S(161), S(321), S(161) + S(137)};
  SendMessageA(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  HWND pages[4];
  for (int i = 0; i < 4; ++i) {
    // The pages are children of the main window and siblings of the tab control, so the adjusted
    // rectangle serves as their position unchanged.
    pages[i] = CreateWindowExA(
        0, "RefPanel", "", WS_CHILD | (i == 0 ? WS_VISIBLE : 0) | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, area.left,
        area.top, area.right - area.left, area.bottom - area.top, main, nullptr, instance, nullptr);
  }
  // Puts the tab control beneath the pages that lie over it; otherwise it would cover them.
  SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  Label(screen, "Level", 48, 12, pages[0]);
  Combo(vantrel::app::kLevels, 0, 106, 8, 145, pages[0]);
  Child("RefButton", "&Run", 0, 0, 32, 54, 80, 37, pages[0]);
  Child("RefButton", "Re&sult", 0, 0, 118, 54, 80, 37, pages[0]);
  Child("RefButton", "&Exit", 0, 0, 204, 54, 80, 37, pages[0]);

  Label(screen, "Bots", 48, 12, pages[1]);
  Spin("12", 0, 104, 9, pages[1]);
  Label(screen, "Time in sec", 48, 35, pages[1]);
  Spin("60", 3, 104, 32, pages[1]);

  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);
  Label(screen, "Resolution", 19, 13, pages[2]);
  Combo(vantrel::app::kResolutions, vantrel::app::ResolutionIndexForScreen(screen_width, screen_height), 106, 8, 145,
        pages[2]);
  Child("BUTTON", "Sound", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 104, 31, 57, 17, pages[2]);
  HWND windowed = Child("BUTTON", "Window", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 156, 30, 62, 17, pages[2]);
  SendMessageA(windowed, BM_SETCHECK, BST_CHECKED, 0);
  Child("BUTTON", "DX10", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 216, 30, 49, 17, pages[2]);
  Label(screen, "Texture Details", 19, 57, pages[2]);
  Combo(vantrel::app::kTextureDetails, 0, 104, 54, 145, pages[2]);
  Label(screen, "Level Details", 19, 83, pages[2]);
  Combo(vantrel::app::kLevelDetails, 0, 104, 80, 145, pages[2]);

  Label(screen, "", 48, 12, pages[3]);
  // DrawText and static controls both take a single & as a mnemonic mark, so the address is
  // escaped before it is measured and shown.
  Label(screen, vantrel::app::EscapeMnemonics(vantrel::app::kHomepageUrl).c_str(), 48, 64, pages[3], SS_NOTIFY,
        link_font);
  Label(screen, "Search for Update", 48, 81, pages[3], SS_NOTIFY, link_font);
  Label(screen, "", 142, 80, pages[3]);
  // Label left its last font selected in the screen context, so the original goes back before the
  // release.
  SelectObject(screen, old_font);
  ReleaseDC(nullptr, screen);

  // Showing the window activates it, and FrameProc then moves the focus to the tabs, which must
  // exist by now.
  ShowWindow(main, SW_SHOWNORMAL);
  MSG msg;
  // Ends on WM_QUIT, which returns 0, and on an error, which returns -1.
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // The customize window has no owner, so it outlives the main window and is destroyed here.
  DestroyWindow(customize);
  return 0;
}
