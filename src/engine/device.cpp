/*
 * Turns device enum values into fixed names and holds the one device profile of the process, built
 * with its defaults at the first call of Current.
 */
#include "engine/device.h"

namespace engine {

const char* DeviceTypeName(DeviceType type) {
    switch (type) {
        case DeviceType::Unknown: return "Unknown";
        case DeviceType::Handheld: return "Handheld";
        case DeviceType::Console: return "Console";
        case DeviceType::Desktop: return "Desktop";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer, so
    // callers never get null.
    return "Unknown";
}

const char* GraphicsDeviceTypeName(GraphicsDeviceType type) {
    switch (type) {
        case GraphicsDeviceType::Null: return "Null";
        case GraphicsDeviceType::OpenGLES3: return "OpenGLES3";
        case GraphicsDeviceType::Vulkan: return "Vulkan";
        case GraphicsDeviceType::Metal: return "Metal";
        case GraphicsDeviceType::Direct3D11: return "Direct3D11";
        case GraphicsDeviceType::Direct3D12: return "Direct3D12";
        case GraphicsDeviceType::OpenGLCore: return "OpenGLCore";
    }
    return "Null";
}

DeviceProfile& Device::Current() {
    static DeviceProfile profile;
    return profile;
}

}  // namespace engine
