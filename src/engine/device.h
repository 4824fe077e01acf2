/*
 * Describes the running device as plain data behind a single access point. Device::Current returns
 * a mutable reference to one shared DeviceProfile, so a change made through it is seen by every
 * later reader. Nothing is queried from the system here: until something is assigned, readers get
 * the defaults below.
 */
#pragma once
// Facts about the device the game runs on. The app and the tests set them; the game only reads them.

#include <string>

namespace engine {

enum class RuntimePlatform {
    Android,
    IPhonePlayer,
    WindowsPlayer,
    OSXPlayer,
    LinuxPlayer,
    WindowsEditor,
    OSXEditor,
    LinuxEditor,
    WebGLPlayer,
    Switch,
};

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Chinese stands beside separate simplified and traditional values, so a test for Chinese alone
// misses the other two.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

enum class DeviceType { Unknown, Handheld, Console, Desktop };

enum class GraphicsDeviceType { Null, OpenGLES3, Vulkan, Metal, Direct3D11, Direct3D12, OpenGLCore };

// Both functions return string literals, which the caller must not free.
const char* DeviceTypeName(DeviceType type);
const char* GraphicsDeviceTypeName(GraphicsDeviceType type);

// The defaults together describe a landscape Android handheld. No field is derived from another:
// switching platform to a desktop leaves deviceType, operatingSystem and the graphics fields as
// they were, and swapping width and height leaves orientation alone, so related fields must be set
// together.
struct DeviceProfile {
    int screenWidth = 1920;
    int screenHeight = 1080;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage systemLanguage = SystemLanguage::English;

    std::string deviceModel = "Headless Phone";
    std::string deviceName = "headless";
    DeviceType deviceType = DeviceType::Handheld;
    std::string operatingSystem = "Android OS 13 / API-33";

    int systemMemorySize = 4096;    // MB
    int graphicsMemorySize = 1024;  // MB
    int graphicsShaderLevel = 50;
    int graphicsDeviceID = 0;
    std::string graphicsDeviceName = "Headless GPU";
    GraphicsDeviceType graphicsDeviceType = GraphicsDeviceType::OpenGLES3;
    std::string graphicsDeviceVendor = "Headless";
    int graphicsDeviceVendorID = 0;
    std::string graphicsDeviceVersion = "OpenGL ES 3.2";
    bool graphicsMultiThreaded = false;
    int maxTextureSize = 8192;

    int processorCount = 8;
    int processorFrequency = 2000;  // MHz
    std::string processorType = "ARM64";

    bool supportsComputeShaders = true;
    bool supportsImageEffects = true;
    bool supportsInstancing = true;
    bool supportsRenderTextures = true;
    bool supportsArgb32RenderTextures = true;
    bool supportsShadows = true;
};

// The profile lasts for the whole process, so a test's changes carry over into the next test
// unless it assigns a fresh DeviceProfile{}, which brings the defaults back.
class Device {
public:
    // The profile of the running device; tests assign to it to describe another device.
    static DeviceProfile& Current();
};

}  // namespace engine
