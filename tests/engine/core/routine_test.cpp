// Routines and delayed calls on the stepped clock, under time scales 0 and 0.5.
#include <gtest/gtest.h>

#include "engine/core/async_operation.h"
#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/time.h"
#include "tests/support/scene_fixture.h"

using namespace engine;

namespace {

class Waiter : public Behaviour {
    ENGINE_COMPONENT(Waiter, Behaviour)
public:
    int steps = 0;
    int pings = 0;
    double resumedAt = -1;

    Routine WaitScaled(float seconds) {
        co_await WaitForSeconds(seconds);
        resumedAt = Time::time;
        ++steps;
    }
    Routine WaitReal(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        resumedAt = Time::realtimeSinceStartup;
        ++steps;
    }
    // Has no end of its own, so steps counts how often the body has run: once at the start plus
    // once per frame since. It ends when the coroutine is stopped or its behaviour is disabled or
    // destroyed.
    Routine CountFrames() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
    // The two increments sit on either side of a frame wait so that Outer can show the order: 1
    // after the start, 2 once Inner ends, then 12 when Outer adds its 10. A caller that did not
    // wait would already stand at 11.
    Routine Inner() {
        ++steps;
        co_await NextFrame{};
        ++steps;
    }
    Routine Outer() {
        co_await Inner();
        steps += 10;
    }
    // Called by name through Invoke and InvokeRepeating, so the string given to Reflect below must
    // match the one the tests pass.
    void Ping() { ++pings; }
};

ENGINE_REGISTER(Waiter)
void Waiter::Reflect(TypeBuilder<Waiter>& t) { t.Method("Ping", &Waiter::Ping); }

using RoutineTest = testing_support::SceneFixture;

TEST_F(RoutineTest, Routine_RunsToFirstWaitAtOnceThenOncePerFrame) {
    auto* w = Create()->AddComponent<Waiter>();
    w->StartCoroutine(w->CountFrames());
    EXPECT_EQ(w->steps, 1);
    Step(3);
    EXPECT_EQ(w->steps, 4);
}

TEST_F(RoutineTest, Routine_WaitsFollowTheirClockUnderTimeScale) {
    struct Case {
        float timeScale;
        bool realtime;
        double stepSeconds;  // real time stepped
        bool resumed;
    };
    // The waits ask for 1 second. At scale 0.5, 1.05 real seconds give 0.525 scaled, too few,
    // while 2.05 give 1.025. At scale 0 the scaled clock stands still, so 10 seconds do not end
    // that wait, but 1.05 end the realtime one.
    const Case cases[] = {
        {1.0f, false, 1.05, true},  {0.5f, false, 1.05, false}, {0.5f, false, 2.05, true},
        {0.0f, false, 10.0, false}, {0.0f, true, 1.05, true},
    };
    for (auto& c : cases) {
        MakeWorld(testing_support::SourceDir() + "/content");
        Time::timeScale = c.timeScale;
        auto* w = Create()->AddComponent<Waiter>();
        w->StartCoroutine(c.realtime ? w->WaitReal(1) : w->WaitScaled(1));
        StepSeconds(c.stepSeconds);
        EXPECT_EQ(w->steps == 1, c.resumed) << "scale " << c.timeScale << " realtime " << c.realtime << " after "
                                            << c.stepSeconds;
    }
}

TEST_F(RoutineTest, Routine_NeverResumesOnceItsBehaviourIsDisabledOrDestroyed) {
    for (bool destroy : {false, true}) {
        auto* w = Create()->AddComponent<Waiter>();
        // The raw pointer must not be read after Destroy. The handle compares equal to null by
        // then, which is how the destroy pass checks its result.
        Ref<Waiter> handle(w);
        w->StartCoroutine(w->CountFrames());
        Step();
        int before = w->steps;
        if (destroy) Destroy(w);
        else w->SetEnabled(false);
        Step(3);
        if (!destroy) {
            EXPECT_EQ(w->steps, before);
            w->SetEnabled(true);  // re-enabling does not bring the routine back
            Step(2);
            EXPECT_EQ(w->steps, before);
        } else {
            EXPECT_TRUE(handle == nullptr);
        }
    }
}

TEST_F(RoutineTest, Routine_NestedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    auto* w = Create()->AddComponent<Waiter>();
    w->StartCoroutine(w->Outer());
    EXPECT_EQ(w->steps, 1);
    Step();
    EXPECT_EQ(w->steps, 12);
}

TEST_F(RoutineTest, Routine_StopCoroutineStopsOnlyThatOne) {
    auto* w = Create()->AddComponent<Waiter>();
    Coroutine first = w->StartCoroutine(w->CountFrames());
    w->StartCoroutine(w->CountFrames());
    EXPECT_EQ(w->steps, 2);
    w->StopCoroutine(first);
    Step(2);
    // Both routines ran once on starting, giving 2, and the one left adds 2 more. Stopping both
    // would leave 2, stopping neither would give 6.
    EXPECT_EQ(w->steps, 4);
}

TEST_F(RoutineTest, Routine_WaitsForAnAsyncOperation) {
    auto* w = Create()->AddComponent<Waiter>();
    auto op = std::make_shared<AsyncOperation>();
    struct Holder : Behaviour {
        std::shared_ptr<AsyncOperation> op;
        int* done = nullptr;
        Routine Run() {
            co_await WaitForOperation(op);
            ++*done;
        }
    };
    int done = 0;
    auto* h = w->gameObject->AddComponent<Holder>();
    // Both fields must be set before StartCoroutine, as Run goes to its first wait inside that
    // call and reads op there.
    h->op = op;
    h->done = &done;
    h->StartCoroutine(h->Run());
    Step(3);
    EXPECT_EQ(done, 0);
    op->Complete();
    Step();
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, Invoke_FollowsScaledTimeAndCanBeCancelled) {
    auto* w = Create()->AddComponent<Waiter>();
    Time::timeScale = 0.5f;
    w->Invoke("Ping", 1.0f);
    EXPECT_TRUE(w->IsInvoking("Ping"));
    // 1.5 real seconds are 0.75 scaled, short of the 1 second delay; the next 0.6 bring the total
    // to 1.05.
    StepSeconds(1.5);
    EXPECT_EQ(w->pings, 0);
    StepSeconds(0.6);
    EXPECT_EQ(w->pings, 1);
    EXPECT_FALSE(w->IsInvoking());

    Time::timeScale = 0;
    w->Invoke("Ping", 0.1f);
    StepSeconds(5);
    EXPECT_EQ(w->pings, 1);
    w->CancelInvoke("Ping");
    // With the clock running again for a full second, a call that survived CancelInvoke would pass
    // its 0.1 delay and show up as a second ping.
    Time::timeScale = 1;
    StepSeconds(1);
    EXPECT_EQ(w->pings, 1);
}

TEST_F(RoutineTest, InvokeRepeating_RepeatsUntilCancelled) {
    auto* w = Create()->AddComponent<Waiter>();
    w->InvokeRepeating("Ping", 0.5f, 1.0f);
    StepSeconds(2.55, 0.05);
    EXPECT_EQ(w->pings, 3);  // at 0.5, 1.5, 2.5
    w->CancelInvoke();
    // Runs on to 4.55, past the next due time of 3.5, so a repeat still alive would raise the
    // count to 4.
    StepSeconds(2, 0.05);
    EXPECT_EQ(w->pings, 3);
}

TEST_F(RoutineTest, Invoke_UnknownMethodIsLogged) {
    auto* w = Create("Caller")->AddComponent<Waiter>();
    w->Invoke("Nothing", 0);
    Step();
    EXPECT_TRUE(Logged().Contains("Nothing"));
}

}  // namespace
