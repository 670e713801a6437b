// The main window's controls: names, pages, places (96-DPI units), texts and defaults.
#include <string>
#include <vector>

#include "app/about_text.h"
#include "app/build_settings.h"
#include "app/choice_lists.h"
#include "app/form1.h"
#include "platform/version_info.h"
#include "resources/banner_resource.h"
#include "resources/resource_ids.h"

namespace vantrel::app {
namespace {

template <std::size_t N>
std::vector<std::string_view> Items(const std::array<std::string_view, N>& list) {
  // Copies the views, not their characters. The lists passed here view string literals, which last
  // as long as the program.
  return {list.begin(), list.end()};
}

}  // namespace

// Members initialize in the order the class declares them, not the order written here. services_
// must stay declared before UpdateURL and IdHTTP1, and version_ before update_link_, because each
// of the later ones reads the earlier.
TForm1::TForm1(const Form1Services& services)
    : services_(services),
      UpdateURL(services_.update_url()),
      version_(platform::GetFileVersionString(platform::OwnExecutablePath())),
      update_link_(version_),
      IdHTTP1(services_.transport()) {
  // A caption without the window menu: no icon and no caption buttons, though minimizable.
  Create({.class_name = "VantrelForm1",
          .caption = "Vantrel",
          .style = WS_CAPTION | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
          .ex_style = WS_EX_LAYERED,
          .position = {545, 364},
          .client_width = 321,
          .client_height = 298,
          .icon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_VANTREL))});
  // Needs the window handle, so it comes after Create.
  services_.SetOwner(hwnd());
  CreateControls();
  ConnectHandlers();
  // Shows fully transparent at first: the timer fades it in.
  SetAlpha(0);
  TShow.on_tick = [this] { TShowTimer(); };
  // The alpha rises by 2 a tick from 0 to 250, then one more tick sets 255 and stops the timer:
  // 126 ticks of 15 ms, about 1.9 seconds.
  TShow.Start();
  // Must follow CreateControls: showing the window runs FormShow, which sets the selection of
  // ComboBox2 and the text of lbVersion.
  Show();
}

void TForm1::CreateControls() {
  // The panel's height of 161 and the notebook's 137 below it add up to the client height of 298.
  Panel1.Create(*this, {.bounds = {0, 0, 321, 161}, .raised_bevel = true});
  Image1.Create(Panel1, {1, 1, 319, 161});
  Image1.SetBitmap(resources::LoadBannerResource());
  lbVersion.Create(Panel1, {.left = 237, .top = 1, .background = RGB(255, 255, 255)});
  // lbVersion lies over the banner's corner.
  SetWindowPos(lbVersion.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  // The order of the captions fixes the page numbers. TabbedNotebook1Change knows the About page
  // as 3, so a page inserted before it needs that constant changed too.
  TabbedNotebook1.Create(*this, {.bounds = {0, 161, 321, 137},
                                 .captions = {"&Global", "&Software Settings", "&Hardware Settings", "&About"}});
  ui::Panel& global = TabbedNotebook1.Page(0);
  ui::Panel& software = TabbedNotebook1.Page(1);
  ui::Panel& hardware = TabbedNotebook1.Page(2);
  ui::Panel& about = TabbedNotebook1.Page(3);

  lbLevel.Create(global, {.text = "Level", .left = 48, .top = 12});
  ComboBox1.Create(global, {.left = 106, .top = 8, .width = 145, .items = Items(kLevels), .selected = 0});
  SpeedButton1.Create(global, {.text = "&Run", .bounds = {32, 54, 80, 37}});
  SpeedButton2.Create(global, {.text = "Re&sult", .bounds = {118, 54, 80, 37}});
  SpeedButton3.Create(global, {.text = "&Exit", .bounds = {204, 54, 80, 37}});

  Label1.Create(software, {.text = "Bots", .left = 48, .top = 12});
  seBots.Create(software, {.bounds = {104, 9, 145, 22}, .value = 12});  // no bounds
  Label2.Create(software, {.text = "Time in sec", .left = 48, .top = 35});
  // Three characters are enough for the upper limit of 200. Selections parses the field's text and
  // takes 0 where that fails.
  seTime.Create(software, {.bounds = {104, 32, 145, 22}, .value = 60, .min_value = 0, .max_value = 200, .max_length = 3});

  LbAufloesung.Create(hardware, {.text = "Resolution", .left = 19, .top = 13});
  // This selection holds only until FormShow replaces it with the entry for the screen's size.
  ComboBox2.Create(hardware, {.left = 106, .top = 8, .width = 145, .items = Items(kResolutions),
                              .selected = kFallbackResolution});
  cbSound.Create(hardware, {.text = "Sound", .bounds = {104, 31, 57, 17}, .checked = false});
  cbWindowed.Create(hardware, {.text = "Window", .bounds = {156, 30, 62, 17}, .checked = true});
  cbDX10.Create(hardware, {.text = "DX10", .bounds = {216, 30, 49, 17}, .checked = false});
  lbTextureDetails.Create(hardware, {.text = "Texture Details", .left = 19, .top = 57});
  cbTextures.Create(hardware, {.left = 104, .top = 54, .width = 145, .items = Items(kTextureDetails), .selected = 0});
  lbLevelDetails.Create(hardware, {.text = "Level Details", .left = 19, .top = 83});
  // Starts on "1"; only the change to the "Customize..." entry brings the customize window out.
  cbLevel.Create(hardware, {.left = 104, .top = 80, .width = 145, .items = Items(kLevelDetails), .selected = 0});

  // Stays empty until TabbedNotebook1Change fills it as the About page is chosen.
  lbAbout.Create(about, {.text = "", .left = 48, .top = 12});
  // The text is for display only: a click opens UpdateURL, not what the label holds.
  lbHomepage.Create(about, {.text = EscapeMnemonics(kHomepageUrl), .left = 48, .top = 64});
  lbUpdate.Create(about, {.text = "Search for Update", .left = 48, .top = 81});
  // Empty until lbUpdateClick writes the checking text here, and then the result.
  lbUpdateVersion.Create(about, {.text = "", .left = 142, .top = 80});
}

// The lambdas capture this. The controls are members of the window, so none of them outlives the
// object its handler calls.
void TForm1::ConnectHandlers() {
  SpeedButton1.on_click = [this] { SpeedButton1Click(); };
  SpeedButton2.on_click = [this] { SpeedButton2Click(); };
  SpeedButton3.on_click = [this] { SpeedButton3Click(); };
  cbLevel.on_change = [this] { cbLevelChange(); };
  TabbedNotebook1.on_changing = [this](int new_index) { TabbedNotebook1Change(new_index); };
  lbHomepage.on_click = [this] { lbHomepageClick(); };
  lbUpdate.on_click = [this] { lbUpdateClick(); };
  lbUpdate.on_mouse_down = [this] { lbUpdateMouseDown(); };
  lbUpdate.on_mouse_up = [this] { lbUpdateMouseUp(); };
}

// This order differs from the places on the page: cbWindowed and cbDX10 share a row with cbSound
// but come after both detail lists.
std::vector<ui::Control*> TForm1::FocusOrder() {
  // The tab strip, then the page shown: controls of hidden pages are skipped. The flat buttons
  // never take the focus, and the About page has nothing that does.
  return {&TabbedNotebook1, &ComboBox1,  &seBots,  &seTime,     &ComboBox2,
          &cbSound,         &cbTextures, &cbLevel, &cbWindowed, &cbDX10};
}

}  // namespace vantrel::app
