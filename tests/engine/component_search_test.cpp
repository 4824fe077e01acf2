// Searches by type answer exactly as a walk of every loaded scene in hierarchy order does, through
// every kind of change the hierarchy goes through after the first search.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"

namespace {

// An interface beside the component base, so that the searched part lies away from the component's start.
struct Labelled {
    virtual ~Labelled() = default;
    std::string label;
};
struct Base : engine::Script {};
// One component that must turn up in searches for Base, Derived and Labelled alike, each time at
// the address of the part asked for.
struct Derived : Base, Labelled {};
struct Other : engine::Behaviour {};
// Attached by Instantiate, whose copies come without their type.
struct Copied : Derived {
    // Copies the whole component, label included. One sits on b1 below b, the subtree that a later
    // change instantiates.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Copied>(*this); }
};

// The walk the searches must match: every object in hierarchy order, each of its components cast.
template <typename T> std::vector<T*> Walk(bool includeInactive) {
    // Built anew on each call and keeps nothing between calls, so no earlier change to the
    // hierarchy can leave it out of date.
    std::vector<T*> out;
    engine::Runtime::Current().ForEachObject(
        [&](engine::GameObject* go) {
            // An object can add several entries, in the order of its components: a1 holds a
            // Derived and a Base, and a walk for Base lists both.
            for (const auto& c : go->components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

template <typename T> void ExpectSameAsWalk(const std::string& where) {
    for (bool includeInactive : {false, true}) {
        SCOPED_TRACE(where + (includeInactive ? " (inactive included)" : ""));
        const std::vector<T*> walked = Walk<T>(includeInactive);
        // Compares pointers in order, so a missing, doubled, stale or misplaced entry fails alike.
        EXPECT_EQ(engine::FindObjectsOfType<T>(includeInactive), walked);
        EXPECT_EQ(engine::FindObjectOfType<T>(includeInactive), walked.empty() ? nullptr : walked.front());
    }
}

void ExpectAllSameAsWalk(const std::string& where) {
    ExpectSameAsWalk<Base>(where);
    ExpectSameAsWalk<Derived>(where);
    ExpectSameAsWalk<Labelled>(where);
    ExpectSameAsWalk<Other>(where);
    ExpectSameAsWalk<engine::Behaviour>(where);
    ExpectSameAsWalk<engine::Transform>(where);
}

// A component's own search from inside its destroy, while its subtree is half torn down.
struct SearchesOnDestroy : Base {
    std::function<void()> onDestroy;
    void OnDestroy() override {
        // Calling an empty std::function throws, so a component without a callback has to be
        // skipped.
        if (onDestroy) onDestroy();
    }
};

// Looks objects up by walking the hierarchy, not by a type search, so it does not lean on what is
// being tested. Inactive objects count, since b starts out inactive and has to be found to be
// woken. Gives null when no object has the name; the callers use the result unchecked.
engine::GameObject* Find(const char* name) {
    engine::GameObject* found = nullptr;
    engine::Runtime::Current().ForEachObject(
        [&](engine::GameObject* go) {
            if (go->name() != name) return true;
            found = go;
            // False ends the walk at the first match, where true goes on to the next object.
            return false;
        },
        true);
    return found;
}

class ComponentSearch : public ::testing::Test {
protected:
    void SetUp() override {
        // Registering only stores the builder; it runs when the test loads the scene. The search
        // inside it therefore sees hall before lamp and stair exist.
        engine::SceneManager::RegisterScene("Room", [](engine::Scene&) {
            auto* hall = engine::GameObject::Create("hall");
            hall->AddComponent<Derived>()->label = "hall";
            // Searched while the scene is still being built.
            ExpectAllSameAsWalk("inside a build");
            auto* lamp = engine::GameObject::Create("lamp", hall->transform());
            lamp->AddComponent<Other>();
            lamp->AddComponent<Base>();
            engine::GameObject::Create("stair")->AddComponent<Base>();
        });
        engine::SceneManager::RegisterScene("Cellar", [](engine::Scene&) {
            engine::GameObject::Create("barrel")->AddComponent<Derived>()->label = "barrel";
        });
        // Before the first search: three roots, nested children, an inactive branch.
        auto* a = engine::GameObject::Create("a");
        a->AddComponent<Base>();
        auto* a1 = engine::GameObject::Create("a1", a->transform());
        a1->AddComponent<Derived>();
        a1->AddComponent<Other>();
        a1->AddComponent<Base>();
        auto* a2 = engine::GameObject::Create("a2", a->transform());
        a2->AddComponent<Derived>();
        engine::GameObject::Create("a1x", a1->transform())->AddComponent<Base>();
        auto* b = engine::GameObject::Create("b");
        b->AddComponent<Other>();
        engine::GameObject::Create("b1", b->transform())->AddComponent<Copied>();
        // Switched off after b1 is attached, so the whole branch drops out unless inactive objects
        // are included.
        b->SetActive(false);
        engine::GameObject::Create("c")->AddComponent<Derived>();
        rt.Step(0.02f);
    }
    engine::Runtime rt;
};

TEST_F(ComponentSearch, AnswersAsTheHierarchyWalkThroughEveryChange) {
    struct Change {
        const char* what;
        std::function<void(engine::Runtime&)> apply;
    };
    // Each change works on what the ones before it left, so their order matters: a1 is moved under
    // c, and destroying c later takes a1 along, while a1x has become a root by then and stays.
    const std::vector<Change> changes = {
        {"first search", [](engine::Runtime&) {}},
        {"components added after it", [](engine::Runtime&) {
             Find("a2")->AddComponent<Base>();
             engine::GameObject::Create("d")->AddComponent<Derived>();
             // Goes in as the last child of a, which puts it in the middle of the hierarchy order,
             // ahead of b and c, and not at its end.
             engine::GameObject::Create("a0", Find("a")->transform())->AddComponent<Other>();
         }},
        {"a child moved first", [](engine::Runtime&) { Find("a2")->transform()->SetAsFirstSibling(); }},
        {"a root moved first", [](engine::Runtime&) { Find("c")->transform()->SetSiblingIndex(0); }},
        {"a subtree moved under another root", [](engine::Runtime&) { Find("a1")->transform()->SetParent(Find("c")->transform()); }},
        {"a child made a root", [](engine::Runtime&) { Find("a1x")->transform()->SetParent(nullptr); }},
        {"an inactive branch woken, an active one put out", [](engine::Runtime&) {
             // Both changes come before one search, so that search must gain b's branch and lose
             // a's together.
             Find("b")->SetActive(true);
             Find("a")->SetActive(false);
         }},
        {"a component destroyed at the end of the frame, before it", [](engine::Runtime&) {
             // Only marks the component for the end of the frame. The search is compared now, and
             // again after the step in the next change.
             engine::Destroy(Find("a1")->GetComponent<Derived>());
         }},
        {"... and after it", [](engine::Runtime& rt) { rt.Step(0.02f); }},
        {"a component destroyed at once", [](engine::Runtime&) { engine::DestroyImmediate(Find("b")->GetComponent<Other>()); }},
        {"a root with children destroyed at once, leaving a gap", [](engine::Runtime&) { engine::DestroyImmediate(Find("c")); }},
        {"a copy made of a subtree", [](engine::Runtime&) { engine::Instantiate(*Find("b"), Find("d")->transform()); }},
        {"an object kept across loads", [](engine::Runtime&) { engine::SceneManager::MakePersistent(Find("d")); }},
        {"a scene loaded alone", [](engine::Runtime& rt) { rt.LoadSceneNow("Room"); }},
        {"a second scene loaded beside it", [](engine::Runtime& rt) { rt.LoadSceneNow("Cellar", engine::LoadSceneMode::Additive); }},
        {"an object destroyed that searches in its destroy", [](engine::Runtime&) {
             // The new child's callback runs while its parent stair is being destroyed, so the
             // searches in it meet a hierarchy in the middle of a change. They must agree with a
             // walk made at that same moment.
             auto* stair = Find("stair");
             auto* step = engine::GameObject::Create("step", stair->transform());
             step->AddComponent<SearchesOnDestroy>()->onDestroy = [] { ExpectAllSameAsWalk("inside a destroy"); };
             engine::DestroyImmediate(stair);
         }},
    };
    for (const Change& change : changes) {
        change.apply(rt);
        // The first change does nothing, so this first round searches the tree as SetUp left it;
        // later rounds show whether searches follow changes made after one has already run.
        ExpectAllSameAsWalk(change.what);
    }
}

TEST_F(ComponentSearch, FindsThePartOfTheSearchedType) {
    // In hierarchy order a1 comes before a2, b1 and c, the other holders of a Labelled part, so
    // its component is the first match.
    auto* labelled = engine::FindObjectOfType<Labelled>();
    ASSERT_NE(labelled, nullptr);
    // The cast moves the pointer from the start of the Derived to its Labelled part, which is the
    // address the search must give. Writing the label through one pointer and reading it through
    // the other then shows that both reach the same object.
    EXPECT_EQ(labelled, static_cast<Labelled*>(Find("a1")->GetComponent<Derived>()));
    labelled->label = "seen";
    EXPECT_EQ(Find("a1")->GetComponent<Derived>()->label, "seen");
}

}  // namespace
