#pragma once
// A value passed to or read from a reflected member: nothing, bool, int, float, double, text, 2D and 3D
// vector, colour or a data-asset reference.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/data_asset.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// In the order of the alternatives of Variant's storage.
enum class VariantKind { Nil, Bool, Int, Float, Double, String, Vector2, Vector3, Color, Asset };

const char* VariantKindName(VariantKind kind);

class Variant {
public:
    Variant() = default;
    Variant(bool v) : storage_(v) {}
    Variant(int v) : storage_(v) {}
    Variant(float v) : storage_(v) {}
    Variant(double v) : storage_(v) {}
    Variant(std::string v) : storage_(std::move(v)) {}
    Variant(const char* v) : storage_(std::string(v ? v : "")) {}
    Variant(Vector2 v) : storage_(v) {}
    Variant(Vector3 v) : storage_(v) {}
    Variant(Color v) : storage_(v) {}
    template <typename T, typename = std::enable_if_t<std::is_base_of_v<DataAsset, T>>>
    Variant(std::shared_ptr<T> asset) : storage_(std::shared_ptr<DataAsset>(std::move(asset))) {}

    VariantKind kind() const { return static_cast<VariantKind>(storage_.index()); }
    // Nothing, or a data-asset reference that holds no asset.
    bool IsEmpty() const {
        if (kind() == VariantKind::Nil) return true;
        const auto* asset = std::get_if<std::shared_ptr<DataAsset>>(&storage_);
        return asset && !*asset;
    }

    // The held value when it is of type T, else null. T is one of the alternatives above
    // (std::shared_ptr<DataAsset> for assets).
    template <typename T> const T* TryGet() const { return std::get_if<T>(&storage_); }

    friend bool operator==(const Variant& a, const Variant& b) { return a.storage_ == b.storage_; }

private:
    std::variant<std::monostate, bool, int, float, double, std::string, Vector2, Vector3, Color,
                 std::shared_ptr<DataAsset>>
        storage_;
};

}  // namespace engine
