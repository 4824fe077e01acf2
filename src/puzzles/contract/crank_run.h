#pragma once
// The lock of a crank-driven puzzle. A pull of the crank starts a run that locks the puzzle before
// anything moves: the player's drag ends at once (which releases every held piece through its release
// path), the colliders of the movable parts go off so that nothing can be grabbed, and the running
// flag is set, so the crank's repeated trigger calls of one pull start nothing. The end of the run
// releases the lock, except that a solved puzzle keeps its colliders off (and, for some puzzles, the
// running flag set). The motion itself is RunTimed (timed_run.h).

#include <vector>

#include "engine/object.h"
#include "engine/physics/collider.h"

namespace game {

class CrankRunLock {
public:
    using Colliders = std::vector<engine::Ref<engine::Collider>>;
    enum class WhenSolved { KeepRunning, StopRunning };

    bool IsRunning() const { return _running; }

    // Ends every drag, switches the colliders off (missing ones skipped) and sets the running flag.
    void Lock(const Colliders& colliders);
    // Unsolved: the colliders on again and the flag cleared; solved: the colliders stay off and the
    // flag as `whenSolved` says.
    void Release(const Colliders& colliders, bool solved, WhenSolved whenSolved);

    static void SetEnabled(const Colliders& colliders, bool enabled);

private:
    bool _running = false;
};

}  // namespace game
