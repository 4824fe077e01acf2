/*
 * Holds the facts in plain fields that Init fills and the const methods read, so callers get a
 * stored copy and not a live query. Each field has a default, or is an empty string, which makes
 * the methods usable before Init, though they then describe no real device.
 */
#pragma once
// The build's and the device's facts, written at the head of every bug report.

#include <string>
#include <vector>

#include "engine/device.h"
#include "foundation/mono_singleton.h"

namespace game {

class GlobalSettingsManager : public MonoSingleton<GlobalSettingsManager> {
public:
    // Each fact as "name - value", in field order.
    std::vector<std::string> getInformationToBugReport() const;

    int VersionCode() const { return versionCode; }
    const std::string& VersionName() const { return versionName; }

protected:
    // Calls the base class's Init before it fills the fields; an override further down has to keep
    // that chain.
    void Init() override;

private:
    // Stays 1 when no build settings can be loaded; otherwise it holds the build's code plus the
    // offset added in Init.
    int versionCode = 1;
    std::string versionName = "1.0";
    std::string versionCompression = "NON DEFINED";
    std::string deviceModel;
    std::string deviceName;
    engine::DeviceType deviceType = engine::DeviceType::Unknown;
    int graphicsDeviceID = 0;
    std::string graphicsDeviceName;
    engine::GraphicsDeviceType graphicsDeviceType = engine::GraphicsDeviceType::Null;
    std::string graphicsDeviceVendor;
    int graphicsDeviceVendorID = 0;
    std::string graphicsDeviceVersion;
    int graphicsMemorySize = 0;
    bool graphicsMultiThreaded = false;
    int graphicsShaderLevel = 0;
    int maxTextureSize = 0;
    std::string operatingSystem;
    int processorCount = 0;
    int processorFrequency = 0;
    std::string processorType;
    bool supportsComputeShaders = false;
    bool supportsImageEffects = false;
    bool supportsInstancing = false;
    bool supportsRenderTextures = false;
    bool supportsShadows = false;
    int systemMemorySize = 0;
    std::string qualitySettingsName;
};

}  // namespace game
