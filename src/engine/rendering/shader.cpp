/*
 * Backs the static half of Shader with two function-local statics: a table that turns property
 * names into numbers, and the global keywords, values and level of detail limit. A name goes
 * through PropertyToID first, and the id it gives is the key for the global setters and getters.
 * Because the two are separate, resetting the global state leaves the ids alone.
 */
#include "engine/rendering/shader.h"

#include <algorithm>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/rendering/material_properties.h"

namespace engine {

namespace {

// is_transparent, together with std::equal_to<>, lets find take a string_view without building a
// std::string for each lookup.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct PropertyIds {
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> byName;
    std::vector<std::string> names{std::string()};  // index 0 is no property
};

PropertyIds& Ids() {
    static PropertyIds ids;
    return ids;
}

struct Globals {
    std::vector<std::string> keywords;
    MaterialProperties values;
    int maximumLOD = Shader::UnlimitedLOD;
};

Globals& GlobalState() {
    static Globals globals;
    return globals;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    PropertyIds& ids = Ids();
    auto it = ids.byName.find(name);
    if (it != ids.byName.end()) return it->second;
    // The id is the position the name is about to take in names, so the size must be read before
    // the append. Slot 0 is already filled, so the first name gets 1 and the second 2.
    const int id = static_cast<int>(ids.names.size());
    ids.names.emplace_back(name);
    ids.byName.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    const PropertyIds& ids = Ids();
    // The returned reference points into a vector that grows, so it holds only until PropertyToID
    // meets a new name.
    if (id <= 0 || id >= static_cast<int>(ids.names.size())) return ids.names[0];
    return ids.names[static_cast<std::size_t>(id)];
}

void Shader::EnableKeyword(std::string_view keyword) {
    auto& keywords = GlobalState().keywords;
    // A keyword is stored once, so a single DisableKeyword undoes several EnableKeyword calls.
    if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) keywords.emplace_back(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    auto& keywords = GlobalState().keywords;
    std::erase_if(keywords, [&](const std::string& k) { return k == keyword; });
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    const auto& keywords = GlobalState().keywords;
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

void Shader::SetGlobalFloat(int id, float value) { GlobalState().values.SetFloat(id, value); }
float Shader::GetGlobalFloat(int id) { return GlobalState().values.GetFloat(id); }
void Shader::SetGlobalVector(int id, Vector4 value) { GlobalState().values.SetVector(id, value); }
Vector4 Shader::GetGlobalVector(int id) { return GlobalState().values.GetVector(id); }
void Shader::SetGlobalColor(int id, Color value) { GlobalState().values.SetColor(id, value); }
Color Shader::GetGlobalColor(int id) { return GlobalState().values.GetColor(id); }
void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> texture) {
    GlobalState().values.SetTexture(id, std::move(texture));
}
std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) { return GlobalState().values.GetTexture(id); }

int Shader::globalMaximumLOD() { return GlobalState().maximumLOD; }
void Shader::SetGlobalMaximumLOD(int lod) { GlobalState().maximumLOD = lod; }

// Assigning a fresh Globals restores the default of each field, including fields added to the
// struct later.
void Shader::ResetGlobalState() { GlobalState() = Globals{}; }

}  // namespace engine
