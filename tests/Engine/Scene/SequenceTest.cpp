/*
 * Starts sequences on a component and counts their steps to see when they run, wait and end. Count
 * takes a step at once and then one after each pause, so the count tells how often it was resumed.
 * The tests stop it by its handle, by its owner or from inside its own step, and check that
 * failures stay with the sequence that failed.
 */
#include "Engine/Scene/Time.h"
#include "Support/RuntimeTest.h"

using testing::ElementsAre;

namespace {

// The callback runs before the step is counted, so it sees the number of steps finished earlier.
// The counter is not owned and must outlive the sequence.
Sequence Count(int* steps, double pause, Callback onStep = {}) {
    while (true) {
        if (onStep) onStep();
        ++*steps;
        co_await Seconds(pause);
    }
}

Sequence FailAfter(double seconds) {
    co_await Seconds(seconds);
    throw std::runtime_error("broken");
}

class SequenceTest : public RuntimeTest {
protected:
    Ref<Component> m_Owner = Make<Component>();
    int m_Steps = 0;
};

TEST_F(SequenceTest, RunsAtOnceAndThenWaitsInGameTime) {
    int everyFrame = 0;
    m_Owner->StartSequence(Count(&m_Steps, 0.5));
    m_Owner->StartSequence(Count(&everyFrame, 0));
    // A frame here lasts 0.01 seconds, so the pause of 0.5 ends with the 50th. The sequence
    // without a pause has then run once at the start and 50 times after.
    Frames(49);
    EXPECT_EQ(m_Steps, 1);
    Frames();
    EXPECT_EQ(m_Steps, 2);
    EXPECT_EQ(everyFrame, 51);

    // With game time standing still, the wait does not end, however long it is played.
    Time::SetScale(0);
    Play(2);
    EXPECT_EQ(m_Steps, 2);
}

TEST_F(SequenceTest, EndedFromInsideItFinishesItsStepAndTakesNoOther) {
    SequenceHandle handle;
    const std::pair<const char*, Callback> endings[] = {
        {"stopped", [&] { handle.Stop(); }},
        {"all stopped", [&] { m_Owner->StopAllSequences(); }},
        {"owner destroyed", [&] { m_Owner->Destroy(); }},
        {"object destroyed", [&] { m_Owner->Object().Destroy(); }},
        {"object off and on again",
         [&] {
             m_Owner->Object().SetActive(false);
             m_Owner->Object().SetActive(true);
         }},
    };
    for (const auto& [name, end] : endings) {
        // Some of the endings destroy the owner, so each case begins with a new one.
        m_Owner = Make<Component>();
        m_Steps = 0;
        handle = m_Owner->StartSequence(Count(&m_Steps, 0, [&] {
            // The callback ends the sequence in its second step. That step still runs on to its
            // wait and raises the count to 2, and the remaining frames must add nothing.
            if (m_Steps == 1) end();
        }));
        Frames(5);
        EXPECT_EQ(m_Steps, 2) << name;
        EXPECT_FALSE(handle.IsRunning()) << name;
        EXPECT_EQ(Scene::Current().Sequences().Count(), 0u) << name;
    }
}

TEST_F(SequenceTest, OutlivesADisabledOwnerButNotAnInactiveParent) {
    SceneObject& parent = SceneObject::Create("parent");
    m_Owner->Object().SetParent(&parent);
    const SequenceHandle handle = m_Owner->StartSequence(Count(&m_Steps, 0));
    m_Owner->SetEnabled(false);
    EXPECT_TRUE(handle.IsRunning());

    parent.SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Under an inactive parent not even the first step is taken, so the count stays at 1.
    EXPECT_FALSE(m_Owner->StartSequence(Count(&m_Steps, 0)).IsRunning());
    EXPECT_EQ(m_Steps, 1);
}

TEST_F(SequenceTest, AFailureInAnAwaitedSequenceEndsItsCallerOnly) {
    const auto caller = [](int* steps) -> Sequence {
        co_await FailAfter(0.05);
        *steps = -1000;
    };
    m_Owner->StartSequence(caller(&m_Steps));
    m_Owner->StartSequence(Count(&m_Steps, 0));
    Frames(10);
    EXPECT_THAT(TakeErrors(), ElementsAre("In a sequence: broken"));
    // One step at the start and one in each of the 10 frames. The failed caller would have set
    // -1000 had it gone on.
    EXPECT_EQ(m_Steps, 11);
}

TEST_F(SequenceTest, ResumingCutsTheInterruptedWaitShort) {
    const SequenceHandle handle = m_Owner->StartSequence(Count(&m_Steps, 1));
    handle.Pause();
    Play(3);
    EXPECT_EQ(m_Steps, 1);
    handle.Resume();
    // The step is taken within Resume itself, as no frame runs in between.
    EXPECT_EQ(m_Steps, 2);
}

}  // namespace
