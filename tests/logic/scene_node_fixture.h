#pragma once
// Scene objects registered under identifiers, and a one-node graph started by the signal "go" whose
// outputs lead to the probes "O1" and "O2".

#include <initializer_list>
#include <map>
#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/transform.h"
#include "foundation/identifiable_component.h"
#include "logic/list_for_logic_node.h"
#include "logic/verifiers/custom_signal_event_verifier.h"
#include "support/logic_fixture.h"

namespace logic_test {

class SceneNodeFixture : public LogicFixture {
protected:
    // An object registered under an identifier named like the object.
    engine::GameObject* Identified(const std::string& name, engine::Transform* parent = nullptr) {
        engine::BuildScope scope;
        engine::GameObject* go = parent ? engine::GameObject::Create(name, parent) : engine::GameObject::Create(name);
        go->AddComponent<game::IdentifiableComponent>()->SetCompID(ID(name));
        return go;
    }
    // The one identifier asset of a name.
    std::shared_ptr<game::ObjectID> ID(const std::string& name) {
        auto& id = ids[name];
        if (!id) id = MakeID(name + "_0");
        return id;
    }
    std::shared_ptr<game::ObjectIDListForLogicNode> IDs(std::initializer_list<std::string> names) {
        auto list = std::make_shared<game::ObjectIDListForLogicNode>();
        for (const std::string& n : names) list->List().push_back(n.empty() ? nullptr : ID(n));
        list->SetCount(static_cast<int>(list->List().size()));
        return list;
    }

    // Wires node between the "go" verifier and the output probes.
    template <typename T> std::shared_ptr<T> Wire(std::shared_ptr<T> node) {
        auto verifier = AddVerifier<game::CustomSignalEventVerifier>();
        verifier->SetCustomSignal("go");
        Connect(verifier, node);
        if (node->SlotOut1()) Connect(node, Probe("O1"));
        if (node->SlotOut2()) Connect(node, Probe("O2"), game::NodeSlotEnum::S2);
        return node;
    }
    template <typename T> std::shared_ptr<T> Node() { return Wire(Add<T>()); }

    void Go() { Signal("go"); }

    std::map<std::string, std::shared_ptr<game::ObjectID>> ids;
};

}  // namespace logic_test
