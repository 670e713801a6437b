#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/support/fakes.h"
#include "platform/error.h"
#include "run/engine_config.h"
#include "run/ini_writer.h"
#include "run/locations.h"

namespace vantrel::run {
namespace {

using ::testing::ElementsAre;

constexpr const char* kEngine = "Engine.GameEngine";
constexpr const char* kSystem = "SystemSettings";
constexpr const char* kConfig =
    "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini";
constexpr const char* kBackup =
    "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini.bak";

struct Entry {
  std::string section, key, value;
  bool operator==(const Entry&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "[" << e.section << "] " << e.key << "=" << e.value;
  }
};
using Entries = std::vector<Entry>;

const Entries kEngineWrites = {
    {kEngine, "bSmoothFrameRate", "False"},
    {kEngine, "MinSmoothedFrameRate", "1"},
    {kEngine, "MaxSmoothedFrameRate", "999"},
    {kEngine, "bClearAnimSetLinkupCachesOnLoadMap", "True"},
};

// Level detail "1", written out by hand rather than taken from the presets.
const Entries kLevelDetail1 = {
    {kSystem, "StaticDecals", "False"},
    {kSystem, "DynamicDecals", "False"},
    {kSystem, "DynamicLights", "False"},
    {kSystem, "DynamicShadows", "False"},
    {kSystem, "LightEnvironmentShadows", "False"},
    {kSystem, "CompositeDynamicLights", "True"},
    {kSystem, "DirectionalLightmaps", "False"},
    {kSystem, "MotionBlur", "False"},
    {kSystem, "DepthOfField", "False"},
    {kSystem, "Bloom", "False"},
    {kSystem, "QualityBloom", "False"},
    {kSystem, "Distortion", "False"},
    {kSystem, "DropParticleDistortion", "True"},
    {kSystem, "SpeedTreeLeaves", "False"},
    {kSystem, "SpeedTreeFronds", "False"},
    {kSystem, "OnlyStreamInTextures", "False"},
    {kSystem, "LensFlares", "False"},
    {kSystem, "FogVolumes", "True"},
    {kSystem, "FloatingPointRenderTargets", "True"},
    {kSystem, "Trilinear", "False"},
    {kSystem, "OneFrameThreadLag", "True"},
    {kSystem, "UseVsync", "False"},
    {kSystem, "UpscaleScreenPercentage", "True"},
    {kSystem, "Fullscreen", "False"},
    {kSystem, "AllowD3D10", "True"},
    {kSystem, "EnableHighPolyChars", "False"},
    {kSystem, "SkeletalMeshLODBias", "1"},
    {kSystem, "ParticleLODBias", "2147483647"},
    {kSystem, "DetailMode", "0"},
    {kSystem, "ShadowFilterQualityBias", "-1"},
    {kSystem, "MaxAnisotropy", "0"},
    {kSystem, "MaxMultisamples", "1"},
    {kSystem, "MinShadowResolution", "32"},
    {kSystem, "MaxShadowResolution", "512"},
    {kSystem, "ScreenPercentage", "100.000000"},
    {kSystem, "SceneCaptureStreamingMultiplier", "1.000000"},
    {kSystem, "FoliageDrawRadiusMultiplier", "0.000000"},
    {kSystem, "ShadowTexelsPerPixel", "2.000000"},
};

const Entries kTextureDetail1 = {
    {kSystem, "TEXTUREGROUP_World", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_WorldNormalMap", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_WorldSpecular", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_Character", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_CharacterNormalMap", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_CharacterSpecular", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_Weapon", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_WeaponNormalMap", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_WeaponSpecular", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_Vehicle", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_VehicleNormalMap", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_VehicleSpecular", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_Effects", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_Skybox", "(MinLODSize=256,MaxLODSize=512,LODBias=2)"},
    {kSystem, "TEXTUREGROUP_UI", "(MinLODSize=256,MaxLODSize=4096,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_LightAndShadowMap", "(MinLODSize=256,MaxLODSize=512,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_RenderTarget", "(MinLODSize=1,MaxLODSize=4096,LODBias=0)"},
};

const Entries kTextureDetail3 = {
    {kSystem, "TEXTUREGROUP_World", "(MinLODSize=256,MaxLODSize=1024,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_WorldNormalMap", "(MinLODSize=256,MaxLODSize=1024,LODBias=2)"},
    {kSystem, "TEXTUREGROUP_WorldSpecular", "(MinLODSize=256,MaxLODSize=1024,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_Character", "(MinLODSize=256,MaxLODSize=1024,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_CharacterNormalMap", "(MinLODSize=256,MaxLODSize=1024,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_CharacterSpecular", "(MinLODSize=256,MaxLODSize=1024,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_Weapon", "(MinLODSize=256,MaxLODSize=1024,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_WeaponNormalMap", "(MinLODSize=256,MaxLODSize=1024,LODBias=2)"},
    {kSystem, "TEXTUREGROUP_WeaponSpecular", "(MinLODSize=256,MaxLODSize=1024,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_Vehicle", "(MinLODSize=512,MaxLODSize=2048,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_VehicleNormalMap", "(MinLODSize=512,MaxLODSize=2048,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_VehicleSpecular", "(MinLODSize=512,MaxLODSize=2048,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_Effects", "(MinLODSize=256,MaxLODSize=1024,LODBias=1)"},
    {kSystem, "TEXTUREGROUP_Skybox", "(MinLODSize=512,MaxLODSize=2048,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_UI", "(MinLODSize=1024,MaxLODSize=4096,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_LightAndShadowMap", "(MinLODSize=512,MaxLODSize=4096,LODBias=0)"},
    {kSystem, "TEXTUREGROUP_RenderTarget", "(MinLODSize=1,MaxLODSize=4096,LODBias=0)"},
};

Entries Join(std::initializer_list<Entries> parts) {
  Entries all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

class EngineConfigTest : public ::testing::Test {
 protected:
  EngineConfigTest() { fake_.files.files.insert(kConfig); }

  void Run(const BenchmarkSelections& selections) {
    BackupAndWrite(selections, {fake_.files, fake_.profile, fake_.folders}, record_);
  }

  // The recorded writes, checked to go to the configuration file.
  Entries Written() const {
    Entries entries;
    for (const auto& write : fake_.profile.writes) {
      EXPECT_EQ(write.file, kConfig) << write.key;
      entries.push_back({write.section, write.key, write.value});
    }
    return entries;
  }

  test_support::FakePlatform fake_;
  BackupRecord record_;
};

TEST_F(EngineConfigTest, PresetsOneAndOneWriteSixtyOneValuesInOrderThenFlushTwice) {
  BenchmarkSelections selections;
  selections.level_detail = 0;
  selections.texture_detail = 0;
  Run(selections);

  const Entries expected = Join({kEngineWrites,
                                 kLevelDetail1,
                                 kTextureDetail1,
                                 {{kSystem, "Fullscreen", "False"}, {kSystem, "AllowD3D10", "False"}}});
  ASSERT_EQ(expected.size(), 61u);
  EXPECT_EQ(Written(), expected);
  // Flushed when done and once more when the writer is released, both after the last write.
  EXPECT_EQ(fake_.profile.flushes, (std::vector<std::string>{kConfig, kConfig}));
  EXPECT_EQ(fake_.call_log.back(), std::string("flush ") + kConfig);
  EXPECT_EQ(fake_.call_log[fake_.call_log.size() - 2], std::string("flush ") + kConfig);
}

TEST_F(EngineConfigTest, CustomizeWithTextureThreeWritesTheCustomListBetweenEngineAndTextures) {
  BenchmarkSelections selections;
  selections.level_detail = kCustomizePosition;
  selections.texture_detail = 2;
  selections.windowed = false;
  selections.d3d10 = true;
  selections.custom.toggles = {{"MotionBlur", false}, {"Bloom", true}};
  selections.custom.values = {"1", "2", "0", "-1", "", "0.500000"};
  Run(selections);

  EXPECT_EQ(Written(), Join({kEngineWrites,
                             {{kSystem, "MotionBlur", "False"},
                              {kSystem, "Bloom", "True"},
                              {kSystem, "SkeletalMeshLODBias", "1"},
                              {kSystem, "ParticleLODBias", "2"},
                              {kSystem, "DetailMode", "0"},
                              {kSystem, "ShadowFilterQualityBias", "-1"},
                              {kSystem, "MaxAnisotropy", ""},  // no choice selected: written empty
                              {kSystem, "FoliageDrawRadiusMultiplier", "0.500000"}},
                             kTextureDetail3,
                             {{kSystem, "Fullscreen", "True"}, {kSystem, "AllowD3D10", "True"}}}));
}

TEST_F(EngineConfigTest, CustomRunBeforeTheListIsFilledWritesOnlyTheSixValues) {
  BenchmarkSelections selections;
  selections.level_detail = kCustomizePosition;
  selections.texture_detail = -1;
  selections.custom.values = {"0", "0", "2", "1", "16", "1.000000"};
  Run(selections);

  EXPECT_EQ(Written(), Join({kEngineWrites,
                             {{kSystem, "SkeletalMeshLODBias", "0"},
                              {kSystem, "ParticleLODBias", "0"},
                              {kSystem, "DetailMode", "2"},
                              {kSystem, "ShadowFilterQualityBias", "1"},
                              {kSystem, "MaxAnisotropy", "16"},
                              {kSystem, "FoliageDrawRadiusMultiplier", "1.000000"},
                              {kSystem, "Fullscreen", "False"},
                              {kSystem, "AllowD3D10", "False"}}}));
}

TEST_F(EngineConfigTest, NoDetailSelectedWritesOnlyEngineAndWindowKeys) {
  BenchmarkSelections selections;
  selections.level_detail = -1;
  selections.texture_detail = -1;
  Run(selections);

  EXPECT_EQ(Written(), Join({kEngineWrites, {{kSystem, "Fullscreen", "False"}, {kSystem, "AllowD3D10", "False"}}}));
}

TEST_F(EngineConfigTest, BackupIsMadeOnceAndNeverReplaced) {
  fake_.files.contents[kConfig] = "[SystemSettings]\r\nFullscreen=True\r\n";
  Run(BenchmarkSelections{});
  EXPECT_EQ(fake_.files.Bytes(kBackup), "[SystemSettings]\r\nFullscreen=True\r\n");
  EXPECT_EQ(record_.made_with_size, 35u);
  // Copied under a name of its own, and given the backup's name only once whole.
  const std::string partial = std::string(kBackup) + ".partial";
  const auto at = [&](const std::string& line) {
    return std::find(fake_.call_log.begin(), fake_.call_log.end(), line) - fake_.call_log.begin();
  };
  const auto copied = at(std::string("copy ") + kConfig + " -> " + partial);
  const auto named = at("move " + partial + " -> " + kBackup);
  EXPECT_LT(copied, named);
  EXPECT_LT(named, at("write [Engine.GameEngine] bSmoothFrameRate=False"));

  // A second run keeps the first backup: the copy is refused and the values are written anyway.
  fake_.profile.writes.clear();
  Run(BenchmarkSelections{});
  EXPECT_EQ(fake_.files.Bytes(kBackup), "[SystemSettings]\r\nFullscreen=True\r\n");
  EXPECT_EQ(fake_.profile.writes.size(), 61u);
}

TEST_F(EngineConfigTest, MissingConfigurationFileIsLeftAlone) {
  fake_.files.files.clear();
  Run(BenchmarkSelections{});
  EXPECT_THAT(fake_.call_log, ElementsAre());
}

// A backup that can't be made whole leaves nothing behind and lets nothing be written.
TEST(BackupAndWrite, BackupThatIsNotWholeStopsBeforeAnyWrite) {
  const std::string partial = std::string(kBackup) + ".partial";
  const struct {
    const char* what;
    bool copy_fails;
    std::optional<std::size_t> copy_cut_at;
    std::set<std::string> held_open;
    bool copy_tried;  // and with it, the leftover of an earlier try cleared away
  } kCases[] = {
      {"the copy fails", true, std::nullopt, {}, true},
      {"the copy lands cut short and says nothing", false, 4096, {}, true},
      {"the copy lands empty", false, 0, {}, true},
      {"the file can't be read", false, std::nullopt, {kConfig}, false},
  };
  for (const auto& c : kCases) {
    test_support::FakePlatform fake;
    fake.files.files = {kConfig, partial};  // and a partial copy left by a try cut short
    fake.files.contents[kConfig] = std::string(40069, 'x');
    fake.files.read_only = {partial};
    fake.files.copy_fails = c.copy_fails;
    fake.files.copy_cut_at = c.copy_cut_at;
    fake.files.held_open = c.held_open;
    BackupRecord record;
    try {
      BackupAndWrite(BenchmarkSelections{}, {fake.files, fake.profile, fake.folders}, record);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()), std::string("Unable to back up ") + kConfig) << c.what;
    }
    EXPECT_TRUE(fake.profile.writes.empty()) << c.what;
    EXPECT_TRUE(fake.profile.flushes.empty()) << c.what;
    const std::set<std::string> left =
        c.copy_tried ? std::set<std::string>{kConfig} : std::set<std::string>{kConfig, partial};
    EXPECT_EQ(fake.files.files, left) << c.what << ": a partial backup is left";
    EXPECT_EQ(fake.files.Bytes(kConfig), std::string(40069, 'x')) << c.what;
    EXPECT_FALSE(record.made_with_size) << c.what;
  }
}

// The system may report every write done while the file on disk ends cut (a full disk): the file
// must hold each written value and the rest of what it held.
TEST(BackupAndWrite, WritesThatDidNotReachTheDiskWholeAreReported) {
  const std::string original = "[Engine.GameEngine]\r\nbSmoothFrameRate=True\r\n[Other]\r\nKept=1\r\n";
  const struct {
    const char* what;
    std::optional<std::size_t> cut_at;
    bool reported;
  } kCases[] = {
      {"whole", std::nullopt, false},
      {"cut inside the added section", 900, true},
      {"cut inside the original lines", 30, true},
      {"empty", 0, true},
  };
  for (const auto& c : kCases) {
    test_support::FakePlatform fake;
    fake.files.files = {kConfig};
    fake.files.contents[kConfig] = original;
    fake.profile.cut_at = c.cut_at;
    BackupRecord record;
    std::string error;
    try {
      BackupAndWrite(BenchmarkSelections{}, {fake.files, fake.profile, fake.folders}, record);
    } catch (const platform::Error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.reported ? std::string("Unable to write to ") + kConfig : "") << c.what;
    EXPECT_EQ(fake.files.Bytes(kBackup), original) << c.what << ": the backup must stay whole";
    EXPECT_EQ(record.made_with_size, original.size()) << c.what;
  }
}

TEST_F(EngineConfigTest, FailedWriteStopsTheSequenceAndNamesTheFile) {
  fake_.profile.fail_at = 5;  // the first level-detail value
  try {
    Run(BenchmarkSelections{});
    FAIL() << "no error";
  } catch (const platform::Error& error) {
    EXPECT_EQ(std::string(error.what()), std::string("Unable to write to ") + kConfig);
  }
  EXPECT_EQ(fake_.profile.writes.size(), 6u);  // nothing after the failed one
  // Releasing the writer still flushes what was written; the backup stays.
  EXPECT_EQ(fake_.profile.flushes.size(), 1u);
  EXPECT_TRUE(fake_.files.Exists(kBackup));
}

TEST(IniWriter, ReleasingFlushesEvenWithoutWrites) {
  test_support::CallLog calls;
  test_support::FakeFileSystem files(calls);
  test_support::FakeProfile profile(calls, files);
  { IniWriter writer(profile, "x.ini"); }
  EXPECT_EQ(profile.flushes, (std::vector<std::string>{"x.ini"}));
}

constexpr const char* kReplaced =
    "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini.replaced";

// Made by this run of the program: the backup takes the file's place in one step. Left by a run
// that never closed: the file it replaces, which may hold the player's changes since, is kept.
TEST(Restore, PutsTheBackupBackOnlyWhenThereIsOne) {
  const std::string clear = std::string("clear read-only ") + kConfig;
  const std::string replace = std::string("replace ") + kConfig + " with " + kBackup;
  const std::string keep = std::string("replace ") + kReplaced + " with " + kConfig;
  const std::string clear_kept = std::string("clear read-only ") + kReplaced;
  const struct {
    const char* what;
    std::set<std::string> before;
    bool made_here;
    std::set<std::string> after;
    std::vector<std::string> journal;
  } kCases[] = {
      {"made here", {kConfig, kBackup}, true, {kConfig}, {clear, replace}},
      {"left from before", {kConfig, kBackup}, false, {kConfig, kReplaced}, {clear, clear_kept, keep, replace}},
      {"left from before, an older kept file",
       {kConfig, kBackup, kReplaced},
       false,
       {kConfig, kReplaced},
       {clear, clear_kept, keep, replace}},
      {"no backup: the file stays as it is", {kConfig}, false, {kConfig}, {}},
      {"only the backup: it takes the file's name", {kBackup}, false, {kConfig}, {replace}},
  };
  for (const auto& c : kCases) {
    test_support::FakePlatform fake;
    fake.files.files = c.before;
    fake.files.contents = {{kConfig, "changed"}, {kBackup, "original"}, {kReplaced, "older"}};
    BackupRecord record;
    if (c.made_here) record.made_with_size = 8;
    Restore(fake.files, fake.folders, record);
    EXPECT_EQ(fake.files.files, c.after) << c.what;
    EXPECT_EQ(fake.call_log, c.journal) << c.what;
    if (c.before.count(kBackup) > 0) {
      EXPECT_EQ(fake.files.Bytes(kConfig), "original") << c.what;
    }
    if (c.after.count(kReplaced) > 0 && c.before.count(kConfig) > 0) {
      EXPECT_EQ(fake.files.Bytes(kReplaced), c.made_here ? "older" : "changed") << c.what;
    }
    EXPECT_FALSE(record.made_with_size) << c.what << ": the backup is gone";
  }
}

TEST(Restore, ReadOnlyFileIsRestoredToo) {
  for (const bool made_here : {true, false}) {
    test_support::FakePlatform fake;
    fake.files.files = {kConfig, kBackup};
    fake.files.read_only = {kConfig};
    BackupRecord record;
    if (made_here) record.made_with_size = 0;
    Restore(fake.files, fake.folders, record);
    EXPECT_EQ(fake.files.Exists(kConfig) && !fake.files.Exists(kBackup), true) << made_here;
  }
}

// The backup can't take the file's place: the close must tell, the file stays as it was and the
// backup stays for the next close.
TEST(Restore, FileThatCantBeReplacedIsReportedAndTheBackupStays) {
  const struct {
    const char* what;
    std::set<std::string> held_open;
    std::set<std::string> replace_fails;
    bool made_here;
    std::optional<std::size_t> recorded_size;  // of the backup when it was made
  } kCases[] = {
      {"configuration file held open", {kConfig}, {}, true, 8},
      {"configuration file held open, backup from before", {kConfig}, {}, false, std::nullopt},
      {"backup held open", {kBackup}, {}, true, 8},
      {"the replace refused", {}, {kBackup}, true, 8},
      // The file went aside to be kept, but the backup could not follow: it comes back.
      {"the replace refused, backup from before", {}, {kBackup}, false, std::nullopt},
      {"backup shorter than when it was made", {}, {}, true, 40069},
  };
  for (const auto& c : kCases) {
    test_support::FakePlatform fake;
    fake.files.files = {kConfig, kBackup};
    fake.files.contents = {{kConfig, "changed"}, {kBackup, "original"}};
    fake.files.held_open = c.held_open;
    fake.files.replace_fails = c.replace_fails;
    BackupRecord record{c.recorded_size};
    try {
      Restore(fake.files, fake.folders, record);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const platform::Error& error) {
      EXPECT_EQ(std::string(error.what()), std::string("Unable to restore ") + kConfig) << c.what;
    }
    EXPECT_EQ(fake.files.files, (std::set<std::string>{kConfig, kBackup})) << c.what;
    EXPECT_EQ(fake.files.Bytes(kConfig), "changed") << c.what;
    EXPECT_EQ(fake.files.Bytes(kBackup), "original") << c.what;

    fake.files.held_open.clear();  // let go; the next close
    fake.files.replace_fails.clear();
    record.made_with_size = 8;
    Restore(fake.files, fake.folders, record);
    EXPECT_EQ(fake.files.Bytes(kConfig), "original") << c.what;
    EXPECT_FALSE(fake.files.Exists(kBackup)) << c.what;
  }
}

// A linked configuration file: the backup's contents go into the file it leads to, the link is
// never deleted or replaced, and the backup goes only once the contents are back.
TEST(Restore, LinkedFileGetsTheBackupWrittenThroughTheLink) {
  const std::string copy_into = std::string("copy ") + kBackup + " into " + kConfig;
  const std::string clear = std::string("clear read-only ") + kBackup;
  const std::string del = std::string("delete ") + kBackup;
  const struct {
    const char* what;
    std::set<std::string> held_open;
    std::set<std::string> held_for_reading;
    std::set<std::string> read_only;
    std::set<std::string> after;
    std::vector<std::string> journal;
    std::string error;  // empty for none
  } kCases[] = {
      {"restored", {}, {}, {}, {kConfig}, {copy_into, clear, del}, ""},
      {"read-only backup of a read-only file", {}, {}, {kBackup}, {kConfig}, {copy_into, clear, del}, ""},
      // Held open by the game: nothing is deleted, and the next close tries again.
      {"linked file held open",
       {kConfig},
       {},
       {},
       {kConfig, kBackup},
       {copy_into},
       std::string("Unable to restore ") + kConfig},
      // Restored, but a backup left behind would be put back later over newer settings: told.
      {"backup can't be deleted",
       {},
       {kBackup},
       {},
       {kConfig, kBackup},
       {copy_into, clear, del},
       std::string("Unable to delete ") + kBackup},
      // A backup that can't be read is not put back at all.
      {"backup held open", {kBackup}, {}, {}, {kConfig, kBackup}, {}, std::string("Unable to restore ") + kConfig},
  };
  for (const auto& c : kCases) {
    test_support::FakePlatform fake;
    fake.files.files = {kConfig, kBackup};
    fake.files.links = {kConfig};
    fake.files.held_open = c.held_open;
    fake.files.held_for_reading = c.held_for_reading;
    fake.files.read_only = c.read_only;
    BackupRecord record{0};  // made by this run of the program
    std::string error;
    try {
      Restore(fake.files, fake.folders, record);
    } catch (const platform::Error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(fake.files.files, c.after) << c.what;
    EXPECT_EQ(fake.call_log, c.journal) << c.what;
  }
}

// Backups left behind and two copies of the program, step by step on one disk: whatever the order,
// the last close brings the file back as it was before the first Run, and what the player changed
// in between is kept whole in UTEngine.ini.replaced, never replaced by benchmark values.
class Machine {
 public:
  Machine() {
    fake.files.files = {kConfig};
    fake.files.contents[kConfig] = kOriginal;
  }

  static constexpr const char* kOriginal =
      "[Engine.Client]\r\nGamma=2.2\r\n\r\n[SystemSettings]\r\nFullscreen=True\r\n";

  // "Z run", "A exit", "B killed", "player edits", "A quits": Z is an earlier session of the program,
  // A and B two programs open now; a game quits by writing back the file as it read it at its Run.
  void Step(const std::string& step) {
    if (step == "player edits") {
      // In the game's own menu, after a session that never put its backup back.
      edited = test_support::FakeProfile::WithValue(fake.files.Bytes(kConfig), "Engine.Client", "Gamma", "1.8");
      fake.files.contents[kConfig] = edited;
      return;
    }
    Program& program = programs_[step[0] - 'A'];
    const std::string what = step.substr(2);
    if (what == "run") {
      BackupAndWrite(BenchmarkSelections{}, {fake.files, fake.profile, fake.folders}, program.record);
      program.game_read = fake.files.Bytes(kConfig);
    } else if (what == "exit") {
      Restore(fake.files, fake.folders, program.record);
    } else if (what == "quits") {
      fake.files.contents[kConfig] = program.game_read;
    } else if (what == "killed") {
      claims.Forget(step[0] - 'A');
      program.record = BackupRecord{};
      program.record.claims = &program.claims;
    } else {
      ADD_FAILURE() << "no such step: " << step;
    }
  }

  test_support::FakePlatform fake;
  test_support::ClaimsRegistry claims;
  std::string edited;  // the file as the player left it

 private:
  struct Program {
    Program(test_support::ClaimsRegistry& registry, int id) : claims(registry, id) { record.claims = &claims; }
    test_support::FakeClaims claims;
    BackupRecord record;
    std::string game_read;  // the file as its game read it at its last Run
  };
  std::vector<Program> programs_ = [this] {
    std::vector<Program> programs;
    programs.reserve(26);  // each record points at its program's claims
    for (int id = 0; id < 26; ++id) programs.emplace_back(claims, id);
    return programs;
  }();
};

TEST(OldBackups, TheLastCloseBringsTheFileBackAndThePlayersChangesAreKept) {
  enum Kept { kNothing, kEarlier, kEdited };
  const struct {
    std::vector<std::string> steps;
    bool earlier_kept_file;  // a UTEngine.ini.replaced of the player's from long ago
    Kept kept;               // in UTEngine.ini.replaced at the end
  } kCases[] = {
      // A session that never closed, the player's changes since, then one copy.
      {{"Z run", "Z killed", "player edits", "A run", "A exit"}, false, kEdited},
      {{"Z run", "Z killed", "player edits", "A run", "A exit"}, true, kEdited},
      {{"Z run", "Z killed", "player edits", "A run", "A run", "A exit"}, false, kEdited},
      {{"Z run", "Z killed", "player edits", "A exit"}, true, kEdited},
      // Nothing changed since: the earlier session's values are not the player's.
      {{"Z run", "Z killed", "A run", "A exit"}, true, kEarlier},
      {{"Z run", "Z killed", "A exit"}, true, kEarlier},
      // The earlier session's values over the backup: nothing of the player's to keep.
      {{"Z run", "Z killed", "A run", "A exit"}, false, kNothing},
      // Two copies, in every order of Runs and closes.
      {{"A run", "B run", "B exit", "A exit"}, true, kEarlier},
      {{"A run", "B run", "A exit", "B exit"}, true, kEarlier},
      {{"A run", "B exit", "A exit"}, false, kNothing},
      {{"A run", "B exit", "A exit"}, true, kEarlier},
      {{"A run", "B exit", "B run", "A exit", "B exit"}, true, kEarlier},
      {{"A run", "B run", "B exit", "A run", "A exit"}, false, kNothing},
      // Two copies and a crash in between.
      {{"A run", "A killed", "B run", "B exit"}, true, kEarlier},
      {{"A run", "A killed", "B exit"}, true, kEarlier},
      {{"A run", "B run", "A killed", "B exit"}, true, kEarlier},
      {{"A run", "B run", "A killed", "B run", "B exit"}, false, kNothing},
      {{"Z run", "Z killed", "player edits", "A run", "B run", "A exit", "B exit"}, false, kEdited},
      {{"Z run", "Z killed", "player edits", "A run", "B run", "B exit", "A exit"}, true, kEdited},
      {{"Z run", "Z killed", "player edits", "A run", "A killed", "B run", "B exit"}, false, kEdited},
      {{"Z run", "Z killed", "player edits", "A run", "A killed", "B exit"}, true, kEdited},
      // A program closes while the other's game plays, and that game writes the file as it quits:
      // the backup is the other's to put back, after its game.
      {{"A run", "B exit", "A quits", "A exit"}, false, kNothing},
      {{"A run", "B run", "B exit", "A quits", "B quits", "A exit"}, true, kEarlier},
      {{"A run", "B run", "A exit", "B quits", "A quits", "B exit"}, false, kNothing},
      {{"A run", "B run", "A killed", "A quits", "B exit"}, false, kNothing},
  };
  for (std::size_t row = 0; row < std::size(kCases); ++row) {
    const auto& c = kCases[row];
    Machine machine;
    auto& files = machine.fake.files;
    if (c.earlier_kept_file) {
      files.files.insert(kReplaced);
      files.contents[kReplaced] = "[Engine.Client]\r\nGamma=3.0\r\n";
    }
    std::string steps;
    for (const std::string& step : c.steps) {
      machine.Step(step);
      steps += step + "; ";
    }
    SCOPED_TRACE("row " + std::to_string(row) + ": " + steps);
    EXPECT_EQ(files.Bytes(kConfig), Machine::kOriginal);
    const std::set<std::string> left =
        c.kept == kNothing ? std::set<std::string>{kConfig} : std::set<std::string>{kConfig, kReplaced};
    EXPECT_EQ(files.files, left);
    const std::string kept[] = {"", "[Engine.Client]\r\nGamma=3.0\r\n", machine.edited};
    if (c.kept != kNothing) EXPECT_EQ(files.Bytes(kReplaced), kept[c.kept]);
    EXPECT_TRUE(std::all_of(machine.claims.holders.begin(), machine.claims.holders.end(), [](const auto& held) {
      return held.second.empty();
    })) << "a claim outlives the backup";
  }
}

// The player's file can't be kept before the writes: nothing is written, the Run stops and the
// backup stays for the close.
TEST(OldBackups, AFileThatCantBeKeptStopsTheRunBeforeAnyWrite) {
  test_support::FakePlatform fake;
  fake.files.files = {kConfig, kBackup};
  fake.files.contents = {{kConfig, "mine"}, {kBackup, "older"}};
  fake.files.copy_cut_at = 2;
  BackupRecord record;
  EXPECT_THROW(BackupAndWrite(BenchmarkSelections{}, {fake.files, fake.profile, fake.folders}, record),
               platform::Error);
  EXPECT_TRUE(fake.profile.writes.empty());
  EXPECT_EQ(fake.files.files, (std::set<std::string>{kConfig, kBackup}));
  EXPECT_EQ(fake.files.Bytes(kConfig), "mine");
}

}  // namespace
}  // namespace vantrel::run
