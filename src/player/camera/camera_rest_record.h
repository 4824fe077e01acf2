#pragma once
// What the camera rig's frame reads, written down entry by entry and kept bit for bit, so that two
// records are the same only when every value, object and transform in them is (-0 and +0 differ, a
// NaN equals itself). The manager and the main camera list what they read once (DescribeRest); the
// record's kind says what it keeps of a transform. Anything that moves the rig on its own, whatever
// else stays the same, refuses the rest. A check runs at every frame, so everything here is inline.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "engine/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace game {

class CameraRestRecord {
public:
    enum class Kind : std::uint8_t {
        // The pose version of each transform: the check made at every frame.
        Versions,
        // The same after each transform's world matrix is made, so that a later move of any of its
        // parents changes its version too: the record a rest starts from.
        KeptVersions,
        // The local pose of each transform: what a frame may have written.
        Poses,
    };

    void Start(Kind kind) {
        _kind = kind;
        _size = 0;
        _refused = false;
    }
    // Something moves the rig whatever the rest of the record says.
    void Refuse() { _refused = true; }
    bool Refused() const { return _refused; }

    void Add(bool value) { Put(value ? 1u : 0u); }
    void Add(float value) { Put(Bits(value)); }
    void Add(std::uint64_t value) { Put(value); }
    void Add(engine::Vector3 v) {
        Put(Bits(v.x) | Bits(v.y) << 32);
        Put(Bits(v.z));
    }
    // An object by its number, which no later object takes again; none (or a destroyed one) is 0.
    void Add(const engine::Object* object) { AddNumber(object ? object->instanceId() : 0); }
    template <typename T> void Add(const engine::Ref<T>& ref) {
        const auto* life = ref.life().get();
        AddNumber(life && life->alive ? life->id : 0);
    }
    // A scene object: its number and what the kind keeps of its transform.
    void AddObject(const engine::Ref<engine::GameObject>& object) {
        Add(object);
        const engine::GameObject* go = object.get();
        Add(go ? go->transform() : nullptr);
    }
    // What the kind keeps of the transform; none adds a 0.
    void Add(const engine::Transform* transform) {
        if (transform && _kind == Kind::Versions) Put(transform->poseVersion());
        else AddOther(transform);
    }

    // Never equal when either has refused the rest or run out of room.
    friend bool operator==(const CameraRestRecord& a, const CameraRestRecord& b);

private:
    // Room for everything the manager and the main camera list, with space to spare; a power of two,
    // so that a record that runs past it wraps around instead of writing outside, and equals nothing.
    static constexpr std::size_t Capacity = 128;
    static_assert(std::has_single_bit(Capacity));

    static std::uint64_t Bits(float value) { return std::bit_cast<std::uint32_t>(value); }
    void Put(std::uint64_t word) { _words[_size++ & (Capacity - 1)] = word; }
    void AddNumber(std::int64_t number) { Add(static_cast<std::uint64_t>(number)); }
    // The rest of Add(transform): the check at each frame only takes versions.
    void AddOther(const engine::Transform* transform);

    Kind _kind = Kind::Versions;
    bool _refused = false;
    std::size_t _size = 0;
    std::array<std::uint64_t, Capacity> _words{};
};

}  // namespace game
