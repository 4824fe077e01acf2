#pragma once
// Base of the designers' data assets: shared through shared_ptr, compared by identity, outliving scenes.

#include <memory>
#include <string>

#include "engine/object.h"

namespace engine {

class DataAsset : public Object {
public:
    DataAsset() = default;
    explicit DataAsset(std::string name) : Object(std::move(name)) {}
};

template <typename T, typename... Args>
std::shared_ptr<T> MakeAsset(std::string name, Args&&... args) {
    auto asset = std::make_shared<T>(std::forward<Args>(args)...);
    asset->SetName(std::move(name));
    return asset;
}

}  // namespace engine
