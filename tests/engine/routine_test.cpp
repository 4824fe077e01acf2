/*
 * Runs coroutines on a script and checks the exact frame in which each wait resumes. Host's
 * routines append lines to its log, often with the frame count, and LateUpdate adds "late", so one
 * vector shows both the frame and the order within it. A test starts routines, drives frames with
 * Runtime::Step and compares the log. The first step of a routine runs inside StartRoutine, before
 * any frame, so a wait begun there counts from frame 0. Many tests erase "late" first, because
 * only the routine lines matter to them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects.h"
#include "engine/time.h"

namespace {

struct Host : engine::Script {
    std::vector<std::string> log;

    // Takes n resumes to end. Frames(2) logs "frame 0" inside StartRoutine, "frame 1" on the first
    // resume and "done" on the second.
    engine::Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("frame " + std::to_string(engine::Time::frameCount()));
            co_await engine::WaitForNextFrame();
        }
        log.push_back("done");
    }
    engine::Routine Seconds(float s) {
        log.push_back("begin");
        co_await engine::WaitForSeconds(s);
        log.push_back("after " + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine Realtime(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        log.push_back("real " + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        log.push_back("eof " + std::to_string(engine::Time::frameCount()));
    }
    // Stopping takes effect at the next suspension, not in the middle of a step, which is why "b"
    // is still logged and "never" is not.
    engine::Routine StopsItself() {
        log.push_back("a");
        co_await engine::WaitForNextFrame();
        StopAllRoutines();
        log.push_back("b");  // the step finishes; the routine never resumes
        co_await engine::WaitForNextFrame();
        log.push_back("never");
    }
    engine::Routine Child() {
        co_await engine::WaitForNextFrame();
        log.push_back("child done");
    }
    engine::Routine Parent() {
        co_await Child();
        log.push_back("parent done");
    }
    engine::Routine Reused() {
        // The wait object lives outside the loop, so the same one is awaited three times and has
        // to measure its time anew at each await.
        engine::WaitForSeconds wait(0.1f);
        for (int i = 0; i < 3; ++i) {
            co_await wait;
            log.push_back("tick " + std::to_string(engine::Time::frameCount()));
        }
    }
    // The tag is taken by value because a coroutine outlives the call that made it: the frame
    // keeps its own copy, whereas a reference to the caller's temporary string would dangle after
    // the first suspension.
    engine::Routine After(std::string tag, float s) {
        co_await engine::WaitForSeconds(s);
        log.push_back(tag + "@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine AfterRealtime(std::string tag, float s) {
        co_await engine::WaitForSecondsRealtime(s);
        log.push_back(tag + "@" + std::to_string(engine::Time::frameCount()));
    }
    engine::Routine AfterFrame(std::string tag) {
        co_await engine::WaitForNextFrame();
        log.push_back(tag + "@" + std::to_string(engine::Time::frameCount()));
    }
    void LateUpdate() override { log.push_back("late"); }
    void Awake() override {
        // The argument travels as std::any, so a start by this name must pass exactly a float. A
        // double such as 0.15 without the f would make any_cast throw.
        RegisterRoutine("Named", [this](const std::any& a) { return Seconds(std::any_cast<float>(a)); });
    }
};

class Routines : public ::testing::Test {
protected:
    // Declared before host because members are initialised in order and the object is created
    // while a runtime exists.
    engine::Runtime rt;
    Host* host = engine::GameObject::Create("h")->AddComponent<Host>();
};

TEST_F(Routines, FirstStepRunsInsideStartAndNextFrameResumesOncePerFrame) {
    host->StartRoutine(host->Frames(2));
    EXPECT_EQ(host->log, (std::vector<std::string>{"frame 0"}));
    host->log.clear();
    rt.Step(0.1f);
    rt.Step(0.1f);
    // Routines resume after the updates and before the late updates.
    EXPECT_EQ(host->log, (std::vector<std::string>{"frame 1", "late", "done", "late"}));
}

TEST_F(Routines, WaitsTable) {
    struct Case {
        const char* name;
        float timeScale;
        std::vector<std::string> expected;
    };
    // At scale 1 the wait of 0.25 s is over once three steps of 0.1 s have passed (0.2 is too
    // early, 0.3 is enough). At scale 0 the scaled time stands still, so only the line from the
    // first step appears.
    const Case cases[] = {
        {"scaled seconds at scale 1", 1.0f, {"begin", "after 3"}},
        {"scaled seconds at scale 0 never end", 0.0f, {"begin"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own runtime, so frames count from 0 and the time scale of one case
        // can't carry into the next. The host is created after it and is driven by local.Step, not
        // by the fixture's runtime.
        engine::Runtime local;
        auto* h = engine::GameObject::Create("h")->AddComponent<Host>();
        local.SetTimeScale(c.timeScale);
        h->StartRoutine(h->Seconds(0.25f));
        for (int i = 0; i < 5; ++i) local.Step(0.1f);
        std::erase(h->log, "late");
        EXPECT_EQ(h->log, c.expected);
    }
}

TEST_F(Routines, RealtimeWaitIgnoresTimeScale) {
    // With scaled time frozen, only real time can end the wait, again in frame 3 for 0.25 s at 0.1
    // s a step.
    rt.SetTimeScale(0.0f);
    host->StartRoutine(host->Realtime(0.25f));
    for (int i = 0; i < 5; ++i) rt.Step(0.1f);
    std::erase(host->log, "late");
    EXPECT_EQ(host->log, (std::vector<std::string>{"real 3"}));
}

TEST_F(Routines, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    rt.Step(0.1f);
    host->log.clear();
    // Starts the routine from within Update, so that the wait begins early in a frame whose late
    // update is still to come. Clearing h makes it start just once.
    struct Starter : engine::Script {
        Host* h = nullptr;
        void Update() override {
            if (h) h->StartRoutine(h->EndOfFrame());
            h = nullptr;
        }
    };
    engine::GameObject::Create("s")->AddComponent<Starter>()->h = host;
    rt.Step(0.1f);
    // The first Step was frame 1, so Update starts the routine in frame 2. "eof 2" after "late"
    // shows that the wait ends in that same frame and not in the next one.
    EXPECT_EQ(host->log, (std::vector<std::string>{"late", "eof 2"}));
}

TEST_F(Routines, StopFromInsideAStepEndsTheRoutine) {
    host->StartRoutine(host->StopsItself());
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    std::erase(host->log, "late");
    EXPECT_EQ(host->log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Routines, StopByNameStopsOnlyRoutinesStartedByThatName) {
    // The first step logs "begin" at once. Left running, the wait of 0.15 s would end in frame 2,
    // well within the three steps below.
    host->StartRoutine("Named", 0.15f);
    const auto frames = host->StartRoutine(host->Frames(10));
    host->StopRoutine("Named");
    for (int i = 0; i < 3; ++i) rt.Step(0.1f);
    // Frames(10) needs ten resumes and has had three, so it must still be running if the stop by
    // name left it alone.
    EXPECT_TRUE(host->IsRoutineRunning(frames));
    EXPECT_EQ(std::count(host->log.begin(), host->log.end(), "begin"), 1);
    // rfind with position 0 can match only at the start of the line, so this asks whether the line
    // begins with "after".
    for (const auto& l : host->log) EXPECT_EQ(l.rfind("after", 0), std::string::npos);
}

TEST_F(Routines, DeactivationAndDestructionStopRoutines) {
    host->StartRoutine(host->Frames(10));
    // Switching the object off ends its routines for good. Switching it on again doesn't revive
    // them, so the next frame logs "late" alone.
    host->gameObject()->SetActive(false);
    host->gameObject()->SetActive(true);
    host->log.clear();
    rt.Step(0.1f);
    EXPECT_EQ(host->log, (std::vector<std::string>{"late"}));
    host->StartRoutine(host->Frames(10));
    engine::Destroy(host->gameObject());
    rt.Step(0.1f);
    rt.Step(0.1f);  // a resumed routine of a freed owner would fault under the sanitizer
}

TEST_F(Routines, StartOnInactiveObjectIsRefused) {
    host->gameObject()->SetActive(false);
    const auto h = host->StartRoutine(host->Frames(1));
    EXPECT_FALSE(h);
    // An empty log shows two things: the refused start didn't run the first step, and calling
    // Frames only creates the coroutine, whose body waits for StartRoutine.
    EXPECT_TRUE(host->log.empty());
}

TEST_F(Routines, NestedRoutineResumesParentWhenItEnds) {
    host->StartRoutine(host->Parent());
    rt.Step(0.1f);
    std::erase(host->log, "late");
    // The child's first step runs within the parent's start, so its one-frame wait ends in frame
    // 1. The parent goes on in that same frame, not one later.
    EXPECT_EQ(host->log, (std::vector<std::string>{"child done", "parent done"}));
}

TEST_F(Routines, ReusableWaitObjectRestartsAtEachAwait) {
    host->StartRoutine(host->Reused());
    for (int i = 0; i < 8; ++i) rt.Step(0.05f);
    std::erase(host->log, "late");
    // With steps of 0.05 s each wait of 0.1 s takes two frames. A wait that kept its first
    // deadline would be overdue from then on and tick in frames 2, 3 and 4.
    EXPECT_EQ(host->log, (std::vector<std::string>{"tick 2", "tick 4", "tick 6"}));
}

TEST_F(Routines, DueRoutinesResumeInStartOrderWhateverTheyWaitFor) {
    host->StartRoutine(host->After("a", 0.05f));
    host->StartRoutine(host->AfterFrame("b"));
    host->StartRoutine(host->After("c", 0.01f));
    host->StartRoutine(host->AfterRealtime("d", 0.01f));
    host->StartRoutine(host->After("e", 0.0f));
    for (int i = 0; i < 3; ++i) rt.Step(0.02f);
    std::erase(host->log, "late");
    // With steps of 0.02 s, a's 0.05 s is reached in frame 3 (0.06). The other four are due in
    // frame 1 and resume as started, though c has a later deadline than e. A wait of zero seconds
    // still suspends until the next frame.
    EXPECT_EQ(host->log, (std::vector<std::string>{"b@1", "c@1", "d@1", "e@1", "a@3"}));
}

TEST_F(Routines, ManyTimedRoutinesStoppedInAnyOrderLeaveTheRestOnTime) {
    // Wake times in a mixed order, every third routine stopped by its handle before it is due.
    std::vector<std::string> expected;
    std::vector<engine::RoutineHandle> stopped;
    constexpr int kCount = 40;
    // 7 and 20 share no factor, so i from 0 to 19 hits each frame from 1 to 20 once, and i + 20
    // hits the same frame again: 1 and 21 both wake in frame 8.
    const auto wakeFrame = [](int i) { return (i * 7) % 20 + 1; };
    for (int i = 0; i < kCount; ++i) {
        // 0.25 is exact in binary, so deadlines and summed frame times match without rounding and
        // a routine is due in precisely its wakeFrame.
        const auto handle = host->StartRoutine(host->After(std::to_string(i), 0.25f * static_cast<float>(wakeFrame(i))));
        if (i % 3 == 0) stopped.push_back(handle);
    }
    for (const auto& h : stopped) host->StopRoutine(h);
    // Builds the list by frame and then by index, which is the start order among routines due
    // together. Frame 8 yields only "1@8", since 21 is a multiple of 3 and was stopped.
    for (int frame = 1; frame <= 20; ++frame)
        for (int i = 0; i < kCount; ++i)
            if (wakeFrame(i) == frame && i % 3 != 0) expected.push_back(std::to_string(i) + "@" + std::to_string(frame));
    // One step more than the last wake frame, so a routine that woke late would still show up in
    // the log.
    for (int i = 0; i < 21; ++i) rt.Step(0.25f);
    std::erase(host->log, "late");
    EXPECT_EQ(host->log, expected);
    for (const auto& h : stopped) EXPECT_FALSE(host->IsRoutineRunning(h));
}

TEST_F(Routines, StoppingAParentByItsHandleStopsTheChildItWaitsOn) {
    const auto parent = host->StartRoutine(host->Parent());
    host->StopRoutine(parent);
    // The child would have logged "child done" in the first of these frames, so an empty log
    // proves that it was stopped along with its parent.
    rt.Step(0.1f);
    rt.Step(0.1f);
    std::erase(host->log, "late");
    EXPECT_TRUE(host->log.empty());
    EXPECT_FALSE(host->IsRoutineRunning(parent));
}

}  // namespace
