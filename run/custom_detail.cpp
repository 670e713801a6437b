/*
 * Supplies the toggles and value settings of the custom level detail and builds a settings object
 * from their defaults. The tables hold views of string literals, while DefaultCustomDetailSettings
 * copies them into strings of its own, so its result can be changed without touching the tables.
 */
#include "run/custom_detail.h"

namespace vantrel::run {

// Defaults are the states of column "5" of the level-detail presets.
const std::array<ToggleDefault, 23> kCustomToggles{{
    {"StaticDecals", true},
    {"DynamicDecals", true},
    {"DynamicLights", true},
    {"DynamicShadows", true},
    {"LightEnvironmentShadows", true},
    {"CompositeDynamicLights", false},
    {"DirectionalLightmaps", true},
    {"MotionBlur", true},
    {"DepthOfField", true},
    {"Bloom", true},
    {"QualityBloom", true},
    {"Distortion", true},
    {"DropParticleDistortion", false},
    {"SpeedTreeLeaves", true},
    {"SpeedTreeFronds", true},
    {"OnlyStreamInTextures", true},
    {"LensFlares", true},
    {"FogVolumes", true},
    {"FloatingPointRenderTargets", true},
    {"Trilinear", true},
    {"OneFrameThreadLag", false},
    {"UpscaleScreenPercentage", true},
    {"EnableHighPolyChars", true},
}};

const std::array<ValueSettingChoices, 6>& CustomValueSettings() {
  // Built once, on the first call; the returned reference stays valid for later callers. Order
  // matters: putting "8" ahead of "16" would change the default MaxAnisotropy.
  static const std::array<ValueSettingChoices, 6> settings{{
      {"SkeletalMeshLODBias", {"0", "1"}},
      {"ParticleLODBias", {"0", "1", "2", "2147483647"}},
      {"DetailMode", {"2", "1", "0"}},
      {"ShadowFilterQualityBias", {"1", "0", "-1"}},
      {"MaxAnisotropy", {"16", "8", "4", "0"}},
      {"FoliageDrawRadiusMultiplier", {"1.000000", "0.500000", "0.000000"}},
  }};
  return settings;
}

CustomDetailSettings DefaultCustomDetailSettings() {
  CustomDetailSettings settings;
  for (const auto& toggle : kCustomToggles) settings.toggles.push_back({std::string(toggle.name), toggle.on});
  const auto& value_settings = CustomValueSettings();
  // Values are matched to settings by position alone, so both arrays must keep the same length and
  // order. front() needs at least one choice in every row; DetailMode, for example, starts at "2".
  for (std::size_t i = 0; i < value_settings.size(); ++i) {
    settings.values[i] = std::string(value_settings[i].choices.front());
  }
  return settings;
}

}  // namespace vantrel::run
