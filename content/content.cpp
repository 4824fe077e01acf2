#include "content/content.h"

#include "engine/objects.h"
#include "engine/scene.h"

namespace content {

void RegisterAll(engine::Runtime&) {
    engine::SceneManager::RegisterScene("Empty", [](engine::Scene&) { engine::GameObject::Create("Main Camera"); });
}

const char* FirstScene() { return "Empty"; }

}  // namespace content
