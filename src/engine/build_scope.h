#pragma once
// The one wake rule. Components attached while a build scope is open wake once the outermost scope
// ends, so that a builder can make an object and its children and fill in their fields first: Awake,
// then OnEnable, in execution order, then attach order. A scene load opens one around its builder;
// tests and benchmarks open one the same way around the objects they build.
//
//   {
//       engine::BuildScope scope;
//       auto* h = engine::GameObject::Create("Handler")->AddComponent<game::GraphicalLogicHandler>();
//       h->SetCompID(id);
//   }  // h wakes here, with its identifier set
//
// Outside any scope, an attach (or the activation of an object whose components never woke) is a
// build of its own: the component wakes inside that call. A component whose object is inactive when
// its scope ends wakes when the object is next activated, by the same rule.

namespace engine {

class Runtime;
class Scene;

class BuildScope {
public:
    // Objects made inside go where they would go without the scope.
    BuildScope();
    // Objects made inside go to target (at its root, unless given a parent).
    explicit BuildScope(Scene& target);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    Runtime& runtime_;
    Scene* previousTarget_;
};

// Runs build inside a scope of its own and returns what build returns, woken with what build set:
//   auto* dial = engine::Built([&] { auto* d = MakeDial(); d->SetEndAngle(90.0f); return d; });
template <typename F> auto Built(F&& build) {
    BuildScope scope;
    return build();
}

}  // namespace engine
