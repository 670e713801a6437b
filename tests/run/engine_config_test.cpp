#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/fakes.h"
#include "platform/error.h"
#include "run/engine_config.h"
#include "run/locations.h"

namespace vantrel::run {
namespace {

using ::testing::ElementsAre;

constexpr const char* kEngine = "Engine.GameEngine";
constexpr const char* kSystem = "SystemSettings";
constexpr const char* kConfig = "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini";
constexpr const char* kBackup = "C:\\Users\\Player\\Documents\\My Games\\Unreal Tournament 3\\UTGame\\Config\\UTEngine.ini.bak";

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
    BackupAndWrite(selections, {fake_.files, fake_.profile, fake_.folders});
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
};

TEST_F(EngineConfigTest, PresetsOneAndOneWriteSixtyOneValuesInOrderThenFlushTwice) {
  BenchmarkSelections selections;
  selections.level_detail = 0;
  selections.texture_detail = 0;
  Run(selections);

  const Entries expected = Join({kEngineWrites, kLevelDetail1, kTextureDetail1,
                                 {{kSystem, "Fullscreen", "False"}, {kSystem, "AllowD3D10", "False"}}});
  ASSERT_EQ(expected.size(), 61u);
  EXPECT_EQ(Written(), expected);
  // Flushed when done and once more when the writer is released, both after the last write.
  EXPECT_EQ(fake_.profile.flushes, (std::vector<std::string>{kConfig, kConfig}));
  EXPECT_EQ(fake_.journal.back(), std::string("flush ") + kConfig);
  EXPECT_EQ(fake_.journal[fake_.journal.size() - 2], std::string("flush ") + kConfig);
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
  Run(BenchmarkSelections{});
  EXPECT_TRUE(fake_.files.Exists(kBackup));
  EXPECT_EQ(fake_.journal.front(), std::string("copy ") + kConfig + " -> " + kBackup);

  // A second run keeps the first backup: the copy is refused and the values are written anyway.
  fake_.profile.writes.clear();
  Run(BenchmarkSelections{});
  EXPECT_TRUE(fake_.files.Exists(kBackup));
  EXPECT_EQ(fake_.profile.writes.size(), 61u);
}

TEST_F(EngineConfigTest, MissingConfigurationFileIsLeftAlone) {
  fake_.files.files.clear();
  Run(BenchmarkSelections{});
  EXPECT_THAT(fake_.journal, ElementsAre());
}

TEST_F(EngineConfigTest, FailedBackupStopsBeforeAnyWrite) {
  fake_.files.copy_fails = true;
  try {
    Run(BenchmarkSelections{});
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), std::string("Unable to back up ") + kConfig);
  }
  EXPECT_TRUE(fake_.profile.writes.empty());
  EXPECT_TRUE(fake_.profile.flushes.empty());
}

TEST_F(EngineConfigTest, FailedWriteStopsTheSequenceAndNamesTheFile) {
  fake_.profile.fail_at = 5;  // the first level-detail value
  try {
    Run(BenchmarkSelections{});
    FAIL() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()), std::string("Unable to write to ") + kConfig);
  }
  EXPECT_EQ(fake_.profile.writes.size(), 6u);  // nothing after the failed one
  // Releasing the writer still flushes what was written; the backup stays.
  EXPECT_EQ(fake_.profile.flushes.size(), 1u);
  EXPECT_TRUE(fake_.files.Exists(kBackup));
}

TEST(IniWriter, ReleasingFlushesEvenWithoutWrites) {
  test_support::Journal journal;
  test_support::FakeProfile profile(journal);
  { IniWriter writer(profile, "x.ini"); }
  EXPECT_EQ(profile.flushes, (std::vector<std::string>{"x.ini"}));
}

TEST(Restore, PutsTheBackupBackOnlyWhenThereIsOne) {
  struct Case {
    std::set<std::string> before;
    std::set<std::string> after;
    std::vector<std::string> journal;
  };
  const std::string clear = std::string("clear read-only ") + kConfig;
  const std::string del = std::string("delete ") + kConfig;
  const std::string move = std::string("move ") + kBackup + " -> " + kConfig;
  const Case cases[] = {
      {{kConfig, kBackup}, {kConfig}, {clear, del, move}},
      {{kConfig}, {kConfig}, {}},                // no backup: the file stays as it is
      {{kBackup}, {kConfig}, {del, move}},       // the backup takes the file's name
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    test_support::FakePlatform fake;
    fake.files.files = cases[i].before;
    Restore(fake.files, fake.folders);
    EXPECT_EQ(fake.files.files, cases[i].after) << "case " << i;
    EXPECT_EQ(fake.journal, cases[i].journal) << "case " << i;
  }
}

TEST(Restore, ReadOnlyFileIsRestoredToo) {
  test_support::FakePlatform fake;
  fake.files.files = {kConfig, kBackup};
  fake.files.read_only = {kConfig};
  Restore(fake.files, fake.folders);
  EXPECT_EQ(fake.files.files, (std::set<std::string>{kConfig}));
}

// The file can't be replaced: the close must tell, and the backup must stay for the next close.
TEST(Restore, FileThatCantBeReplacedIsReportedAndTheBackupStays) {
  struct Case {
    const char* what;
    std::set<std::string> held_open;
    std::set<std::string> after;
  };
  const Case cases[] = {
      {"configuration file held open", {kConfig}, {kConfig, kBackup}},
      // The configuration file is gone already; the next close moves the backup to its name.
      {"backup held open", {kBackup}, {kBackup}},
  };
  for (const Case& c : cases) {
    test_support::FakePlatform fake;
    fake.files.files = {kConfig, kBackup};
    fake.files.held_open = c.held_open;
    try {
      Restore(fake.files, fake.folders);
      ADD_FAILURE() << c.what << ": no error";
    } catch (const Error& error) {
      EXPECT_EQ(std::string(error.what()), std::string("Unable to restore ") + kConfig) << c.what;
    }
    EXPECT_EQ(fake.files.files, c.after) << c.what;

    fake.files.held_open.clear();  // let go; the next close
    Restore(fake.files, fake.folders);
    EXPECT_EQ(fake.files.files, (std::set<std::string>{kConfig})) << c.what;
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
    std::set<std::string> read_only;
    std::set<std::string> after;
    std::vector<std::string> journal;
    std::string error;  // empty for none
  } kCases[] = {
      {"restored", {}, {}, {kConfig}, {copy_into, clear, del}, ""},
      {"read-only backup of a read-only file", {}, {kBackup}, {kConfig}, {copy_into, clear, del}, ""},
      // Held open by the game: nothing is deleted, and the next close tries again.
      {"linked file held open", {kConfig}, {}, {kConfig, kBackup}, {copy_into},
       std::string("Unable to restore ") + kConfig},
      // Restored, but a backup left behind would be put back later over newer settings: told.
      {"backup held open", {kBackup}, {}, {kConfig, kBackup}, {copy_into, clear, del},
       std::string("Unable to delete ") + kBackup},
  };
  for (const auto& c : kCases) {
    test_support::FakePlatform fake;
    fake.files.files = {kConfig, kBackup};
    fake.files.links = {kConfig};
    fake.files.held_open = c.held_open;
    fake.files.read_only = c.read_only;
    std::string error;
    try {
      Restore(fake.files, fake.folders);
    } catch (const Error& e) {
      error = e.what();
    }
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(fake.files.files, c.after) << c.what;
    EXPECT_EQ(fake.journal, c.journal) << c.what;
  }
}

}  // namespace
}  // namespace vantrel::run
