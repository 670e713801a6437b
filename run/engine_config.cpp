#include "run/engine_config.h"

#include "platform/error.h"
#include "run/locations.h"
#include "run/presets.h"

namespace vantrel::run {

namespace {
constexpr const char* kEngineSection = "Engine.GameEngine";
constexpr const char* kSystemSection = "SystemSettings";

constexpr bool IsPreset(int position) { return position >= 0 && position < kCustomizePosition; }

void WriteAll(IniWriter& writer, const Writes& writes) {
  for (const auto& [key, value] : writes) writer.WriteValue(kSystemSection, key, value);
}

void WriteSettings(IniWriter& writer, const BenchmarkSelections& selections) {
  writer.WriteValue(kEngineSection, "bSmoothFrameRate", "False");
  writer.WriteValue(kEngineSection, "MinSmoothedFrameRate", "1");
  writer.WriteValue(kEngineSection, "MaxSmoothedFrameRate", "999");
  writer.WriteValue(kEngineSection, "bClearAnimSetLinkupCachesOnLoadMap", "True");

  if (selections.level_detail >= kCustomizePosition) {
    WriteAll(writer, CustomWrites(selections.custom));
  } else if (IsPreset(selections.level_detail)) {
    WriteAll(writer, DetailWrites(selections.level_detail));
  }
  if (IsPreset(selections.texture_detail)) WriteAll(writer, TextureWrites(selections.texture_detail));

  // These two override whatever a preset wrote above.
  writer.WriteValue(kSystemSection, "Fullscreen", selections.windowed ? "False" : "True");
  writer.WriteValue(kSystemSection, "AllowD3D10", selections.d3d10 ? "True" : "False");
  writer.Flush();
}

// A linked configuration file leads to the user's own copy elsewhere (in a synced folder, say).
// Deleting the link and moving the backup to its name would leave that copy with the benchmark's
// settings, so the backup's bytes go back into it, and the link stays.
void RestoreThroughLink(platform::FileSystem& files, const std::string& backup_file,
                        const std::string& config_file) {
  if (!files.CopyInto(backup_file, config_file)) throw Error("Unable to restore " + config_file);
  // A backup left behind would be put back at a later close, over whatever the user has changed
  // by then. A copy of a read-only file is read-only too, which Delete honours.
  files.ClearReadOnly(backup_file);
  if (!files.Delete(backup_file)) throw Error("Unable to delete " + backup_file);
}

}  // namespace

void BackupAndWrite(const BenchmarkSelections& selections, const ConfigEnvironment& env) {
  const std::string config_file = ConfigFile(env.folders);
  if (!env.files.Exists(config_file)) return;

  // The backup is the user's own settings: an existing one is kept as it is, and without one
  // nothing may be written, or nothing could bring the settings back.
  const std::string backup_file = BackupFile(env.folders);
  env.files.CopyNoOverwrite(config_file, backup_file);
  if (!env.files.Exists(backup_file)) throw Error("Unable to back up " + config_file);

  IniWriter writer(env.profile, config_file);
  WriteSettings(writer, selections);
}

void Restore(platform::FileSystem& files, platform::Folders& folders) {
  const std::string backup_file = BackupFile(folders);
  if (!files.Exists(backup_file)) return;
  const std::string config_file = ConfigFile(folders);
  const bool config_exists = files.Exists(config_file);
  if (config_exists && files.IsLink(config_file)) {
    RestoreThroughLink(files, backup_file, config_file);
    return;
  }
  // A read-only file is the user's too. The backup, a copy of the original, brings the original
  // attribute back with it.
  if (config_exists) files.ClearReadOnly(config_file);
  files.Delete(config_file);
  // Left in place, the backup is tried again at the next close; but the user must know that the
  // settings on disk are still the benchmark's.
  if (!files.Move(backup_file, config_file)) throw Error("Unable to restore " + config_file);
}

}  // namespace vantrel::run
