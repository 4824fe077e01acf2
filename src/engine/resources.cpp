/*
 * Looks for an asset by path in three steps: the registered assets, the cache of texts read
 * earlier, and, when the requested type allows text, files under the resource folder. One static
 * store holds both maps, the folder and the names of unloaded assets. Only file reads fill the
 * cache, so unloading or changing the folder leaves registrations in place.
 */
#include "engine/resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/file_system.h"
#include "engine/log.h"

namespace engine {

namespace {
struct Store {
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> registered;
    std::unordered_map<std::string, std::shared_ptr<DataAsset>> cache;
    std::vector<std::string> unloaded;
    std::filesystem::path folder;
};
Store& S() {
    static Store s;
    return s;
}

std::shared_ptr<DataAsset> ReadText(std::string_view path) {
    const auto& root = S().folder;
    if (root.empty()) return nullptr;
    // Tried in this order, and the first file found wins: an EN.xml hides an EN.txt beside it.
    static const char* const kExtensions[] = {".xml", ".txt", ".json", ".bytes", ""};
    for (const char* ext : kExtensions) {
        auto full = FileSystem::SafeJoin(root, std::string(path) + ext);
        // A refused path ends the whole search with an error, while a missing file only moves on
        // to the next extension.
        if (!full) {
            Log::Error("Resources: refused path '" + std::string(path) + "'");
            return nullptr;
        }
        std::error_code ec;
        // With the error_code overload, a file system error counts as not found instead of
        // throwing.
        if (!std::filesystem::is_regular_file(*full, ec)) continue;
        std::ifstream in(*full, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        const std::string name = std::filesystem::path(std::string(path)).filename().string();
        return std::make_shared<TextAsset>(name, ss.str());
    }
    return nullptr;
}
}  // namespace

void Resources::Register(std::string path, std::shared_ptr<DataAsset> asset) { S().registered[std::move(path)] = std::move(asset); }

std::shared_ptr<DataAsset> Resources::LoadAny(std::string_view path, bool allowText) {
    const std::string key(path);
    if (auto it = S().registered.find(key); it != S().registered.end()) return it->second;
    if (auto it = S().cache.find(key); it != S().cache.end()) return it->second;
    if (!allowText) return nullptr;
    auto asset = ReadText(path);
    // A failed read is not cached, so the next load of that path looks on disk again.
    if (asset) S().cache[key] = asset;
    return asset;
}

void Resources::UnloadAsset(const std::shared_ptr<DataAsset>& asset) {
    if (!asset) return;
    // Compares pointers, so the asset goes from each path it was cached under. Its name is
    // recorded below even if it was never cached.
    std::erase_if(S().cache, [&](const auto& kv) { return kv.second == asset; });
    S().unloaded.push_back(asset->name());
}

const std::vector<std::string>& Resources::unloadedNames() { return S().unloaded; }

void Resources::SetResourceFolder(std::filesystem::path folder) {
    S().folder = std::move(folder);
    // Cached texts came from the previous folder and would otherwise still answer for the same
    // paths.
    S().cache.clear();
}

const std::filesystem::path& Resources::resourceFolder() { return S().folder; }

// The resource folder stays set.
void Resources::Clear() {
    S().registered.clear();
    S().cache.clear();
    S().unloaded.clear();
}

}  // namespace engine
