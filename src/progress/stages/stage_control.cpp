#include "progress/stages/stage_control.h"

#include "engine/transform.h"
#include "progress/stages/stage.h"

namespace game {

std::unique_ptr<engine::Component> StageControl::Clone() const {
    auto copy = std::make_unique<StageControl>(*this);
    copy->_logicHandler.reset();  // the copy takes the handler of its own object
    return copy;
}

}  // namespace game
