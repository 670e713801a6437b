#include "run/journal_record.h"

#include "text/csv.h"

namespace vantrel::run {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

template <typename FieldOf>
std::string Line(FieldOf field_of) {
  std::string line;
  for (std::size_t i = 0; i < kJournalFields.size(); ++i) {
    if (i > 0) line += ',';
    line += text::CsvField(field_of(kJournalFields[i]));
  }
  return line += kLineEnd;
}

}  // namespace

const std::array<JournalField, 44> kJournalFields = {{
    {"launch time", &JournalRecord::launch_time},
    {"version", &JournalRecord::version},
    {"level entry", &JournalRecord::level_entry},
    {"map", &JournalRecord::map},
    {"mode", &JournalRecord::mode},
    {"bots", &JournalRecord::bots},
    {"seconds", &JournalRecord::seconds},
    {"resolution", &JournalRecord::resolution},
    {"sound", &JournalRecord::sound},
    {"window", &JournalRecord::window},
    {"DX10", &JournalRecord::dx10},
    {"texture detail", &JournalRecord::texture_detail},
    {"level detail", &JournalRecord::level_detail},
    {"custom detail", &JournalRecord::custom_detail},
    {"command line", &JournalRecord::command_line},
    {"graphics adapter", &JournalRecord::graphics_adapter},
    {"graphics driver", &JournalRecord::graphics_driver},
    {"graphics vendor id", &JournalRecord::graphics_vendor_id},
    {"graphics device id", &JournalRecord::graphics_device_id},
    {"desktop", &JournalRecord::desktop},
    {"refresh rate", &JournalRecord::refresh_hz},
    {"processor", &JournalRecord::processor},
    {"logical processors", &JournalRecord::logical_processors},
    {"memory MiB", &JournalRecord::memory_mib},
    {"Windows", &JournalRecord::windows},
    {"Wine", &JournalRecord::wine},
    {"Wine build", &JournalRecord::wine_build},
    {"game version", &JournalRecord::game_version},
    {"game path", &JournalRecord::game_path},
    {"series", &JournalRecord::series},
    {"series run", &JournalRecord::series_run},
    {"warm-up", &JournalRecord::warm_up},
    {"started by", &JournalRecord::started_by},
    {"plan", &JournalRecord::plan},
    {"plan configuration", &JournalRecord::plan_configuration},
    {"Vulkan device", &JournalRecord::vulkan_device},
    {"Vulkan driver", &JournalRecord::vulkan_driver},
    {"Vulkan vendor id", &JournalRecord::vulkan_vendor_id},
    {"Vulkan device id", &JournalRecord::vulkan_device_id},
    {"OpenGL renderer", &JournalRecord::opengl_renderer},
    {"OpenGL version", &JournalRecord::opengl_version},
    {"host system", &JournalRecord::host_system},
    {"Direct3D 9 layer", &JournalRecord::d3d9_layer},
    {"Direct3D 10 layer", &JournalRecord::d3d10_layer},
}};

std::string JournalHeaderLine() {
  return Line([](const JournalField& field) { return field.name; });
}

std::string JournalLine(const JournalRecord& record) {
  return Line([&record](const JournalField& field) -> std::string_view { return record.*field.member; });
}

}  // namespace vantrel::run
