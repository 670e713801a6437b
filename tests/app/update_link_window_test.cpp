// The About page's update link and homepage link on the real main window, against a version
// service of the test's own on 127.0.0.1. Every wait of the server is bounded, so a window that
// never asks ends the test instead of hanging it.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "app/build_settings.h"
#include "app/main_window.h"
#include "tests/support/common_controls.h"
#include "tests/support/registry_value.h"
#include "tests/support/rendering.h"
#include "tests/support/scoped_changes.h"
#include "tests/support/test_windows.h"

namespace vantrel::app {
namespace {

constexpr char kChecking[] = "  Current Version: 0.2.0.45\n\rAvailable Version: ";
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

bool WaitReadable(SOCKET s, long seconds) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s, &set);
  timeval timeout{seconds, 0};
  return select(0, &set, nullptr, nullptr, &timeout) == 1;
}

// The text of a window of the blocked user-interface thread: InternalGetWindowText sends no
// message, which that thread could not answer.
std::string TextWithoutMessages(HWND hwnd) {
  wchar_t wide[256] = {};
  const int length = InternalGetWindowText(hwnd, wide, 256);
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>(wide[i]);  // ASCII texts only
  return text;
}

// A version service: one connection per reply, in order. When a request arrives it notes whether
// the update link could take clicks and what the version label showed at that moment.
class VersionService {
 public:
  struct Seen {
    std::string request;
    bool link_enabled;
    std::string label_text;
  };

  explicit VersionService(std::vector<std::string> replies) : replies_(std::move(replies)) {
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);  // port 0: the system picks one
    int size = sizeof(address);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "no loopback socket: " << WSAGetLastError();
    }
    port_ = ntohs(address.sin_port);
  }
  ~VersionService() {
    if (thread_.joinable()) thread_.join();
    closesocket(listener_);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/vantrel.php"; }

  // Starts serving; the window's controls are watched from the server's thread.
  void Start(const MainWindow& form) {
    thread_ = std::thread([this, link = form.update_check_link_.hwnd(), label = form.update_result_label_.hwnd()] {
      Serve(link, label);
    });
  }

  // Once the window is done with the service: what it saw, and whether another connection waits.
  const std::vector<Seen>& Requests() {
    if (thread_.joinable()) thread_.join();
    return seen_;
  }
  bool ConnectionWaiting() { return WaitReadable(listener_, 0); }

 private:
  void Serve(HWND link, HWND label) {
    for (const std::string& reply : replies_) {
      if (!WaitReadable(listener_, 20)) return;
      const SOCKET client = accept(listener_, nullptr, nullptr);
      if (client == INVALID_SOCKET) return;
      Seen seen{"", IsWindowEnabled(link) != FALSE, TextWithoutMessages(label)};
      char buffer[1024];
      while (seen.request.find("\r\n\r\n") == std::string::npos && WaitReadable(client, 20)) {
        const int got = recv(client, buffer, sizeof(buffer), 0);
        if (got <= 0) break;
        seen.request.append(buffer, static_cast<std::size_t>(got));
      }
      seen_.push_back(seen);
      send(client, reply.data(), static_cast<int>(reply.size()), 0);
      shutdown(client, SD_SEND);
      while (WaitReadable(client, 20) && recv(client, buffer, sizeof(buffer), 0) > 0) {
      }
      closesocket(client);
    }
  }

  std::vector<std::string> replies_;
  std::vector<Seen> seen_;
  SOCKET listener_ = INVALID_SOCKET;
  std::uint16_t port_ = 0;
  std::thread thread_;
};

// A connection that never gets through, for tests that only look at the link itself.
struct NoConnection : platform::Transport {
  bool Connect(const std::string&, std::uint16_t) override { return false; }
  bool SendAll(std::string_view) override { return false; }
  long Receive(char*, std::size_t) override { return -1; }
  void Close() override {}
};

std::string Answer(const std::string& body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

class UpdateLinkWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    test_support::RegisterCommonControls();
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
  }
  static void TearDownTestSuite() { WSACleanup(); }

  // The window's own Winsock connection unless a test gives another.
  test_support::WindowPicks Services(const std::string& update_url, platform::Transport* transport = nullptr) {
    test_support::WindowPicks services = fakes_.Pointers();
    services.transport = transport;
    services.update_url = update_url;
    return services;
  }

  // A press and release of a mouse button on a control, inside it.
  static void Press(const ui::Control& control, UINT down, UINT up) {
    SendMessageA(control.hwnd(), down, 0, MAKELPARAM(2, 2));
    SendMessageA(control.hwnd(), up, 0, MAKELPARAM(2, 2));
  }
  static void Click(const ui::Control& control) { Press(control, WM_LBUTTONDOWN, WM_LBUTTONUP); }

  test_support::FakeServices fakes_;
};

