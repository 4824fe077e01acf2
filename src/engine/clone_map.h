#pragma once
// What Instantiate copied: each object of the template and its copy. A copied component that refers
// to another object of the same template points its reference at that object's copy.

#include <unordered_map>

#include "engine/object.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object* original, Object* copy) { copies_[original] = copy; }
    // The copy of original, or null when original lies outside the template.
    Object* Find(const Object* original) const {
        const auto it = copies_.find(original);
        return it == copies_.end() ? nullptr : it->second;
    }
    // Points ref at the copy of its target when the target was copied too; leaves it otherwise.
    template <typename T> void Remap(Ref<T>& ref) const {
        T* target = ref.get();
        if (!target) return;
        const Object* original = dynamic_cast<const Object*>(target);
        if (Object* copy = Find(original))
            if (T* typed = dynamic_cast<T*>(copy)) ref = Ref<T>(typed);
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
