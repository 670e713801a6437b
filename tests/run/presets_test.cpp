/*
 * Compares the writes produced for the detail presets and for the custom detail settings with
 * expectations typed out here by hand. The two tables hold a row per key and a column per choice;
 * helper functions turn one column into a Writes list, which is then compared with the real list
 * position by position, so order counts as much as content. The custom tests lean on the same
 * data: the default custom settings have to agree with the last preset column. CustomWrites puts
 * the toggles first and the six value settings after them, and several checks index the result on
 * that basis.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <string>

#include "run/custom_detail.h"
#include "run/presets.h"

namespace vantrel::run {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Gives the value of the first write with this key. An absent key gives "<missing>" rather than
// "", since an empty value is a legitimate write, as MaxAnisotropy shows further down.
std::string ValueOf(const Writes& writes, const std::string& key) {
  const auto it = std::find_if(writes.begin(), writes.end(), [&](const KeyValue& w) { return w.first == key; });
  return it == writes.end() ? "<missing>" : it->second;
}

// The level-detail presets as they must be written: one row per key, in the order written, one
// column per choice "1".."5". Kept apart from the product's table on purpose: a cell wrong there
// must not be wrong here too.
struct ExpectedDetailRow {
  const char* key;
  // Indexed from 0, so values[4] belongs to choice "5".
  std::array<const char*, 5> values;
};
// The row order is part of the expectation: moving a row here breaks the comparison even when its
// cells stay right. Values are kept as text because that is how they are written, so "1.000000"
// and "1" would be different results.
const ExpectedDetailRow kExpectedDetail[] = {
    {"StaticDecals", {"False", "False", "True", "True", "True"}},
    {"DynamicDecals", {"False", "False", "True", "True", "True"}},
    {"DynamicLights", {"False", "True", "True", "True", "True"}},
    {"DynamicShadows", {"False", "False", "False", "True", "True"}},
    {"LightEnvironmentShadows", {"False", "False", "True", "True", "True"}},
    {"CompositeDynamicLights", {"True", "True", "True", "False", "False"}},
    {"DirectionalLightmaps", {"False", "False", "True", "True", "True"}},
    {"MotionBlur", {"False", "False", "False", "False", "True"}},
    {"DepthOfField", {"False", "True", "True", "True", "True"}},
    {"Bloom", {"False", "True", "True", "True", "True"}},
    {"QualityBloom", {"False", "False", "False", "False", "True"}},
    {"Distortion", {"False", "True", "True", "True", "True"}},
    {"DropParticleDistortion", {"True", "True", "True", "False", "False"}},
    {"SpeedTreeLeaves", {"False", "True", "True", "True", "True"}},
    {"SpeedTreeFronds", {"False", "True", "True", "True", "True"}},
    {"OnlyStreamInTextures", {"False", "False", "False", "False", "True"}},
    {"LensFlares", {"False", "False", "True", "True", "True"}},
    {"FogVolumes", {"True", "True", "True", "True", "True"}},
    {"FloatingPointRenderTargets", {"True", "True", "True", "True", "True"}},
    {"Trilinear", {"False", "True", "False", "False", "True"}},
    {"OneFrameThreadLag", {"True", "True", "True", "True", "False"}},
    {"UseVsync", {"False", "False", "False", "False", "False"}},
    {"UpscaleScreenPercentage", {"True", "True", "True", "True", "True"}},
    {"Fullscreen", {"False", "False", "False", "False", "False"}},
    {"AllowD3D10", {"True", "True", "True", "True", "True"}},
    {"EnableHighPolyChars", {"False", "False", "False", "False", "True"}},
    {"SkeletalMeshLODBias", {"1", "0", "0", "0", "0"}},
    {"ParticleLODBias", {"2147483647", "2", "1", "0", "0"}},
    {"DetailMode", {"0", "0", "1", "2", "2"}},
    {"ShadowFilterQualityBias", {"-1", "-1", "0", "0", "1"}},
    {"MaxAnisotropy", {"0", "0", "4", "4", "16"}},
    {"MaxMultisamples", {"1", "1", "1", "1", "1"}},
    {"MinShadowResolution", {"32", "32", "32", "32", "32"}},
    {"MaxShadowResolution", {"512", "512", "512", "512", "512"}},
    {"ScreenPercentage", {"100.000000", "100.000000", "100.000000", "100.000000", "100.000000"}},
    {"SceneCaptureStreamingMultiplier", {"1.000000", "1.000000", "1.000000", "1.000000", "1.000000"}},
    {"FoliageDrawRadiusMultiplier", {"0.000000", "0.000000", "0.500000", "1.000000", "1.000000"}},
    {"ShadowTexelsPerPixel", {"2.000000", "2.000000", "2.000000", "2.000000", "2.000000"}},
};

struct ExpectedLod {
  int min_size;
  int max_size;
  int bias;
};
struct ExpectedTextureRow {
  const char* key;
  // A std::array of structs needs the extra pair of braces in the rows below: one for the array,
  // one for the elements inside it, then one for each min/max/bias triple.
  std::array<ExpectedLod, 5> lods;
};
// The texture-detail presets, min/max/bias per cell, laid out as the level-detail table.
const ExpectedTextureRow kExpectedTexture[] = {
    {"TEXTUREGROUP_World", {{{256, 256, 0}, {256, 1024, 2}, {256, 1024, 1}, {256, 1024, 0}, {256, 1024, 0}}}},
    {"TEXTUREGROUP_WorldNormalMap", {{{256, 256, 0}, {256, 1024, 3}, {256, 1024, 2}, {512, 1024, 1}, {512, 1024, 1}}}},
    {"TEXTUREGROUP_WorldSpecular", {{{256, 256, 0}, {256, 1024, 2}, {256, 1024, 1}, {256, 1024, 1}, {256, 1024, 1}}}},
    {"TEXTUREGROUP_Character", {{{256, 256, 0}, {256, 1024, 2}, {256, 1024, 1}, {512, 1024, 0}, {512, 1024, 0}}}},
    {"TEXTUREGROUP_CharacterNormalMap",
     {{{256, 256, 0}, {256, 1024, 2}, {256, 1024, 1}, {512, 1024, 1}, {512, 1024, 0}}}},
    {"TEXTUREGROUP_CharacterSpecular",
     {{{256, 256, 0}, {256, 1024, 2}, {256, 1024, 1}, {512, 1024, 1}, {512, 1024, 0}}}},
    {"TEXTUREGROUP_Weapon", {{{256, 256, 0}, {256, 1024, 2}, {256, 1024, 1}, {512, 1024, 0}, {512, 1024, 0}}}},
    {"TEXTUREGROUP_WeaponNormalMap",
     {{{256, 256, 0}, {256, 1024, 3}, {256, 1024, 2}, {1024, 1024, 1}, {1024, 1024, 0}}}},
    {"TEXTUREGROUP_WeaponSpecular", {{{256, 256, 0}, {256, 1024, 2}, {256, 1024, 1}, {512, 1024, 1}, {512, 1024, 0}}}},
    {"TEXTUREGROUP_Vehicle", {{{256, 256, 0}, {256, 2048, 2}, {512, 2048, 1}, {1024, 2048, 0}, {1024, 2048, 0}}}},
    {"TEXTUREGROUP_VehicleNormalMap",
     {{{256, 256, 0}, {256, 2048, 2}, {512, 2048, 1}, {1024, 2048, 1}, {1024, 2048, 1}}}},
    {"TEXTUREGROUP_VehicleSpecular",
     {{{256, 256, 0}, {256, 2048, 2}, {512, 2048, 1}, {1024, 2048, 1}, {1024, 2048, 1}}}},
    {"TEXTUREGROUP_Effects", {{{256, 256, 0}, {256, 1024, 2}, {256, 1024, 1}, {256, 1024, 0}, {256, 1024, 0}}}},
    {"TEXTUREGROUP_Skybox", {{{256, 512, 2}, {512, 2048, 1}, {512, 2048, 0}, {512, 2048, 0}, {512, 2048, 0}}}},
    {"TEXTUREGROUP_UI", {{{256, 4096, 0}, {2048, 4096, 0}, {1024, 4096, 0}, {1024, 4096, 0}, {1024, 4096, 0}}}},
    {"TEXTUREGROUP_LightAndShadowMap",
     {{{256, 512, 1}, {512, 4096, 0}, {512, 4096, 0}, {512, 4096, 0}, {512, 4096, 0}}}},
    {"TEXTUREGROUP_RenderTarget", {{{1, 4096, 0}, {1, 4096, 0}, {1, 4096, 0}, {1, 4096, 0}, {1, 4096, 0}}}},
};

// Takes a column counted from 0 to 4 and keeps the table's row order. There is no range check, so
// the caller must stay within the five columns.
Writes ExpectedDetailColumn(int column) {
  Writes writes;
  for (const auto& row : kExpectedDetail) writes.emplace_back(row.key, row.values[column]);
  return writes;
}

Writes ExpectedTextureColumn(int column) {
  Writes writes;
  for (const auto& row : kExpectedTexture) {
    const ExpectedLod& lod = row.lods[column];
    // Builds the whole value in one piece, without spaces. For TEXTUREGROUP_World and column 1 the
    // cell {256, 1024, 2} becomes "(MinLODSize=256,MaxLODSize=1024,LODBias=2)".
    writes.emplace_back(row.key, "(MinLODSize=" + std::to_string(lod.min_size) + ",MaxLODSize=" +
                                     std::to_string(lod.max_size) + ",LODBias=" + std::to_string(lod.bias) + ")");
  }
  return writes;
}

// Every cell of one column: the number of rows, then each row's key and value. Rows count from 1
// and columns are the choices "1".."5", as the tables above read.
void ExpectSameColumn(const Writes& written, const Writes& expected, int column) {
  // A plain expectation, not an assertion, so a wrong row count is reported and the rows both
  // lists have are still compared.
  EXPECT_EQ(written.size(), expected.size()) << "rows, column " << column + 1;
  // Stopping at the shorter list keeps the indexing in range when the counts differ. A row missing
  // in the middle shifts all later ones, so the first mismatch reported is the one to look at.
  for (std::size_t row = 0; row < std::min(written.size(), expected.size()); ++row) {
    EXPECT_EQ(written[row].first, expected[row].first) << "row " << row + 1 << ", column " << column + 1;
    EXPECT_EQ(written[row].second, expected[row].second)
        << "row " << row + 1 << " (" << expected[row].first << "), column " << column + 1;
  }
}

TEST(PresetTables, EveryCellOfBothTables) {
  // Guards the expected tables themselves: a row dropped both here and in the product would
  // otherwise go unnoticed, because the two lists would still agree.
  ASSERT_EQ(std::size(kExpectedDetail), 38u);
  ASSERT_EQ(std::size(kExpectedTexture), 17u);
  for (int column = 0; column < 5; ++column) {
    // Both loops report plain row and column numbers, so the trace is what tells a level-detail
    // failure from a texture one.
    SCOPED_TRACE("level detail");
    ExpectSameColumn(DetailWrites(column), ExpectedDetailColumn(column), column);
  }
  for (int column = 0; column < 5; ++column) {
    SCOPED_TRACE("texture detail");
    ExpectSameColumn(TextureWrites(column), ExpectedTextureColumn(column), column);
  }
}

TEST(CustomWrites, DefaultsMatchTheHighestPresetButLeaveTheUncustomizableKeysAlone) {
  const Writes custom = CustomWrites(DefaultCustomDetailSettings());
  // 23 toggles and 6 value settings, against the 38 rows a preset writes.
  ASSERT_EQ(custom.size(), 23u + 6u);
  // Column 4 is choice "5", the highest preset.
  const Writes highest = DetailWrites(4);
  // Also proves that each custom key is one a preset writes: an unknown key would be compared with
  // "<missing>" and fail.
  for (const auto& [key, value] : custom) EXPECT_EQ(value, ValueOf(highest, key)) << key;
  // These keys are written by the presets but must not appear among the custom writes, so choosing
  // custom detail doesn't set them.
  for (const char* key : {"UseVsync", "MaxMultisamples", "MinShadowResolution", "MaxShadowResolution",
                          "ScreenPercentage", "SceneCaptureStreamingMultiplier", "ShadowTexelsPerPixel"}) {
    EXPECT_EQ(ValueOf(custom, key), "<missing>") << key;
  }
}

TEST(CustomWrites, FollowTheListAsItIsNow) {
  CustomDetailSettings settings;
  // The six texts are matched to their keys by position, in the order of the pairs expected below.
  // They pass through unchanged, and the empty fifth one still yields a write with an empty value
  // instead of being skipped.
  settings.values = {"1", "2147483647", "0", "-1", "", "0.500000"};  // MaxAnisotropy: nothing selected

  // Before the list is filled only the six values are written.
  EXPECT_THAT(CustomWrites(settings),
              ElementsAre(Pair("SkeletalMeshLODBias", "1"), Pair("ParticleLODBias", "2147483647"),
                          Pair("DetailMode", "0"), Pair("ShadowFilterQualityBias", "-1"), Pair("MaxAnisotropy", ""),
                          Pair("FoliageDrawRadiusMultiplier", "0.500000")));

  // Two toggles make 2 + 6 = 8 writes and push SkeletalMeshLODBias from position 0 to 2. The
  // toggles keep the order of this list, and their bool turns into "True" or "False".
  settings.toggles = {{"MotionBlur", false}, {"Bloom", true}};
  const Writes writes = CustomWrites(settings);
  ASSERT_EQ(writes.size(), 8u);
  EXPECT_THAT(writes[0], Pair("MotionBlur", "False"));
  EXPECT_THAT(writes[1], Pair("Bloom", "True"));
  EXPECT_THAT(writes[2], Pair("SkeletalMeshLODBias", "1"));
}

TEST(CustomDetailSettings, DefaultsAreTheFirstChoicesAndTheListedToggleStates) {
  const CustomDetailSettings settings = DefaultCustomDetailSettings();
  // Must stop the test on a mismatch, because the loop indexes both lists by the size of
  // kCustomToggles.
  ASSERT_EQ(settings.toggles.size(), kCustomToggles.size());
  for (std::size_t i = 0; i < kCustomToggles.size(); ++i) {
    EXPECT_EQ(settings.toggles[i].name, kCustomToggles[i].name) << i;
    EXPECT_EQ(settings.toggles[i].on, kCustomToggles[i].on) << i;
  }
  // The same six values stand in the last column of kExpectedDetail, which is why the defaults can
  // match the highest preset.
  EXPECT_EQ(settings.values, (std::array<std::string, 6>{"0", "0", "2", "1", "16", "1.000000"}));
  // Position 1 is ParticleLODBias. Its row in kExpectedDetail holds four different values as well:
  // 2147483647, 2, 1 and 0.
  EXPECT_EQ(CustomValueSettings()[1].choices.size(), 4u);
  EXPECT_EQ(CustomValueSettings()[5].name, "FoliageDrawRadiusMultiplier");
}

}  // namespace
}  // namespace vantrel::run
