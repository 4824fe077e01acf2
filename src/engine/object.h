#pragma once
// Base of everything the engine owns or shares: scene objects, components and data assets.
// Objects are referred to through Ref<T>, a weak handle that reads as null once the target is destroyed.
//
// Accessor style of the whole engine:
// - a property (read without arguments and without effects, events to subscribe to included) is a
//   camelCase noun: name(), transform(), enabled(), Time::deltaTime(), Log::messages();
//   its setter is SetName(value);
// - a yes/no question is IsX() or HasX(); everything that takes arguments or does work is a
//   PascalCase verb: GetComponent<T>(), CompareTag(tag), Instantiate(original);
// - math value types keep PascalCase operations and constants: Vector3::Up(), Quaternion::Euler(e);
//   the getters of the engine's modules read as names of things: Runtime::Current(), Input::System().

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// What the handles to an object share with it: whether it is alive, and its number and name. They are
// kept here, in the block the handles hold anyway, so that the objects a frame walks stay small.
struct ObjectLife {
    ObjectLife(std::int64_t number, std::string objectName) : id(number), name(std::move(objectName)) {}
    bool alive = true;
    std::int64_t id;
    std::string name;
};
}  // namespace detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object with the same name: it has its own identity and life.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return life_->name; }
    void SetName(std::string name) { life_->name = std::move(name); }
    std::int64_t instanceId() const { return life_->id; }
    bool IsAlive() const { return life_->alive; }

    // The readable type name of the dynamic type, e.g. "game::StageManager".
    std::string typeName() const;

    const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }

protected:
    // Called by the engine when the object is destroyed: every Ref to it reads as null from now on.
    void MarkDestroyed() { life_->alive = false; }
    friend class Runtime;
    friend class GameObject;

private:
    std::shared_ptr<detail::ObjectLife> life_;
};

// Weak handle. T may be any class derived from Object, or an interface implemented by one.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) {
            if constexpr (std::is_base_of_v<Object, T>) {
                life_ = static_cast<const Object*>(p)->life();
            } else {
                const Object* o = dynamic_cast<const Object*>(p);
                if (o) life_ = o->life(); else ptr_ = nullptr;
            }
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.life()) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { ptr_ = nullptr; life_.reset(); }

    // True once the handle pointed at something that has since been destroyed.
    bool IsDestroyed() const { return life_ && !life_->alive; }

    const std::shared_ptr<detail::ObjectLife>& life() const { return life_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::ObjectLife> life_;
};

// Readable name of a type from its typeid, without the namespace when strip is true.
std::string DemangleTypeName(const char* mangled, bool stripNamespace = false);

}  // namespace engine
