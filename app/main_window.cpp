// The main window: its controls with their pages, places (96-DPI units), texts and defaults, and
// which handler each of them calls.
#include <string>
#include <vector>

#include "app/about_text.h"
#include "app/banner.h"
#include "app/build_settings.h"
#include "app/choice_lists.h"
#include "app/main_window.h"
#include "platform/win32/wide_text.h"
#include "resources/program_name.h"
#include "resources/resource_ids.h"
#include "ui/startup_trace.h"

namespace vantrel::app {
namespace {

template <std::size_t N>
std::vector<std::string_view> Items(const std::array<std::string_view, N>& list) {
  return {list.begin(), list.end()};
}

}  // namespace

MainWindow::MainWindow(const Services& services, CustomizeWindow& customize_window)
    : services_(services),
      customize_window_(customize_window),
      update_state_(services_.version, platform::win32::Utf8FromAnsi),
      http_client_(services_.transport) {
  // A caption without the window menu: no icon and no caption buttons, though minimizable.
  Create({.class_name = L"VantrelMainWindow",
          .caption = resources::kProgramName,
          .style = WS_CAPTION | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
          .ex_style = WS_EX_LAYERED,
          .position = {545, 364},
          .client_width = 321,
          .client_height = 298,
          .icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_VANTREL))});
  CreateControls();
  VANTREL_TRACE_MARK("main window: its form and controls, the rest");
  FitCaptions();
  PlaceUpdateResult();
  VANTREL_TRACE_MARK("main window: fitting the captions, the rest");
  ConnectHandlers();
  // Shows fully transparent at first: the timer fades it in.
  SetAlpha(0);
  fade_timer_.Start();
  VANTREL_TRACE_MARK("main window: transparent, the fade's timer");
  Show();
}

void MainWindow::CreateControls() {
  banner_panel_.Create(*this, {.bounds = {0, 0, 321, 161}}, {.raised_bevel = true});
  banner_.Create(banner_panel_, {.bounds = {1, 1, 319, 161}});
  ShowBanner(banner_, metrics());
  // Created with its text: a label measures its text whenever it changes.
  version_label_.Create(banner_panel_, {.text = "Version " + VersionString(), .bounds = {237, 1}},
                        {.background = RGB(255, 255, 255)});
  // version_label_ lies over the banner's corner.
  SetWindowPos(version_label_.hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  pages_.Create(*this, {.bounds = {0, 161, 321, 137}},
                {.captions = {"&Global", "&Software Settings", "&Hardware Settings", "&About"}});
  ui::Panel& global = pages_.Page(0);
  ui::Panel& software = pages_.Page(1);
  ui::Panel& hardware = pages_.Page(2);
  ui::Panel& about = pages_.Page(3);

  level_label_.Create(global, {.text = "Level", .bounds = {48, 12}});
  level_list_.Create(global, {.bounds = {106, 8, 145}}, {.items = Items(kLevels), .selected = 0});
  run_button_.Create(global, {.text = "&Run", .bounds = {32, 54, 80, 37}});
  result_button_.Create(global, {.text = "Re&sult", .bounds = {118, 54, 80, 37}});
  exit_button_.Create(global, {.text = "&Exit", .bounds = {204, 54, 80, 37}});

  bots_label_.Create(software, {.text = "Bots", .bounds = {48, 12}});
  bots_spin_.Create(software, {.bounds = {104, 9, 145, 22}}, {.value = 12});  // no limits
  time_label_.Create(software, {.text = "Time in sec", .bounds = {48, 35}});
  time_spin_.Create(software, {.bounds = {104, 32, 145, 22}},
                    {.value = 60, .min_value = 0, .max_value = 200, .max_length = 3});

  resolution_label_.Create(hardware, {.text = "Resolution", .bounds = {19, 13}});
  resolution_list_.Create(hardware, {.bounds = {106, 8, 145}},
                          {.items = Items(kResolutions), .selected = kFallbackResolution});
  sound_check_.Create(hardware, {.text = "Sound", .bounds = {104, 31, 57, 17}}, {.checked = false});
  windowed_check_.Create(hardware, {.text = "Window", .bounds = {156, 30, 62, 17}}, {.checked = true});
  dx10_check_.Create(hardware, {.text = "DX10", .bounds = {216, 30, 49, 17}}, {.checked = false});
  texture_detail_label_.Create(hardware, {.text = "Texture Details", .bounds = {19, 57}});
  texture_detail_list_.Create(hardware, {.bounds = {104, 54, 145}}, {.items = Items(kTextureDetails), .selected = 0});
  level_detail_label_.Create(hardware, {.text = "Level Details", .bounds = {19, 83}});
  level_detail_list_.Create(hardware, {.bounds = {104, 80, 145}}, {.items = Items(kLevelDetails), .selected = 0});

  // Created with the text each entry to the page sets again: the layout gives it the room it needs,
  // since a text set later keeps the label's place and is cut where the room ends.
  about_label_.Create(about, {.text = AboutText(VersionString(), kAuthors, kContact), .bounds = {48, 12}});
  homepage_link_.Create(about, {.text = EscapeMnemonics(kHomepageUrl), .bounds = {48, 64}});
  update_check_link_.Create(about, {.text = "Search for Update", .bounds = {48, 81}});
  update_result_label_.Create(about, {.text = "", .bounds = {142, 80}});
}

void MainWindow::ConnectHandlers() {
  fade_timer_.on_tick = [this] { OnFadeTick(); };
  run_button_.on_click = [this] { OnRunClick(); };
  result_button_.on_click = [this] { OnResultClick(); };
  exit_button_.on_click = [this] { OnExitClick(); };
  level_detail_list_.on_change = [this] { OnLevelDetailChange(); };
  pages_.on_changing = [this](int new_index) { OnPageChanging(new_index); };
  homepage_link_.on_click = [this] { OnHomepageClick(); };
  update_check_link_.on_click = [this] { OnUpdateCheckClick(); };
  update_check_link_.on_mouse_down = [this] { OnUpdateCheckMouseDown(); };
  update_check_link_.on_mouse_up = [this] { OnUpdateCheckMouseUp(); };
}

// The screen's resolution when the list holds it.
void MainWindow::OnShow() {
  VANTREL_TRACE_SPAN("screen size");
  const platform::ScreenSize screen = services_.screen.PrimarySize();
  resolution_list_.SetSelectedIndex(ResolutionIndexForScreen(screen.width, screen.height));
}

std::vector<ui::Control*> MainWindow::FocusOrder() {
  // The tab strip, then the page shown: controls of hidden pages are skipped. The flat buttons
  // never take the focus, and the About page has nothing that does.
  return {&pages_,       &level_list_,          &bots_spin_,         &time_spin_,      &resolution_list_,
          &sound_check_, &texture_detail_list_, &level_detail_list_, &windowed_check_, &dx10_check_};
}

}  // namespace vantrel::app
