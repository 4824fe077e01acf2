#pragma once
// A designer's note on a scene object; no run-time behaviour.

#include <memory>
#include <string>
#include <utility>

#include "engine/component.h"

namespace game {

class InspectorNote : public engine::Behaviour {
public:
    const std::string& Note() const { return _note; }
    void SetNote(std::string note) { _note = std::move(note); }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<InspectorNote>(*this); }

private:
    std::string _note;
};

}  // namespace game
