/*
 * Copies the facts of the build and the device into fields once, at initialisation, and turns
 * those fields into text lines on request. Init does the copying, and getInformationToBugReport
 * reads nothing but the fields, so a report shows the state at start-up and, before Init, the
 * defaults of the header. A new fact therefore needs a field, a copy in Init and a line in the
 * list.
 */
#include "services/reports/global_settings_manager.h"

#include "engine/rendering/quality_settings.h"
#include "foundation/global_build_settings.h"

namespace game {

namespace {

std::string Line(const char* name, const std::string& value) { return std::string(name) + " - " + value; }
// Both this and the bool form end in the string form, so the separator is set in one place:
// "processorCount" with 8 gives "processorCount - 8".
std::string Line(const char* name, int value) { return Line(name, std::to_string(value)); }
// A bare character pointer as value would land here and print "True", because pointer to bool is
// preferred over building a std::string. Text must be passed as std::string, as the enum names
// below are.
std::string Line(const char* name, bool value) { return Line(name, std::string(value ? "True" : "False")); }

}  // namespace

void GlobalSettingsManager::Init() {
    MonoSingleton::Init();
    // Without build settings the defaults 1 and "1.0" stay in place and the rest is still filled.
    if (const auto settings = GlobalBuildSettings::LoadCurrent()) {
        // The reported code is the build's own code moved up by a fixed offset: 12 becomes
        // 6000012.
        versionCode = settings->versionCode + 6000000;
        versionName = settings->buildCode;
    }
    versionCompression = "ASTC";
    const engine::DeviceProfile& d = engine::Device::Current();
    deviceModel = d.deviceModel;
    deviceName = d.deviceName;
    deviceType = d.deviceType;
    graphicsDeviceID = d.graphicsDeviceID;
    graphicsDeviceName = d.graphicsDeviceName;
    graphicsDeviceType = d.graphicsDeviceType;
    graphicsDeviceVendor = d.graphicsDeviceVendor;
    graphicsDeviceVendorID = d.graphicsDeviceVendorID;
    graphicsDeviceVersion = d.graphicsDeviceVersion;
    graphicsMemorySize = d.graphicsMemorySize;
    graphicsMultiThreaded = d.graphicsMultiThreaded;
    graphicsShaderLevel = d.graphicsShaderLevel;
    maxTextureSize = d.maxTextureSize;
    operatingSystem = d.operatingSystem;
    processorCount = d.processorCount;
    processorFrequency = d.processorFrequency;
    processorType = d.processorType;
    supportsComputeShaders = d.supportsComputeShaders;
    supportsImageEffects = d.supportsImageEffects;
    supportsInstancing = d.supportsInstancing;
    supportsRenderTextures = d.supportsRenderTextures;
    supportsShadows = d.supportsShadows;
    systemMemorySize = d.systemMemorySize;
    // Taken once like the rest, so a quality level changed later does not show in the reports.
    qualitySettingsName = engine::QualitySettings::currentLevelName();
}

std::vector<std::string> GlobalSettingsManager::getInformationToBugReport() const {
    return {
        Line("versionCode", versionCode),
        Line("versionName", versionName),
        Line("versionCompression", versionCompression),
        Line("deviceModel", deviceModel),
        Line("deviceName", deviceName),
        Line("deviceType", std::string(engine::DeviceTypeName(deviceType))),
        Line("graphicsDeviceID", graphicsDeviceID),
        Line("graphicsDeviceName", graphicsDeviceName),
        Line("graphicsDeviceType", std::string(engine::GraphicsDeviceTypeName(graphicsDeviceType))),
        Line("graphicsDeviceVendor", graphicsDeviceVendor),
        Line("graphicsDeviceVendorID", graphicsDeviceVendorID),
        Line("graphicsDeviceVersion", graphicsDeviceVersion),
        Line("graphicsMemorySize", graphicsMemorySize),
        Line("graphicsMultiThreaded", graphicsMultiThreaded),
        Line("graphicsShaderLevel", graphicsShaderLevel),
        Line("maxTextureSize", maxTextureSize),
        Line("operatingSystem", operatingSystem),
        Line("processorCount", processorCount),
        Line("processorFrequency", processorFrequency),
        Line("processorType", processorType),
        Line("supportsComputeShaders", supportsComputeShaders),
        Line("supportsImageEffects", supportsImageEffects),
        Line("supportsInstancing", supportsInstancing),
        Line("supportsRenderTextures", supportsRenderTextures),
        Line("supportsShadows", supportsShadows),
        Line("systemMemorySize", systemMemorySize),
        Line("qualitySettingsName", qualitySettingsName),
    };
}

}  // namespace game