TEST_F(UpdateLinkWindowTest, CheckShowsTheAnswerAndOffersTheDownloadOnlyForAnotherVersion) {
  const struct {
    const char* name;
    std::string reply;
    std::string shown;  // after "Available Version: "
    bool available;
  } kRows[] = {
      {"same version", Answer("0.2.0.45"), "0.2.0.45", false},
      {"same version and a line break", Answer("0.2.0.45\r\n"), "0.2.0.45", true},  // the line break not shown
      {"older version", Answer("0.2.0.44"), "0.2.0.44", true},
      {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n0.2.\r\n4\r\n0.45\r\n0\r\n\r\n",
       "0.2.0.45", false},
      // An empty answer is still an answer, and it names no version of ours.
      {"empty answer", "HTTP/1.1 204 No Content\r\n\r\n", "", true},
      // No answer at all: nothing is claimed, the user can try again.
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\n\r\n0.2.0.45", "", false},
      {"redirect", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1/\r\nContent-Length: 0\r\n\r\n", "", false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    fakes_.shell.calls.clear();
    VersionService service({row.reply});
    test_support::TestWindows windows(Services(service.Url()));
    MainWindow& form = windows.main;
    service.Start(form);

    Click(form.update_check_link_);
    EXPECT_EQ(form.update_result_label_.Text(), kChecking + row.shown);
    EXPECT_EQ(form.UpdateAvailable(), row.available);
    EXPECT_EQ(form.update_check_link_.Text(), row.available ? "Download now" : "Search for Update");
    EXPECT_TRUE(IsWindowEnabled(form.update_check_link_.hwnd()));
    const auto& seen = service.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].request.substr(0, 49), "GET /vantrel.php?section=Version&value=Full HTTP/");
    // Greyed, and showing what is being asked, while the request runs.
    EXPECT_FALSE(seen[0].link_enabled);
    EXPECT_EQ(seen[0].label_text, kChecking);
    EXPECT_TRUE(fakes_.shell.calls.empty());

    if (row.available) {
      // "Download now" opens the update page and asks nothing.
      Click(form.update_check_link_);
      EXPECT_FALSE(service.ConnectionWaiting());
      ASSERT_EQ(fakes_.shell.calls.size(), 1u);
      EXPECT_EQ(fakes_.shell.calls[0].verb, "open");
      EXPECT_EQ(fakes_.shell.calls[0].file, service.Url());
      EXPECT_EQ(fakes_.shell.calls[0].parameters, "");
      EXPECT_EQ(fakes_.shell.calls[0].show, 1);
      EXPECT_EQ(form.update_result_label_.Text(), kChecking + row.shown);
    }
  }
}

// The system's proxy settings for the time of a test: Internet Settings and the environment.
class SystemProxy {
 public:
  explicit SystemProxy(const std::string& server)
      : enable_(kKey, "ProxyEnable", DWORD{1}),
        server_(kKey, "ProxyServer", server),
        lower_("http_proxy", "http://" + server),
        upper_("HTTP_PROXY", "http://" + server) {}

 private:
  static constexpr char kKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
  test_support::UserRegistryValue enable_;
  test_support::UserRegistryValue server_;
  test_support::EnvironmentValue lower_;
  test_support::EnvironmentValue upper_;
};

// The check goes straight to the service, whatever proxy the system names (here one that does
// not exist: a request sent there would never be answered).
TEST_F(UpdateLinkWindowTest, CheckIgnoresTheSystemsProxy) {
  std::string dead_proxy;
  {
    VersionService closed({});  // its port is free again once it is gone
    dead_proxy = closed.Url().substr(7, closed.Url().find('/', 7) - 7);
  }
  SystemProxy proxy(dead_proxy);
  VersionService service({Answer("0.2.0.45")});
  test_support::TestWindows windows(Services(service.Url()));
  MainWindow& form = windows.main;
  service.Start(form);
  Click(form.update_check_link_);
  const auto& seen = service.Requests();
  ASSERT_EQ(seen.size(), 1u) << "the request did not reach the service";
  EXPECT_EQ(seen[0].request.substr(0, 49), "GET /vantrel.php?section=Version&value=Full HTTP/");
  EXPECT_EQ(form.update_result_label_.Text(), kChecking + std::string("0.2.0.45"));
}

