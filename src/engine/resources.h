#pragma once
// Assets loaded by path. Content code registers data assets; text assets are also read from files
// under the resource folder ("Languages/EN" finds "Languages/EN.xml" or "Languages/EN.txt").

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data_asset.h"

namespace engine {

class TextAsset : public DataAsset {
public:
    TextAsset() = default;
    TextAsset(std::string name, std::string text) : DataAsset(std::move(name)), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class Resources {
public:
    // Registers an asset under a path such as "GlobalBuildSettings/CurrentGlobalBuildSettings".
    static void Register(std::string path, std::shared_ptr<DataAsset> asset);

    // The asset at path when it is of type T, else null. Text assets not registered are read from the
    // resource folder; a path that would leave that folder is refused.
    template <typename T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(LoadAny(path, IsTextType<T>()));
    }

    // Drops the asset from the cache (registered assets stay) and records the unload.
    static void UnloadAsset(const std::shared_ptr<DataAsset>& asset);
    static const std::vector<std::string>& unloadedNames();

    static void SetResourceFolder(std::filesystem::path folder);
    static const std::filesystem::path& resourceFolder();
    // Forgets every registered and cached asset (tests).
    static void Clear();

private:
    template <typename T> static constexpr bool IsTextType() { return std::is_base_of_v<T, TextAsset>; }
    static std::shared_ptr<DataAsset> LoadAny(std::string_view path, bool allowText);
};

}  // namespace engine
