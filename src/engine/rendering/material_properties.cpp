/*
 * Stores shader values in a flat list with one entry per id, searched from the front. Setters get
 * their entry from Slot and overwrite both value and texture, so nothing of an earlier kind
 * remains; getters use Find and check the kind.
 */
#include "engine/rendering/material_properties.h"

#include "engine/rendering/texture.h"

namespace engine {

const MaterialProperties::Entry* MaterialProperties::Find(int id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

// The reference is good only until the next new id, since push_back may move the entries.
MaterialProperties::Entry& MaterialProperties::Slot(int id, Kind kind) {
    for (Entry& e : entries_) {
        if (e.id == id) {
            e.kind = kind;
            return e;
        }
    }
    entries_.push_back(Entry{id, kind, Vector4::Zero(), nullptr});
    return entries_.back();
}

void MaterialProperties::SetFloat(int id, float value) {
    Entry& e = Slot(id, Kind::Float);
    e.value = {value, 0.0f, 0.0f, 0.0f};
    e.texture.reset();
}

void MaterialProperties::SetVector(int id, Vector4 value) {
    Entry& e = Slot(id, Kind::Vector);
    e.value = value;
    e.texture.reset();
}

void MaterialProperties::SetTexture(int id, std::shared_ptr<Texture> texture) {
    Entry& e = Slot(id, Kind::Texture);
    e.value = Vector4::Zero();
    // A null texture still leaves an entry, so Has returns true for the id.
    e.texture = std::move(texture);
}

float MaterialProperties::GetFloat(int id) const {
    const Entry* e = Find(id);
    // Floats and vectors read as each other: the vector (2, 3, 4, 1) gives the float 2, and the
    // float 2 gives the vector (2, 0, 0, 0).
    return e && e->kind != Kind::Texture ? e->value.x : 0.0f;
}

Vector4 MaterialProperties::GetVector(int id) const {
    const Entry* e = Find(id);
    return e && e->kind != Kind::Texture ? e->value : Vector4::Zero();
}

Color MaterialProperties::GetColor(int id) const {
    const Vector4 v = GetVector(id);
    return {v.x, v.y, v.z, v.w};
}

std::shared_ptr<Texture> MaterialProperties::GetTexture(int id) const {
    const Entry* e = Find(id);
    return e && e->kind == Kind::Texture ? e->texture : nullptr;
}

}  // namespace engine
