/*
 * Holds the fixed values behind both detail choices as compile-time tables, which DetailWrites and
 * TextureWrites turn into key and value pairs. A column is picked by zero-based position, so
 * choice "3" reads index 2 of each row, and the pairs come out in table order. Level-detail values
 * are stored as finished text, while texture values are stored as numbers and formatted when the
 * pairs are built.
 */
#pragma once
// The level-detail and texture-detail presets: one row per key, one column per choice "1".."5".
#include <array>
#include <string_view>

namespace vantrel::run {

// Valid positions run from 0 to kPresetCount - 1; the readers index with at(), so 5, or -1
// converted to a huge unsigned index, throws std::out_of_range. Raising the count without
// extending the rows still compiles: the new column is then empty text in DetailPresets and {0, 0,
// 0} in TexturePresets.
inline constexpr int kPresetCount = 5;

// The row count declared for DetailPresets has to match the rows listed. A larger count compiles
// but leaves rows with an empty key at the end, and DetailWrites would emit those too.
struct DetailRow {
  // The views point at string literals, which live as long as the program; a view of a temporary
  // string would dangle.
  std::string_view key;
  // Values need not move in one direction across the choices: "Trilinear" is "True" at position 1,
  // "False" at 2 and 3, and "True" again at 4.
  std::array<std::string_view, kPresetCount> values;
};

// Written top to bottom into "SystemSettings". "Fullscreen" and "AllowD3D10" are overwritten later
// in the same run by the window and D3D10 choices.
inline constexpr std::array<DetailRow, 38> DetailPresets{{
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
}};

// The table fills these fields by position, so {256, 1024, 2} means min_size 256, max_size 1024
// and bias 2. Reordering the fields would still compile and silently change the meaning of the
// rows.
struct TextureLod {
  int min_size;
  // Never below min_size in the table; the two are equal where a group is held to one size, as in
  // {256, 256, 0}.
  int max_size;
  // Read it together with max_size: "TEXTUREGROUP_World" has bias 0 at position 0 but a maximum of
  // 256, and bias 2 at position 1 with a maximum of 1024.
  int bias;
};

struct TextureRow {
  std::string_view key;
  // The table needs an extra pair of braces around each row's lods, because std::array wraps a
  // built-in array and its elements here are braced themselves.
  std::array<TextureLod, kPresetCount> lods;
};

// Written top to bottom into "SystemSettings" as "(MinLODSize=..,MaxLODSize=..,LODBias=..)".
inline constexpr std::array<TextureRow, 17> TexturePresets{{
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
}};

}  // namespace vantrel::run
