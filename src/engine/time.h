#pragma once
// Frame time of the current runtime.

namespace engine {

class Time {
public:
    // Scaled frame time; inside a physics step, the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // Scaled seconds since start, and since the active scene was loaded.
    static float time();
    static float timeSinceLevelLoad();
    static float unscaledTime();
    // Seconds since start, in real time (the sum of the frame times the outer loop passed in).
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static bool inFixedTimeStep();
};

}  // namespace engine
