#include "bench_spinner.h"

#include "engine/game_object.h"

namespace bench {

namespace {

struct Spinner : engine::Script {
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
    void FixedUpdate() override { angle += 1.0f; }
    void LateUpdate() override { angle += 1.0f; }
};

}  // namespace

engine::Script* AddSpinner(engine::GameObject& object) { return object.AddComponent<Spinner>(); }

}  // namespace bench
