#pragma once
// The catalogue entry and clip that catalogue maintenance last selected.

namespace game {

struct AudioManagerSelection {
    int AudioItemIndex = 0;
    int AudioSubItemIndex = 0;
};

}  // namespace game
