#pragma once
// Layer names (0..31) and masks built from them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    // The layer's index, -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    // Sets the name of a layer (project settings; layers 0, 1, 2, 4 and 5 come named).
    static void SetLayerName(int layer, std::string name);
    static void ResetNames();
};

}  // namespace engine
