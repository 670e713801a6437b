#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "run/custom_detail.h"
#include "run/presets.h"

namespace vantrel::run {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

std::string ValueOf(const Writes& writes, const std::string& key) {
  const auto it = std::find_if(writes.begin(), writes.end(), [&](const KeyValue& w) { return w.first == key; });
  return it == writes.end() ? "<missing>" : it->second;
}

TEST(DetailWrites, EveryColumnWritesTheSameKeysInRowOrder) {
  const Writes first = DetailWrites(0);
  ASSERT_EQ(first.size(), 38u);
  EXPECT_EQ(first.front().first, "StaticDecals");
  EXPECT_EQ(first.back().first, "ShadowTexelsPerPixel");
  for (int column = 1; column < 5; ++column) {
    const Writes writes = DetailWrites(column);
    ASSERT_EQ(writes.size(), first.size()) << "column " << column;
    for (std::size_t row = 0; row < writes.size(); ++row) {
      EXPECT_EQ(writes[row].first, first[row].first) << "column " << column << " row " << row;
    }
  }
}

// Cells that are easy to get wrong: the columns where a row breaks its pattern.
TEST(DetailWrites, IrregularCells) {
  struct Cell {
    int column;
    const char* key;
    const char* value;
  };
  const Cell cells[] = {
      {1, "Trilinear", "True"},          {2, "Trilinear", "False"},
      {3, "Trilinear", "False"},         {4, "Trilinear", "True"},
      {0, "ParticleLODBias", "2147483647"}, {1, "ParticleLODBias", "2"},
      {0, "ShadowFilterQualityBias", "-1"}, {4, "ShadowFilterQualityBias", "1"},
      {3, "CompositeDynamicLights", "False"}, {4, "OneFrameThreadLag", "False"},
      {2, "FoliageDrawRadiusMultiplier", "0.500000"}, {4, "MaxAnisotropy", "16"},
      {2, "MaxAnisotropy", "4"},          {4, "ScreenPercentage", "100.000000"},
  };
  for (const auto& cell : cells) {
    EXPECT_EQ(ValueOf(DetailWrites(cell.column), cell.key), cell.value)
        << "column " << cell.column + 1 << " " << cell.key;
  }
}

TEST(TextureWrites, ColumnsAreFormattedLodTriples) {
  const Writes low = TextureWrites(0);
  ASSERT_EQ(low.size(), 17u);
  EXPECT_THAT(low.front(), Pair("TEXTUREGROUP_World", "(MinLODSize=256,MaxLODSize=256,LODBias=0)"));
  EXPECT_THAT(low.back(), Pair("TEXTUREGROUP_RenderTarget", "(MinLODSize=1,MaxLODSize=4096,LODBias=0)"));
  EXPECT_EQ(ValueOf(TextureWrites(1), "TEXTUREGROUP_World"), "(MinLODSize=256,MaxLODSize=1024,LODBias=2)");
  EXPECT_EQ(ValueOf(TextureWrites(3), "TEXTUREGROUP_WeaponNormalMap"), "(MinLODSize=1024,MaxLODSize=1024,LODBias=1)");
  EXPECT_EQ(ValueOf(TextureWrites(4), "TEXTUREGROUP_VehicleSpecular"), "(MinLODSize=1024,MaxLODSize=2048,LODBias=1)");
  EXPECT_EQ(ValueOf(TextureWrites(0), "TEXTUREGROUP_Skybox"), "(MinLODSize=256,MaxLODSize=512,LODBias=2)");
}

TEST(CustomWrites, DefaultsMatchTheHighestPresetButLeaveTheUncustomizableKeysAlone) {
  const Writes custom = CustomWrites(DefaultCustomDetailSettings());
  ASSERT_EQ(custom.size(), 23u + 6u);
  const Writes highest = DetailWrites(4);
  for (const auto& [key, value] : custom) EXPECT_EQ(value, ValueOf(highest, key)) << key;
  for (const char* key : {"UseVsync", "MaxMultisamples", "MinShadowResolution", "MaxShadowResolution",
                          "ScreenPercentage", "SceneCaptureStreamingMultiplier", "ShadowTexelsPerPixel"}) {
    EXPECT_EQ(ValueOf(custom, key), "<missing>") << key;
  }
}

TEST(CustomWrites, FollowTheListAsItIsNow) {
  CustomDetailSettings settings;
  settings.values = {"1", "2147483647", "0", "-1", "", "0.500000"};  // MaxAnisotropy: nothing selected

  // Before the list is filled only the six values are written.
  EXPECT_THAT(CustomWrites(settings),
              ElementsAre(Pair("SkeletalMeshLODBias", "1"), Pair("ParticleLODBias", "2147483647"),
                          Pair("DetailMode", "0"), Pair("ShadowFilterQualityBias", "-1"),
                          Pair("MaxAnisotropy", ""), Pair("FoliageDrawRadiusMultiplier", "0.500000")));

  settings.toggles = {{"MotionBlur", false}, {"Bloom", true}};
  const Writes writes = CustomWrites(settings);
  ASSERT_EQ(writes.size(), 8u);
  EXPECT_THAT(writes[0], Pair("MotionBlur", "False"));
  EXPECT_THAT(writes[1], Pair("Bloom", "True"));
  EXPECT_THAT(writes[2], Pair("SkeletalMeshLODBias", "1"));
}

TEST(CustomDetailSettings, DefaultsAreTheFirstChoicesAndTheListedToggleStates) {
  const CustomDetailSettings settings = DefaultCustomDetailSettings();
  ASSERT_EQ(settings.toggles.size(), kCustomToggles.size());
  for (std::size_t i = 0; i < kCustomToggles.size(); ++i) {
    EXPECT_EQ(settings.toggles[i].name, kCustomToggles[i].name) << i;
    EXPECT_EQ(settings.toggles[i].on, kCustomToggles[i].on) << i;
  }
  EXPECT_EQ(settings.values, (std::array<std::string, 6>{"0", "0", "2", "1", "16", "1.000000"}));
  EXPECT_EQ(CustomValueSettings()[1].choices.size(), 4u);
  EXPECT_EQ(CustomValueSettings()[5].name, "FoliageDrawRadiusMultiplier");
}

}  // namespace
}  // namespace vantrel::run