TEST_F(UpdateLinkWindowTest, RefusedConnectionLeavesTheLinkAsItWas) {
  std::string url;
  {
    VersionService closed({});  // its port is free again once it is gone
    url = closed.Url();
  }
  test_support::TestWindows windows(Services(url));
  MainWindow& form = windows.main;
  Click(form.update_check_link_);
  EXPECT_EQ(form.update_result_label_.Text(), kChecking);
  EXPECT_FALSE(form.UpdateAvailable());
  EXPECT_EQ(form.update_check_link_.Text(), "Search for Update");
  EXPECT_TRUE(IsWindowEnabled(form.update_check_link_.hwnd()));
  EXPECT_TRUE(fakes_.shell.calls.empty());
}

TEST_F(UpdateLinkWindowTest, SecondCheckRewritesTheLabelAndSendsTheServiceCookie) {
  VersionService service(
      {"HTTP/1.1 200 OK\r\nSet-Cookie: sid=7; path=/\r\nContent-Length: 8\r\n\r\n0.2.0.45", Answer("0.2.0.45")});
  test_support::TestWindows windows(Services(service.Url()));
  MainWindow& form = windows.main;
  service.Start(form);
  Click(form.update_check_link_);
  Click(form.update_check_link_);
  EXPECT_EQ(form.update_result_label_.Text(), std::string(kChecking) + "0.2.0.45");
  EXPECT_EQ(form.update_check_link_.Text(), "Search for Update");
  const auto& seen = service.Requests();
  ASSERT_EQ(seen.size(), 2u);
  // The label starts afresh before the second request too.
  EXPECT_EQ(seen[1].label_text, kChecking);
  // One client for the window's life: the cookie of the first reply goes with the second request.
  EXPECT_EQ(seen[0].request.find("Cookie:"), std::string::npos);
  EXPECT_NE(seen[1].request.find("\r\nCookie: sid=7\r\n"), std::string::npos) << seen[1].request;
}

