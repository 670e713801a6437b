#include "run/engine_config.h"

#include "platform/error.h"
#include "run/ini_writer.h"
#include "run/locations.h"
#include "run/presets.h"
#include "run/written_check.h"

namespace vantrel::run {

namespace {
constexpr const char* kEngineSection = "Engine.GameEngine";
constexpr const char* kSystemSection = "SystemSettings";

// A backup this program made is one it holds, whatever else the record says.
bool Holds(const BackupRecord& record) { return record.holds || record.made_with_size.has_value(); }

constexpr bool IsPreset(int position) { return position >= 0 && position < kCustomizePosition; }

void WriteAll(IniWriter& writer, const Writes& writes) {
  for (const auto& [key, value] : writes) writer.WriteValue(kSystemSection, key, value);
}

struct EngineWrite {
  const char* key;
  const char* value;
};
constexpr EngineWrite kEngineWrites[] = {{"bSmoothFrameRate", "False"},
                                         {"MinSmoothedFrameRate", "1"},
                                         {"MaxSmoothedFrameRate", "999"},
                                         {"bClearAnimSetLinkupCachesOnLoadMap", "True"}};

void WriteSettings(IniWriter& writer, const BenchmarkSelections& selections) {
  for (const auto& [key, value] : kEngineWrites) writer.WriteValue(kEngineSection, key, value);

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

// A file of ours left behind by a try that was cut short; a read-only copy is ours too.
void Discard(platform::FileSystem& files, const std::string& path) {
  files.ClearReadOnly(path);
  files.Delete(path);
}

// Copies the file under a name of its own, then gives the copy the backup's name once it is seen
// whole on the disk: a backup is never a part of the file.
bool MakeBackup(platform::FileSystem& files, const std::string& config_file, const std::string& original,
                const std::string& backup_file) {
  const std::string partial = backup_file + ".partial";
  Discard(files, partial);
  if (files.CopyToNew(config_file, partial) && files.Read(partial) == original && files.Move(partial, backup_file)) {
    return true;
  }
  Discard(files, partial);
  return false;
}

// Every key a Run may write; a custom run's keys are among the detail rows.
std::vector<IniEntry> BenchmarkKeys() {
  std::vector<IniEntry> keys;
  for (const auto& [key, value] : kEngineWrites) keys.push_back({kEngineSection, key, ""});
  for (const Writes& rows : {DetailWrites(0), TextureWrites(0)}) {
    for (const auto& [key, value] : rows) keys.push_back({kSystemSection, key, ""});
  }
  return keys;
}

// Whether the configuration file's bytes are worth keeping as UTEngine.ini.replaced beside the
// backup about to be put back: not when the backup holds them already. An earlier kept file gives
// way only to a file that holds more of the player's than the benchmark's own keys beyond both it
// and the backup: benchmark values never take the place of a player's file.
bool WorthKeeping(platform::FileSystem& files, const std::string& bytes, const std::string& backup,
                  const std::string& keep_as) {
  // The backup with a Run's writes over it (a game writes what it read back as it quits) holds
  // nothing of the player's.
  const std::vector<IniEntry> keys = BenchmarkKeys();
  if (bytes == backup || SameBesides(backup, bytes, keys)) return false;
  if (!files.Exists(keep_as)) return true;
  const std::optional<std::string> kept = files.Read(keep_as);
  return !(kept && SameBesides(*kept, bytes, keys));
}

// Keeps the configuration file whole as `keep_as` before anything is written into it, over an
// earlier kept file, by the backup's rules: a copy under a name of its own, checked byte for byte,
// then one rename.
bool KeepCopy(platform::FileSystem& files, const std::string& config_file, const std::string& original,
              const std::string& keep_as) {
  const std::string partial = keep_as + ".partial";
  Discard(files, partial);
  files.ClearReadOnly(keep_as);
  if (files.CopyToNew(config_file, partial) && files.Read(partial) == original && files.Replace(partial, keep_as)) {
    return true;
  }
  Discard(files, partial);
  return false;
}

// A backup nobody holds: left by a run that never put it back, while the player may have changed
// the file since. The file is kept as it is now, and this program holds the backup from here on.
void TakeOver(const ConfigEnvironment& env, BackupRecord& record, const std::string& config_file,
              const std::string& original, const std::string& backup_file) {
  // After a Run of ours the file holds our values, not the player's.
  if (!record.wrote) {
    const std::optional<std::string> backup = env.files.Read(backup_file);
    const std::string keep_as = ReplacedFile(env.folders);
    if (!backup ||
        (WorthKeeping(env.files, original, *backup, keep_as) && !KeepCopy(env.files, config_file, original, keep_as))) {
      throw platform::Error("Unable to back up " + config_file);
    }
  }
  if (record.claims) record.claims->Take(backup_file);
  record.holds = true;
}

// A linked configuration file leads to the user's own copy elsewhere (in a synced folder, say).
// Deleting the link and moving the backup to its name would leave that copy with the benchmark's
// settings, so the backup's bytes go back into it, and the link stays.
void RestoreThroughLink(platform::FileSystem& files, const std::string& backup_file, const std::string& config_file,
                        const std::string& keep_as) {
  if (!keep_as.empty()) {
    Discard(files, keep_as);
    if (!files.CopyToNew(config_file, keep_as)) throw platform::Error("Unable to restore " + config_file);
  }
  if (!files.CopyInto(backup_file, config_file)) throw platform::Error("Unable to restore " + config_file);
  // A backup left behind would be put back at a later close, over whatever the user has changed
  // by then. A copy of a read-only file is read-only too, which Delete honours.
  files.ClearReadOnly(backup_file);
  if (!files.Delete(backup_file)) throw platform::Error("Unable to delete " + backup_file);
}

// The file goes to `keep_as` and the backup takes its name; when the second rename fails, the
// first is undone.
bool ReplaceKeeping(platform::FileSystem& files, const std::string& backup_file, const std::string& config_file,
                    const std::string& keep_as) {
  files.ClearReadOnly(keep_as);
  if (!files.Replace(config_file, keep_as)) return false;
  if (files.Replace(backup_file, config_file)) return true;
  files.Replace(keep_as, config_file);
  return false;
}

// Whether another running program holds the backup beside this one: a series of the results
// program, whose game may still write the file as it quits. That program puts the backup back when
// its game is gone, so this one leaves it. A claim of our own would hide theirs: it is let go for the
// look, and taken again when nobody else holds the backup.
bool HeldByAnother(BackupRecord& record, const std::string& backup_file) {
  if (!record.claims) return false;
  if (!Holds(record)) return record.claims->HeldElsewhere(backup_file);
  record.claims->Release(backup_file);
  if (record.claims->HeldElsewhere(backup_file)) return true;
  record.claims->Take(backup_file);
  return false;
}

// The backup is back in the file's place: the file holds nothing of ours any more.
void LetGo(BackupRecord& record, const std::string& backup_file) {
  if (Holds(record) && record.claims) record.claims->Release(backup_file);
  record.made_with_size.reset();
  record.holds = false;
  record.wrote = false;
}

}  // namespace

void BackupAndWrite(const BenchmarkSelections& selections, const ConfigEnvironment& env, BackupRecord& record) {
  const std::string config_file = ConfigFile(env.folders);
  if (!env.files.Exists(config_file)) return;

  // The backup is the user's own settings: an existing one is kept as it is, and without one
  // nothing may be written, or nothing could bring the settings back.
  const std::string backup_file = BackupFile(env.folders);
  const std::optional<std::string> original = env.files.Read(config_file);
  if (!env.files.Exists(backup_file)) {
    if (!original || !MakeBackup(env.files, config_file, *original, backup_file)) {
      throw platform::Error("Unable to back up " + config_file);
    }
    record.made_with_size = original->size();
    record.holds = true;
    if (record.claims) record.claims->Take(backup_file);
  }
  // Without the file as it was, what the writes leave can't be checked.
  if (!original) throw platform::Error("Unable to write to " + config_file);
  if (!Holds(record)) {
    if (record.claims && record.claims->HeldElsewhere(backup_file)) {
      // Another program's backup, with its values in the file: this one holds it too from now on, so
      // that whichever lets go last puts it back, and never under the other's game.
      record.claims->Take(backup_file);
      record.holds = true;
    } else {
      TakeOver(env, record, config_file, *original, backup_file);
    }
  }

  // From the first write on, the file holds the benchmark's values.
  record.wrote = true;
  IniWriter writer(env.profile, config_file);
  WriteSettings(writer, selections);
  // The profile functions may report a write done that never reached the disk whole; the game must
  // not start with a cut file.
  const std::optional<std::string> written = env.files.Read(config_file);
  if (!written || !HoldsWrites(*original, *written, writer.Written()))
    throw platform::Error("Unable to write to " + config_file);
}

void Restore(platform::FileSystem& files, platform::Folders& folders, BackupRecord& record) {
  const std::string backup_file = BackupFile(folders);
  // Put back by another copy, or by hand: nothing of this program's is left to hold. Held by
  // another program too: that one puts it back.
  if (!files.Exists(backup_file) || HeldByAnother(record, backup_file)) return LetGo(record, backup_file);
  const std::string config_file = ConfigFile(folders);

  // A backup that can't be read, or is not the length it was made with, must not take the place
  // of the file.
  const std::optional<std::string> backup = files.Read(backup_file);
  if (!backup || (record.made_with_size && backup->size() != *record.made_with_size)) {
    throw platform::Error("Unable to restore " + config_file);
  }
  const bool config_exists = files.Exists(config_file);
  // The file a backup nobody holds replaces may hold the player's changes since it was made.
  std::string keep_as;
  if (config_exists && !Holds(record) && !record.wrote &&
      !(record.claims && record.claims->HeldElsewhere(backup_file))) {
    const std::optional<std::string> bytes = files.Read(config_file);
    keep_as = ReplacedFile(folders);
    if (bytes && !WorthKeeping(files, *bytes, *backup, keep_as)) keep_as.clear();
  }

  if (config_exists && files.IsLink(config_file)) {
    RestoreThroughLink(files, backup_file, config_file, keep_as);
  } else {
    // A read-only file is the user's too. The backup, a copy of the original, brings the original
    // attribute back with it.
    if (config_exists) files.ClearReadOnly(config_file);
    const bool replaced = keep_as.empty() ? files.Replace(backup_file, config_file)
                                          : ReplaceKeeping(files, backup_file, config_file, keep_as);
    // Left in place, the backup is tried again at the next close; but the user must know that the
    // settings on disk are still the benchmark's.
    if (!replaced) throw platform::Error("Unable to restore " + config_file);
  }
  LetGo(record, backup_file);
}

}  // namespace vantrel::run
