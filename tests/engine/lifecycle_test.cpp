/*
 * Drives the engine one frame at a time and checks which script callbacks run, in what order and
 * in which frame. Scripts append lines such as "r.Update" to the shared g_calls, and a test
 * compares that journal with the sequence it expects, clearing it first when only what follows
 * matters. Frame time is the number of seconds handed to Step, so with a physics step of 0.02 the
 * number of FixedUpdate calls can be worked out by hand. A runtime has to exist before objects are
 * created: the fixture holds one, and the closing test checks the stop that comes without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/objects.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "support/log_capture.h"

namespace {

// Global because scripts are built by the engine and get no reference to the test. It outlives a
// single test, so the fixture empties it before the next one starts.
std::vector<std::string> g_calls;

// The id starts as "?" because AddComponent runs Awake and OnEnable before the caller can set it.
// A "?" in an expected list therefore marks a call made before the id was assigned, or a test that
// never assigns one.
struct Recorder : engine::Script {
    std::string id = "?";
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};
// First and Last add no behaviour. They exist as separate types because the execution order is set
// per type, which lets a test place them before and after a plain Recorder.
struct First : Recorder {};
struct Last : Recorder {};

// The runtime is a member, so a test starts with a new one and objects from an earlier test cannot
// join its frames.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    engine::Runtime rt;
};

TEST_F(Lifecycle, AddComponentWakesInsideTheCallAndStartsBeforeFirstUpdate) {
    auto* go = engine::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->id = "r";  // set after Awake: Awake and OnEnable already ran with the default id
    EXPECT_EQ(g_calls, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    g_calls.clear();
    // The 0.01 seconds are not lost: they stay in the physics accumulator and count towards the
    // next frame.
    rt.Step(0.01f);  // no physics step yet (fixed step 0.02)
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Start", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    // 0.01 left over plus 0.015 makes 0.025, enough for one physics step of 0.02. FixedUpdate
    // comes ahead of Update, and Start does not run a second time.
    rt.Step(0.015f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnActivationAndDisabledComponentSkipsFrames) {
    auto* go = engine::GameObject::Create("a");
    // Must come before AddComponent: on an active object Awake would run inside that call and the
    // journal would not be empty.
    go->SetActive(false);
    auto* r = go->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(r->IsActiveAndEnabled());
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    // Disabling records OnDisable at once, so the journal is cleared after this call and not
    // before it.
    r->SetEnabled(false);
    g_calls.clear();
    rt.Step(0.01f);
    EXPECT_TRUE(g_calls.empty()) << "a disabled component gets no Start and no Update";
    // OnEnable is recorded by this call, the rest by the frame. Start was not used up by the
    // disabled frame. No FixedUpdate is expected although the two frames add up to 0.02, because
    // the physics part of a frame comes before the starts.
    r->SetEnabled(true);
    rt.Step(0.01f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"?.OnEnable", "?.Start", "?.Update", "?.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildrenAndReactivatingEnablesThem) {
    auto* parent = engine::GameObject::Create("p");
    auto* child = engine::GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>()->id = "c";
    g_calls.clear();
    // Only the parent's own flag changes. The child keeps activeSelf true, which is what lets it
    // come back by itself when the parent is activated again.
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
    parent->SetActive(true);
    EXPECT_EQ(g_calls.back(), "c.OnEnable");
}

TEST_F(Lifecycle, ExecutionOrderSortsWakeStartAndUpdateAcrossTypes) {
    // Lower numbers go first. Recorder is given no order and is expected between -100 and 100.
    rt.SetExecutionOrder<First>(-100);
    rt.SetExecutionOrder<Last>(100);
    engine::SceneManager::RegisterScene("S", [](engine::Scene&) {
        // Created in the reverse of the expected order, so creation order alone cannot make the
        // test pass.
        engine::GameObject::Create("l")->AddComponent<Last>()->id = "L";
        engine::GameObject::Create("m")->AddComponent<Recorder>()->id = "M";
        engine::GameObject::Create("f")->AddComponent<First>()->id = "F";
    });
    // Scripts made by a scene builder wake only after the builder has returned: the ids are
    // already set in the Awake lines, and sorting across all three is possible. Awake and OnEnable
    // stay paired for a script instead of forming two passes.
    ASSERT_TRUE(rt.LoadSceneNow("S"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"F.Awake", "F.OnEnable", "M.Awake", "M.OnEnable", "L.Awake", "L.OnEnable"}));
    g_calls.clear();
    // Here the phases are separate passes: all three scripts start before the first Update, and
    // all three update before the first LateUpdate.
    rt.Step(0.01f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"F.Start", "M.Start", "L.Start", "F.Update", "M.Update", "L.Update",
                                                 "F.LateUpdate", "M.LateUpdate", "L.LateUpdate"}));
}

TEST_F(Lifecycle, AnExecutionOrderSetAfterItsTypeHasWokenHoldsForTheNextWakes) {
    engine::SceneManager::RegisterScene("S", [](engine::Scene&) {
        engine::GameObject::Create("m")->AddComponent<Recorder>()->id = "M";
        engine::GameObject::Create("f")->AddComponent<First>()->id = "F";
    });
    ASSERT_TRUE(rt.LoadSceneNow("S"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"M.Awake", "M.OnEnable", "F.Awake", "F.OnEnable"}));
    // Any order below the default is enough to put First ahead of Recorder. The scripts that are
    // already awake are not what is checked, only those of the next load.
    rt.SetExecutionOrder<First>(-1);
    g_calls.clear();
    ASSERT_TRUE(rt.LoadSceneNow("S"));
    // The second load may record other calls before the new wakes, such as those of the old
    // scene's scripts going away. Two scripts with Awake and OnEnable make four entries, so the
    // last four are the ones to compare.
    const std::vector<std::string> wakes(g_calls.end() - 4, g_calls.end());
    EXPECT_EQ(wakes, (std::vector<std::string>{"F.Awake", "F.OnEnable", "M.Awake", "M.OnEnable"}));
}

// Uses the id as the object's name too. T needs a public id field, and since it is assigned after
// AddComponent returns, the wake calls are journaled under the default id.
template <typename T> T* AddRecorder(const std::string& id) {
    auto* r = engine::GameObject::Create(id)->AddComponent<T>();
    r->id = id;
    return r;
}

// Reduces the journal to the ids that got an Update, in call order. The dot in the suffix matters:
// "f1.FixedUpdate" does not end with ".Update" and is left out, while "f1.Update" loses its last 7
// characters and gives "f1".
std::vector<std::string> Updates() {
    std::vector<std::string> out;
    for (const auto& c : g_calls)
        if (c.ends_with(".Update")) out.push_back(c.substr(0, c.size() - 7));
    return out;
}

TEST_F(Lifecycle, UpdatesKeepExecutionThenWakeOrderWhicheverFrameAScriptJoinsOrReturns) {
    rt.SetExecutionOrder<First>(-10);
    rt.SetExecutionOrder<Last>(10);
    auto* l1 = AddRecorder<Last>("l1");
    auto* m1 = AddRecorder<Recorder>("m1");
    // Puts l1 and m1 into the update walk first, so the scripts added below have to be inserted
    // among running ones and not just sorted at the start.
    rt.Step(0.01f);
    AddRecorder<First>("f1");
    AddRecorder<Recorder>("m2");
    m1->SetEnabled(false);
    g_calls.clear();
    rt.Step(0.01f);
    EXPECT_EQ(Updates(), (std::vector<std::string>{"f1", "m2", "l1"}));

    m1->SetEnabled(true);  // back at its place by its first wake
    l1->SetEnabled(false);
    l1->SetEnabled(true);  // out and in again before the next frame
    AddRecorder<First>("f2");
    // Disabled before its first frame, so l2 must not show up in the walk at all.
    AddRecorder<Last>("l2")->SetEnabled(false);
    g_calls.clear();
    rt.Step(0.01f);
    // Execution order decides first, then the first wake: f2 follows f1, and m1 is ahead of m2
    // although m2 was already running when m1 returned.
    EXPECT_EQ(Updates(), (std::vector<std::string>{"f1", "f2", "m1", "m2", "l1"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNull) {
    auto* go = engine::GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    r->id = "r";
    // The raw pointers r and go dangle once the object is gone. The Ref handles can still be asked
    // afterwards, so the later checks go through them.
    engine::Ref<Recorder> ref(r);
    engine::Ref<engine::GameObject> goRef(go);
    rt.Step(0.005f);
    g_calls.clear();
    // Only marks the object. It still gets its Update and LateUpdate in the coming frame, and
    // OnDisable and OnDestroy follow at the end of it. The two frames add up to 0.01 seconds, so
    // no FixedUpdate appears.
    engine::Destroy(go);
    EXPECT_TRUE(ref) << "still alive until the end of the frame";
    rt.Step(0.005f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_TRUE(ref.IsDestroyed());
    EXPECT_EQ(engine::GameObject::Find("a"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
    auto* go = engine::GameObject::Create("a");
    engine::Ref<engine::GameObject> ref(go);
    // Two frames bring the delay to 0.04, short of 0.05. The five paused frames would add another
    // 0.1 if real time counted, and they add nothing. The last frame reaches 0.06 and the object
    // goes.
    engine::Destroy(go, 0.05f);
    rt.Step(0.02f);
    rt.Step(0.02f);
    EXPECT_TRUE(ref);
    rt.SetTimeScale(0.0f);
    for (int i = 0; i < 5; ++i) rt.Step(0.02f);
    EXPECT_TRUE(ref) << "paused time does not run the delay";
    rt.SetTimeScale(1.0f);
    rt.Step(0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyImmediateInsideUpdateSkipsTheRestSafely) {
    struct Killer : engine::Script {
        engine::Ref<engine::GameObject> victim;
        // Runs again in the second frame, when the handle already reads null, so DestroyImmediate
        // is then called with a null pointer.
        void Update() override { engine::DestroyImmediate(victim.get()); }
    };
    // The killer has to be created before the victim: with equal execution order the earlier wake
    // updates first, and the victim must still be waiting for its turn when it is destroyed.
    auto* killer = engine::GameObject::Create("k")->AddComponent<Killer>();
    auto* victimGo = engine::GameObject::Create("v");
    victimGo->AddComponent<Recorder>()->id = "v";
    killer->victim = victimGo;
    rt.Step(0.01f);
    // The victim started in the same pass as the killer, then was destroyed before its own update.
    EXPECT_EQ(g_calls.back(), "v.OnDestroy");
    EXPECT_FALSE(killer->victim);
    // There is no check after this frame. It has to complete with the victim gone from the lists
    // and the killer's handle empty.
    rt.Step(0.01f);
}

TEST_F(Lifecycle, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : engine::Script {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Has to exist before the frame runs, since it collects what is logged during its lifetime.
    testing_support::LogCapture log;
    engine::GameObject::Create("t")->AddComponent<Thrower>();
    // Created after the thrower, so its Update comes later in the same walk and shows that the
    // exception ended one call and not the frame.
    auto* r = engine::GameObject::Create("r")->AddComponent<Recorder>();
    r->id = "r";
    rt.Step(0.01f);
    // ASSERT and not EXPECT, because the next lines index messages[0] and must not run on an empty
    // list.
    ASSERT_EQ(log.Count(engine::LogType::Exception), 1);
    EXPECT_NE(log.messages[0].text.find("boom"), std::string::npos);
    EXPECT_NE(log.messages[0].stack.find("Update"), std::string::npos);
    EXPECT_NE(g_calls.end(), std::find(g_calls.begin(), g_calls.end(), "r.Update"));
}

TEST_F(Lifecycle, ComponentQueriesFollowHierarchyOrder) {
    struct Marker : engine::Script {
        int n = 0;
    };
    auto* root = engine::GameObject::Create("root");
    auto* a = engine::GameObject::Create("a", root->transform());
    auto* a1 = engine::GameObject::Create("a1", a->transform());
    auto* b = engine::GameObject::Create("b", root->transform());
    // The child's marker is added before its parent's. The expected order 1, 2 then proves that
    // the search follows the tree, parent before child, and not the order of adding.
    a1->AddComponent<Marker>()->n = 2;
    a->AddComponent<Marker>()->n = 1;
    b->AddComponent<Marker>()->n = 3;
    b->SetActive(false);
    auto active = root->GetComponentsInChildren<Marker>();
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0]->n, 1);
    EXPECT_EQ(active[1]->n, 2);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    // Searching by a base type finds derived components. The root has no behaviour of its own, so
    // the first one found is the marker on a, with n equal to 1.
    EXPECT_EQ(root->GetComponentInChildren<engine::Behaviour>()->GetComponent<Marker>()->n, 1);
    // The upward search begins at the object itself: a1 answers with its own 2 and not with the 1
    // of its parent.
    EXPECT_EQ(a1->GetComponentInParent<Marker>()->n, 2);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>(true).size(), 3u);
    // The path is relative to the transform asked and leaves out its own name. A step that matches
    // no child gives null.
    EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
    EXPECT_EQ(root->transform()->Find("a/zz"), nullptr);
}

struct Copyable : engine::Script {
    int value = 0;
    // The copy constructor carries value over, and a field added to this struct is copied along
    // without a change here. Awake writes the value down, so the journal tells whether copying
    // came before waking.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Copyable>(*this); }
    void Awake() override { g_calls.push_back("Copyable.Awake " + std::to_string(value)); }
};

TEST_F(Lifecycle, InstantiateCopiesTheSubtreeAndWakesAfterCopying) {
    auto* tmpl = engine::GameObject::Create("T");
    // Inactive while it is being built, so that Awake does not run before the values 7 and 8 are
    // set.
    tmpl->SetActive(false);
    tmpl->AddComponent<Copyable>()->value = 7;
    engine::GameObject::Create("child", tmpl->transform())->AddComponent<Copyable>()->value = 8;
    tmpl->SetActive(true);
    g_calls.clear();
    auto* parent = engine::GameObject::Create("P");
    // Moves the parent off the origin so that world and local positions differ: a position taken
    // as local would put the copy at x = 11 and not at the expected 1.
    parent->transform()->SetPosition({10, 0, 0});
    auto* copy = engine::Instantiate(*tmpl, engine::Vector3(1, 2, 3), engine::Quaternion::Identity(), parent->transform());
    EXPECT_EQ(copy->name(), "T(Clone)");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_NEAR(copy->transform()->position().x, 1.0f, 1e-5f);
    EXPECT_EQ(copy->GetComponent<Copyable>()->value, 7);
    EXPECT_EQ(copy->transform()->Find("child")->GetComponent<Copyable>()->value, 8);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Copyable.Awake 7", "Copyable.Awake 8"}));
}

TEST_F(Lifecycle, TimeScaleZeroFreezesScaledTimeButCallbacksRun) {
    auto* r = engine::GameObject::Create("a")->AddComponent<Recorder>();
    r->id = "r";
    rt.SetTimeScale(0.0f);
    g_calls.clear();
    // At normal speed 0.1 seconds would bring five physics steps. With the scale at zero no scaled
    // time is added, so FixedUpdate is not reached while Update still runs once.
    rt.Step(0.1f);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(engine::Time::time(), 0.0f);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 1);
}

TEST_F(Lifecycle, FixedStepRunsAsManyStepsAsTheFrameNeeds) {
    auto* r = engine::GameObject::Create("a")->AddComponent<Recorder>();
    r->id = "r";
    rt.Step(0.0f);  // starts come after the physics steps of a frame
    g_calls.clear();
    // 0.1 divided by the physics step of 0.02 gives 5 calls within a single frame.
    rt.Step(0.1f);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.FixedUpdate"), 5);
}

// Scripts that override some frame callbacks, themselves or through a base.
struct OnlyLate : engine::Script {
    std::string id = "?";
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
};
// Overrides nothing itself, so finding its LateUpdate depends on looking at the base as well.
struct InheritsLate : OnlyLate {};
struct FixedAndUpdate : engine::Script {
    std::string id = "?";
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
};
// Gets two callbacks from its base and adds the third, which puts it in all three lists.
struct AddsLate : FixedAndUpdate {
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
};

TEST_F(Lifecycle, EachFrameCallbackReachesTheScriptsWhoseTypeOrABaseOverridesIt) {
    AddRecorder<InheritsLate>("late");
    AddRecorder<FixedAndUpdate>("fu");
    AddRecorder<AddsLate>("ful");
    // Made outside AddComponent: its type is not known, so it gets every callback.
    auto made = std::make_unique<Recorder>();
    // Set before the object is attached, so unlike the scripts from AddRecorder this one already
    // has its id when it wakes.
    made->id = "made";
    engine::GameObject::Create("made")->AttachComponent(std::move(made));
    // A frame of zero length runs the starts without a physics step. The next frame of 0.02 then
    // has exactly one FixedUpdate for a started script.
    rt.Step(0.0f);
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"fu.FixedUpdate", "ful.FixedUpdate", "made.FixedUpdate", "fu.Update",
                                                 "ful.Update", "made.Update", "late.LateUpdate", "ful.LateUpdate",
                                                 "made.LateUpdate"}));
}

TEST_F(Lifecycle, ADisabledScriptLeavesEveryCallbackListAndComesBackToItsPlaceInEach) {
    auto* a = AddRecorder<Recorder>("a");
    AddRecorder<Recorder>("b");
    rt.Step(0.0f);
    a->SetEnabled(false);
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.FixedUpdate", "b.Update", "b.LateUpdate"}));
    g_calls.clear();
    // Each switch calls OnEnable or OnDisable at once, which gives the three entries ahead of the
    // frame. Still, a must be in each list only once, and ahead of b.
    a->SetEnabled(true);
    a->SetEnabled(false);
    a->SetEnabled(true);  // out and in again before the lists are walked
    rt.Step(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnEnable", "a.OnDisable", "a.OnEnable", "a.FixedUpdate",
                                                 "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Skips its physics-step callback until told to use it.
struct Switchable : FixedAndUpdate {
    // Called in the constructor, before the component belongs to an object, so the skip is already
    // in place when the script first joins the lists.
    Switchable() { SkipFrameCallback(FixedUpdateCallback, true); }
    void UseFixedUpdate(bool use) { SkipFrameCallback(FixedUpdateCallback, !use); }
};

TEST_F(Lifecycle, ASkippedCallbackLeavesOnlyItsOwnListAndComesBackInItsPlace) {
    AddRecorder<FixedAndUpdate>("a");
    // Placed between a and b on purpose: returning at the end of the list instead of at its own
    // place would show in the expected order.
    auto* s = AddRecorder<Switchable>("s");
    AddRecorder<FixedAndUpdate>("b");
    rt.Step(0.0f);
    const std::vector<std::string> skipped{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "s.Update", "b.Update"};
    const std::vector<std::string> used{"a.FixedUpdate", "s.FixedUpdate", "b.FixedUpdate", "a.Update", "s.Update", "b.Update"};
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(g_calls, skipped);
    s->UseFixedUpdate(true);
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(g_calls, used);
    // The skip outlasts a disable and an enable.
    s->UseFixedUpdate(false);
    // Joining the lists again on enable must respect the skip: s gets its Update back but no
    // FixedUpdate.
    s->SetEnabled(false);
    s->SetEnabled(true);
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(g_calls, skipped);
}

// Sleeps out of the update walk until a waker, earlier or later in the walk, wakes it.
struct Sleeper : engine::Script {
    std::string id = "?";
    void Update() override { g_calls.push_back(id + ".Update"); }
    // Leaves the script enabled and takes it out of the update walk only, so no OnDisable or
    // OnEnable is involved.
    void Sleep(bool asleep) { SkipFrameCallback(UpdateCallback, asleep); }
};
// Wakes its target once and then forgets it, so a later Sleep(true) is not undone by the next
// frame.
struct Waker : engine::Script {
    std::string id = "?";
    Sleeper* target = nullptr;
    void Update() override {
        g_calls.push_back(id + ".Update");
        if (target) target->Sleep(false);
        target = nullptr;
    }
};

TEST_F(Lifecycle, AScriptWokenBeforeItsTurnInAWalkGetsItsCallInThatWalk) {
    auto* before = AddRecorder<Waker>("before");
    auto* s = AddRecorder<Sleeper>("s");
    auto* after = AddRecorder<Waker>("after");
    // Asleep before its first frame, so s has had no Update when the checks begin.
    s->Sleep(true);
    rt.Step(0.0f);
    const std::vector<std::string> asleep{"before", "after"};
    const std::vector<std::string> awake{"before", "s", "after"};
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(Updates(), asleep);
    // The waker runs ahead of s in the walk, so s joins while the walk is under way and is still
    // reached in it.
    before->target = s;
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(Updates(), awake);
    s->Sleep(true);
    after->target = s;  // after its turn: from the next frame on
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(Updates(), asleep);
    g_calls.clear();
    rt.Step(0.02f);
    EXPECT_EQ(Updates(), awake);
}

// Starts a clip in its update.
struct ClipStarter : engine::Script {
    // Cleared after use, so the clip is started in one frame only.
    engine::Animation* clips = nullptr;
    void Update() override {
        if (clips) clips->Play("short");
        clips = nullptr;
    }
};

TEST_F(Lifecycle, AClipStartedByAnEarlierScriptAdvancesInThatFrame) {
    auto* starter = engine::GameObject::Create("starter")->AddComponent<ClipStarter>();
    auto* clips = engine::GameObject::Create("clips")->AddComponent<engine::Animation>();
    // The clip lasts 0.01 seconds and the frames below 0.02, so one advance is enough to end it.
    // If the start only took effect in the next frame, the clip would still be playing at the
    // first check.
    clips->AddClip(std::make_shared<engine::AnimationClip>("short", 0.01f), "short");
    // Runs while the starter has no clips to play, so both components are past their start before
    // the frame that matters.
    rt.Step(0.0f);
    starter->clips = clips;
    rt.Step(0.02f);
    EXPECT_FALSE(clips->IsPlaying());  // played to its end in the frame it started
    clips->Play("short");
    EXPECT_TRUE(clips->IsPlaying());
    rt.Step(0.02f);
    EXPECT_FALSE(clips->IsPlaying());
}

}  // namespace

namespace {

// Keeps its own list and not g_calls, so that what reached the enabled object and what reached the
// disabled one can be compared separately.
struct AppEvents : engine::Script {
    std::vector<std::string> seen;
    void OnApplicationQuit() override { seen.push_back("quit"); }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
};

TEST(ApplicationEvents, PauseReachesEnabledBehavioursAndQuitReachesAllAwakeOnes) {
    engine::Runtime rt;
    auto* on = engine::GameObject::Create("on")->AddComponent<AppEvents>();
    auto* off = engine::GameObject::Create("off")->AddComponent<AppEvents>();
    // The component woke inside AddComponent and is disabled afterwards. That makes it awake but
    // not enabled, the case in which pause and quit are handled differently.
    off->SetEnabled(false);
    rt.SetApplicationPaused(true);
    rt.SetApplicationPaused(false);
    EXPECT_EQ(on->seen, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_TRUE(off->seen.empty());
    rt.Quit();
    EXPECT_EQ(on->seen.back(), "quit");
    EXPECT_EQ(off->seen, (std::vector<std::string>{"quit"}));
    EXPECT_TRUE(rt.quitRequested());
}

}  // namespace

namespace {

// Without a runtime the engine stops with a message instead of reaching through a null pointer.
TEST(NoRuntimeDeathTest, EngineCallsStopWithAMessageThatARuntimeIsNeeded) {
    // The threadsafe style runs the test program anew for a death check instead of continuing from
    // a plain fork, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A runtime still alive here would let the calls below succeed, so the test stops at once with
    // a clear reason.
    ASSERT_FALSE(engine::Runtime::HasCurrent());
    EXPECT_DEATH(engine::GameObject::Create("orphan"), "runtime is needed");
    EXPECT_DEATH((void)engine::Time::deltaTime(), "runtime is needed");
}

}  // namespace