std::string Times(std::size_t count, const std::string& text) {
  std::string repeated;
  for (std::size_t i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// Replies no honest service sends: the label shows what it can of them safely, where it stands and
// with the window as wide as it was, and a cookie that could break the next request, or that
// belongs elsewhere, does not go with it.
TEST_F(UpdateLinkWindowTest, HostileTextIsShownSafely) {
  const struct {
    const char* name;
    std::string body;
    std::string shown;  // the label's text after "Available Version: "
  } kRows[] = {
      {"control characters", std::string("0.2\0.0\x01.4\t5\r\n\x7f\x1b[2J", 18), "0.2.0.45[2J"},
      {"line breaks", "0.2.0.46\r\n\r\nPlease download\n\rnow", "0.2.0.46Please downloadnow"},
      {"10,000 characters", std::string(10000, '9'), std::string(64, '9')},
      // Doubled, the label's "&" shows as itself instead of underlining the next letter.
      {"ampersands", "&Download & run", "&&Download && run"},
      // The system's 8-bit text (Western under the test's Wine): 0xE9 is e-acute.
      {"a byte of the system's text", "caf\xe9", "caf\xc3\xa9"},
      {"64 of them and more", std::string(70, '\xe9'), Times(64, "\xc3\xa9")},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    VersionService service({Answer(row.body)});
    test_support::TestWindows windows(Services(service.Url()));
    MainWindow& form = windows.main;
    service.Start(form);
    const RECT designed = form.update_result_label_.BoundsInParent();
    RECT window_before;
    GetClientRect(form.hwnd(), &window_before);
    Click(form.update_check_link_);
    EXPECT_EQ(form.update_result_label_.Text(), kChecking + row.shown);
    const RECT label = form.update_result_label_.BoundsInParent();
    EXPECT_LT(label.bottom - label.top, 3 * form.metrics().text_height) << "more than the label's two lines";
    EXPECT_EQ(label.left, designed.left);
    EXPECT_EQ(label.top, designed.top);
    RECT page, window_after;
    GetClientRect(GetParent(form.update_result_label_.hwnd()), &page);
    EXPECT_LE(label.right, page.right) << "past its page's edge";
    GetClientRect(form.hwnd(), &window_after);
    EXPECT_EQ(window_after.right, window_before.right) << "the window grew";
    // The answer as it came names another version.
    EXPECT_TRUE(form.UpdateAvailable());
  }
}

// A reply longer than the room to the page's edge: the label ends there, and its second line ends in
// an ellipsis, not in a digit cut in two.
TEST_F(UpdateLinkWindowTest, ALongReplyIsCutWithAnEllipsisAtThePagesEdge) {
  VersionService service({Answer(std::string(64, '9'))});
  test_support::TestWindows windows(Services(service.Url()));
  MainWindow& form = windows.main;
  service.Start(form);
  Click(form.update_check_link_);
  const HWND label = form.update_result_label_.hwnd();
  RECT page;
  GetClientRect(GetParent(label), &page);
  EXPECT_EQ(form.update_result_label_.BoundsInParent().right, page.right);

  const test_support::Rendering drawn = test_support::Rendering::Of(label);
  TEXTMETRICW tm{};
  HDC dc = GetDC(label);
  HGDIOBJ old = SelectObject(dc, form.metrics().font);
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  const COLORREF background = GetSysColor(COLOR_BTNFACE);
  const int line = tm.tmHeight;  // the second line's top
  ASSERT_GE(drawn.height(), 2 * line);
  const auto ink_in = [&](int x, int from, int to) {
    for (int y = from; y < to; ++y) {
      if (drawn.At(x, y) != background) return true;
    }
    return false;
  };
  int last = drawn.width() - 1;  // the rightmost column with ink on the second line
  while (last > 0 && !ink_in(last, line, 2 * line)) --last;
  ASSERT_GT(last, drawn.width() / 2) << "the second line ends early";
  // A dot sits on the baseline; a digit reaches up to the top of its letters.
  for (int x = last - 1; x <= last; ++x) {
    EXPECT_FALSE(ink_in(x, line, line + tm.tmAscent / 2)) << "column " << x << " is not a dot";
  }
}

TEST_F(UpdateLinkWindowTest, HostileCookiesDoNotGoWithTheNextRequest) {
  const struct {
    const char* name;
    std::string set_cookie;
    std::string sent;  // the next request's cookie; "" for none
  } kRows[] = {
      {"a bare CR", "sid=7\rX-Injected: 1", ""},
      {"a control character", "sid=7\x01", ""},
      {"another domain", "sid=7; Domain=example.org", ""},
      {"the end of the address as its domain", "sid=7; Domain=0.0.1", ""},
      {"the service's own address as its domain", "sid=7; Domain=127.0.0.1", "sid=7"},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.name);
    VersionService service(
        {"HTTP/1.1 200 OK\r\nSet-Cookie: " + row.set_cookie + "\r\nContent-Length: 8\r\n\r\n0.2.0.45",
         Answer("0.2.0.45")});
    test_support::TestWindows windows(Services(service.Url()));
    MainWindow& form = windows.main;
    service.Start(form);
    Click(form.update_check_link_);
    EXPECT_EQ(form.update_result_label_.Text(), kChecking + std::string("0.2.0.45"));
    Click(form.update_check_link_);
    const auto& seen = service.Requests();
    ASSERT_EQ(seen.size(), 2u);
    const std::string& next = seen[1].request;
    const std::size_t line = next.find("\r\nCookie: ");
    const std::string sent =
        line == std::string::npos ? "" : next.substr(line + 10, next.find_first_of("\r\n", line + 2) - line - 10);
    EXPECT_EQ(sent, row.sent) << next;
    EXPECT_EQ(next.substr(next.size() - 4), "\r\n\r\n");
    EXPECT_EQ(next.find("X-Injected"), std::string::npos) << next;
  }
}

TEST_F(UpdateLinkWindowTest, LinkTurnsRedWhileAnyButtonIsDown) {
  NoConnection no_connection;
  test_support::TestWindows windows(Services("http://127.0.0.1:1/vantrel.php", &no_connection));
  MainWindow& form = windows.main;
  const struct {
    const char* name;
    UINT down, up;
  } kButtons[] = {
      {"left", WM_LBUTTONDOWN, WM_LBUTTONUP},
      {"right", WM_RBUTTONDOWN, WM_RBUTTONUP},
      {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP},
  };
  EXPECT_EQ(form.update_check_link_.FontColor(), kBlue);
  for (const auto& button : kButtons) {
    SendMessageA(form.update_check_link_.hwnd(), button.down, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(form.update_check_link_.FontColor(), kRed) << button.name;
    SendMessageA(form.update_check_link_.hwnd(), button.up, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(form.update_check_link_.FontColor(), kBlue) << button.name;
  }
}

TEST_F(UpdateLinkWindowTest, HomepageOpensTheBuiltInUpdatePage) {
  test_support::TestWindows windows(Services(""));
  MainWindow& form = windows.main;
  Click(form.homepage_link_);
  ASSERT_EQ(fakes_.shell.calls.size(), 1u);
  EXPECT_EQ(fakes_.shell.calls[0].verb, "open");
  EXPECT_EQ(fakes_.shell.calls[0].file, kUpdateUrl);
  EXPECT_EQ(fakes_.shell.calls[0].parameters, "");
  EXPECT_EQ(fakes_.shell.calls[0].show, 1);
}

}  // namespace
}  // namespace vantrel::app
