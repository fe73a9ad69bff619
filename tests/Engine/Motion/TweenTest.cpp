/*
 * Runs tweens and curves through simulated time and checks where they put their target and how
 * often their callbacks run. MoveX starts a linear move along x, so that the expected positions
 * can be worked out by hand, and m_CountCompletion counts into m_Completions. A tween has an owner
 * and a target, and the tests end it through either of them, through Kill, or by letting it play
 * out. The curve tests evaluate curves directly and need no fixture.
 */
#include "Engine/Motion/TweenPlayer.h"
#include "Engine/Motion/Tweens.h"
#include "Engine/Scene/Time.h"
#include "Support/RuntimeTest.h"

using testing::ElementsAre;

namespace {

class TweenTest : public RuntimeTest {
protected:
    Tween MoveX(float to, float duration) {
        return Tweens::Move(m_Owner.Get(), *m_Target, Axis::X, to, duration).SetEase(Ease::Linear);
    }
    float X() const { return m_Target->Position().x; }

    Ref<Component> m_Owner = Make<Component>();
    Ref<SceneObject> m_Target = SceneObject::Create("target");
    int m_Completions = 0;
    const Callback m_CountCompletion = [this] { ++m_Completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    MoveX(10, 1).SetDelay(0.5f).OnComplete(m_CountCompletion);
    Play(0.4);
    m_Target->SetPosition({2, 0, 0});
    Play(0.6);
    // The delay takes 0.5 of the 1.0 seconds played, so the move is half done: from 2, set during
    // the delay, to 10 gives 6. A start read at creation would give 5.
    EXPECT_NEAR(X(), 6, 1e-3f);
    Play(0.5);
    EXPECT_EQ(X(), 10);
    Play(1);
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(TweenTest, LoopsAloneAndInsideAChain) {
    // After 1.25 laps from 0 to 10, Restart is a quarter into a new lap (2.5), Yoyo a quarter of
    // the way back (7.5), and Incremental has added the finished lap (10 + 2.5).
    const std::pair<LoopType, float> cases[] = {
        {LoopType::Restart, 2.5f}, {LoopType::Yoyo, 7.5f}, {LoopType::Incremental, 12.5f}};
    for (const bool isChained : {false, true}) {
        for (const auto& [type, expected] : cases) {
            m_Target->SetPosition(c_Zero);
            const Tween tween = isChained ? Tweens::Chain(m_Owner.Get()).Append(MoveX(10, 1)) : MoveX(10, 1);
            tween.SetLoops(c_Endless, type);
            Play(1.25);
            EXPECT_NEAR(X(), expected, 1e-3f) << isChained;
            // The tween is endless and would go on moving the shared target in the next round.
            tween.Kill();
        }
    }
}

TEST_F(TweenTest, AChainPlaysItsStepsInTurnEvenInOneLongFrame) {
    std::vector<float> seen;
    const Callback look = [&] { seen.push_back(X()); };
    Tweens::Chain(m_Owner.Get())
        .AppendCallback(look)
        .AppendInterval(0.02f)
        .Append(MoveX(4, 0.02f))
        .AppendCallback(look)
        .Append(MoveX(9, 0.02f))
        .OnComplete(look);
    // A kill by target must leave the moves inside the chain alone, or the chain would not reach 4
    // and 9.
    Tweens::Kill(*m_Target);
    Frames(2, 0.1);
    // All steps together last 0.06 seconds, less than one frame of 0.1, yet each callback must see
    // x as it is at its own place in the chain.
    EXPECT_THAT(seen, ElementsAre(0, 4, 9));
}

TEST_F(TweenTest, AStepWaitsForItsDelayAndCompletesOnceAtItsEnd) {
    int stepCompletions = 0;
    Tweens::Chain(m_Owner.Get())
        .Append(MoveX(4, 1).SetDelay(1).OnComplete([&] { ++stepCompletions; }))
        .OnComplete(m_CountCompletion);
    // These 1.5 seconds are 1 of delay and half of the move from 0 to 4, hence x = 2.
    Frames(75, 0.02);
    EXPECT_NEAR(X(), 2, 1e-3f);
    EXPECT_EQ(stepCompletions, 0);
    Frames(30, 0.02);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(stepCompletions, 1);
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(TweenTest, EachLapOfALoopingChainCallsItsStepsAgain) {
    for (const LoopType type : {LoopType::Restart, LoopType::Incremental}) {
        m_Completions = 0;
        const Tween chain = Tweens::Chain(m_Owner.Get()).AppendCallback(m_CountCompletion).AppendInterval(1);
        chain.SetLoops(3, type);
        // Four seconds cover the three laps of 1 second and leave time for a fourth, which must
        // not come.
        Frames(200, 0.02);
        EXPECT_EQ(m_Completions, 3) << static_cast<int>(type);
    }
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAskedAndOnlyWhatHasAnEnd) {
    MoveX(1, 1).OnComplete(m_CountCompletion);
    Tweens::Kill(*m_Target);
    MoveX(2, 1).SetDelay(5).OnComplete(m_CountCompletion);
    MoveX(3, 1).SetLoops(c_Endless).OnComplete(m_CountCompletion);
    // The first tween was killed without completing and the endless one has no end to jump to, so
    // only the delayed one lands, at 2, and counts.
    Tweens::Kill(*m_Target, true);
    // Longer than the delay and the move together, so a tween that outlived the kill would show.
    Play(7);
    EXPECT_EQ(X(), 2);
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(TweenTest, EndsWithItsOwnerOrTargetAlsoFromInsideItsCallback) {
    for (const bool isOwner : {true, false}) {
        // The first round destroys the owner, so the second needs a new one. The target is
        // destroyed in the last round because nothing makes it again.
        m_Owner = Make<Component>();
        MoveX(10, 1)
            .OnUpdate([&] { isOwner ? m_Owner->Destroy() : m_Target->Destroy(); })
            .OnComplete(m_CountCompletion);
        Play(2);
        EXPECT_EQ(m_Completions, 0);
        EXPECT_EQ(Runtime::System<TweenPlayer>().Count(), 0u);
    }
}

TEST_F(TweenTest, ACallbackMayKillStartAndFail) {
    MoveX(1, 0.1f).OnComplete([&] {
        Tweens::Kill(*m_Target, true);
        MoveX(5, 0.1f).SetUnscaled().OnComplete(m_CountCompletion);
        // Scaled time stands still from here on, so the new tween reaches 5 only because it is
        // unscaled.
        Time::SetScale(0);
        throw std::runtime_error("broken");
    });
    Play(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("In a tween: broken"));
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(TweenTest, PathsAndJumpsPassThroughTheirPoints) {
    Tweens::Path(m_Owner.Get(), *m_Target, {{0, 0, 0}, {2, 3, 0}, {4, 0, 0}}, 1).SetEase(Ease::Linear);
    Play(0.5);
    EXPECT_LT(glm::distance(m_Target->Position(), {2, 3, 0}), 0.01f);
    Play(0.5);

    Tweens::Jump(m_Owner.Get(), *m_Target, {8, 0, 0}, -5, 1, 1).SetEase(Ease::Linear);
    Play(0.5);
    // Half way from x = 4 to 8, at the turning point of the single hop. The negative height makes
    // it dip to y = -5.
    EXPECT_LT(glm::distance(m_Target->Position(), {6, -5, 0}), 0.01f);
    Play(0.5);
    EXPECT_EQ(m_Target->Position(), Vec3(8, 0, 0));
}

TEST_F(TweenTest, AJumpOfTwoHopsLandsHalfWayAtTheFirst) {
    m_Target->SetPosition({8, 0, 0});
    Tweens::Jump(m_Owner.Get(), *m_Target, {0, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Play(0.25);
    // Each hop takes half a second. At 0.25 the first is at its peak of 2, a quarter of the way
    // from 8 to 0, so x = 6; at 0.5 it is down at x = 4.
    EXPECT_LT(glm::distance(m_Target->Position(), {6, 2, 0}), 0.01f);
    Play(0.25);
    EXPECT_LT(glm::distance(m_Target->Position(), {4, 0, 0}), 0.01f);
}

TEST_F(TweenTest, APathHoldsAtItsEndsUnderAnEaseThatOvershoots) {
    Tweens::Path(m_Owner.Get(), *m_Target, {{0, 0, 0}, {2, 1, 0}}, 1).SetEase(Ease::InBack);
    // InBack runs below 0 at first, so here it asks for a place before the path's first point.
    Play(0.2);
    EXPECT_EQ(m_Target->Position(), Vec3(0, 0, 0));
}

TEST(CurveTest, WrapsAndNeverOvershoots) {
    const std::pair<WrapMode, float> cases[] = {{WrapMode::Clamp, 4}, {WrapMode::Loop, 1}, {WrapMode::PingPong, 3}};
    for (const auto& [wrap, expected] : cases) {
        // The line rises by 2 a second up to time 2. At 2.5, Clamp holds 4, Loop wraps to 0.5 and
        // gives 1, and PingPong turns back to 1.5 and gives 3.
        EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 4}}, wrap).Evaluate(2.5f), expected);
    }
    // Before its first key a curve holds the first value.
    EXPECT_FLOAT_EQ(Curve::Linear({{0.3f, 0.9f}, {1, 0}}).Evaluate(0.1f), 0.9f);

    const Curve steep = Curve::Smooth({{0, 0}, {0.1f, 0.95f}, {1, 1}});
    for (int i = 1; i <= 100; ++i) {
        const float time = static_cast<float>(i) / 100;
        EXPECT_GE(steep.Evaluate(time), steep.Evaluate(time - 0.01f)) << time;
    }
}

TEST(CurveTest, BetweenKeysASmoothCurveLeavesEachKeyAtThatKeysOwnSlope) {
    // The middle key's slope is the harmonic mean of 1 and 2, i.e. 4/3; the ends rest.
    const Curve curve = Curve::Smooth({{0, 0}, {1, 1}, {2, 3}});
    // Half way along a cubic span of length 1, the value is the mean of the ends plus an eighth of
    // the first slope less the second: 1/2 - (4/3)/8 = 1/3, and 2 + (4/3)/8 = 2 + 1/6.
    const std::pair<float, float> cases[] = {{0.5f, 1.0f / 3}, {1.5f, 2 + 1.0f / 6}, {1, 1}};
    for (const auto& [time, expected] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
}

TEST_F(TweenTest, CompletedFromItsOwnUpdateItLandsAndCompletesOnce) {
    MoveX(10, 1).OnComplete(m_CountCompletion).OnUpdate([this] { Tweens::Kill(*m_Target, true); });
    // The second frame would show a second completion if the tween were still listed after
    // completing itself.
    Frames(2);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(m_Completions, 1);
}

TEST_F(TweenTest, AChainThatIsPlayingRefusesFurtherSteps) {
    const Tween chain = Tweens::Chain(m_Owner.Get());
    chain.AppendCallback([&] { chain.AppendInterval(1); }).AppendInterval(1);
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("before it plays")));
}

}  // namespace
