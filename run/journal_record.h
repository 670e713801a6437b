#pragma once
// One run of the main program as its run journal ("Vantrel runs.csv", beside the charts) keeps it:
// when the game was started, by which version, and every setting it was started with. Both
// programs share this description: the main program writes the lines, the results program reads
// them.
//
// The journal is CSV (RFC 4180, UTF-8, CRLF) with a header line of field names. Fields are only
// ever added at the end, never renamed, reordered or removed, so a reader finds each field by its
// header name, and a record longer than its file's header (written by a later version into a file
// an earlier one started) still reads.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel::run {

inline constexpr const char* kJournalFileName = "Vantrel runs.csv";

inline constexpr std::string_view kWarmUp = "yes";
inline constexpr std::string_view kStartedByRun = "Vantrel";
inline constexpr std::string_view kStartedBySeries = "Vantrel Results";

struct JournalRecord {
  std::string launch_time;  // "2026-12-14T20:15:03+01:00"
  std::string version;
  std::string level_entry;  // "CTF-Coret_bot"
  std::string map;          // "CTF-Coret"
  std::string mode;         // "bot match" or "fly-through"
  std::string bots;
  std::string seconds;
  std::string resolution;      // "1024x768"
  std::string sound;           // "on" / "off"
  std::string window;          // "windowed" / "full screen"
  std::string dx10;            // "on" / "off"
  std::string texture_detail;  // "1".."5"
  std::string level_detail;    // "1".."5" or "Customize..."
  std::string custom_detail;   // "name=value; name=value..." for "Customize...", else empty
  std::string command_line;
  // What it ran on (the system's own words; empty where it did not tell): the display adapter the
  // game uses, its driver and ids, the desktop, the processor, memory, the system and Wine.
  std::string graphics_adapter;
  std::string graphics_driver;
  std::string graphics_vendor_id;
  std::string graphics_device_id;
  std::string desktop;  // "1920x1080"
  std::string refresh_hz;
  std::string processor;
  std::string logical_processors;
  std::string memory_mib;
  std::string windows;     // "10.0.19045"
  std::string wine;        // "8.0"; "none" on Windows
  std::string wine_build;  // as Wine names its build ("wine-8.0 (Debian 8.0~repack-4)"), a Proton build too
  // The game started: its file version and its full path.
  std::string game_version;
  std::string game_path;
  // Who started it: the main program's Run, or a series the results program runs, which names the
  // series, the launch's number in it and whether it warms the game up (counted in no series).
  std::string series;      // shared by the launches of one series; empty outside one
  std::string series_run;  // "1", "2", ... in the order of the launches, retries included
  std::string warm_up;     // kWarmUp for a warm-up, else empty
  std::string started_by;  // kStartedByRun or kStartedBySeries; empty in lines of earlier versions
  // A launch of a plan the results program runs: the plan's id and the configuration's number in
  // it from 1; both empty outside a plan.
  std::string plan;
  std::string plan_configuration;
  // The graphics driver as Vulkan names it (the device, "llvmpipe Mesa 22.3.6 (LLVM 15.0.6)", the
  // ids), or OpenGL where Vulkan names none; under Wine the host system ("Linux 6.5.0-14-generic");
  // the Direct3D layers the game loads ("Wine's own", "DXVK 2.3.0.0, system folder"), Direct3D 10's
  // only with DX10 on. Empty in lines of earlier versions and where the system did not tell.
  std::string vulkan_device;
  std::string vulkan_driver;
  std::string vulkan_vendor_id;
  std::string vulkan_device_id;
  std::string opengl_renderer;
  std::string opengl_version;
  std::string host_system;
  std::string d3d9_layer;
  std::string d3d10_layer;
  // Fields of a later version that this one does not know, by their header names, in file order.
  std::vector<std::pair<std::string, std::string>> other;
  friend bool operator==(const JournalRecord&, const JournalRecord&) = default;
};

struct JournalField {
  std::string_view name;
  std::string JournalRecord::*member;
};

// A launch that warms the game up for a series, which counts it in no series.
inline bool IsWarmUp(const JournalRecord& record) { return record.warm_up == kWarmUp; }

// Every field this version knows, in the order it writes them.
extern const std::array<JournalField, 44> kJournalFields;

// The header line and one record's line, each ending in CRLF.
std::string JournalHeaderLine();
std::string JournalLine(const JournalRecord& record);

}  // namespace vantrel::run
