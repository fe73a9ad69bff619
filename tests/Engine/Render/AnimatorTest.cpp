/*
 * Plays the clips of one model and compares poses, each reduced by Pose to a single vector. Play
 * cuts to a state and CrossFade blends into it, and a pose can be read right after either call
 * without a frame in between. Exact comparisons stand where a pose must be held, approximate ones
 * where time has passed.
 */
#include "Engine/Render/Animator.h"
#include "Support/RenderTest.h"

using namespace testing;

namespace {

class AnimatorTest : public RenderTest {
protected:
    static Animator& AddCommander() { return AddModel("commander").Object().Add<Animator>(); }

    // One point of each node, summed: it changes when any part moves.
    static Vec3 Pose(const Animator& animator) {
        const auto& nodes = Model::Load("commander")->Nodes();
        Vec3 sum = c_Zero;
        for (size_t i = 0; i < nodes.size(); ++i) sum += Vec3(animator.PoseOf(i, nodes[i].rest).Matrix() * Vec4(1));
        return sum;
    }

    Animator& m_Animator = AddCommander();
};

TEST_F(AnimatorTest, AClipLoopsHoldsOrGoesOn) {
    m_Animator.Play("Taunt");
    Play(0.3);
    const Vec3 early = Pose(m_Animator);
    // One full length of the clip later, a loop is back at the same pose.
    Play(Model::Load("commander")->FindAnimation("Taunt")->seconds);
    EXPECT_THAT(Pose(m_Animator), IsAbout(early));

    m_Animator.Play("CommanderHit");
    Play(2);
    EXPECT_EQ(m_Animator.State(), "Idle");

    m_Animator.Play("CommanderDying");
    Play(2);
    const Vec3 fallen = Pose(m_Animator);
    Play(0.3);
    // Exactly equal, because a clip that holds its end no longer moves.
    EXPECT_EQ(Pose(m_Animator), fallen);
    EXPECT_THAT(fallen, Not(IsAbout(early, 0.3f)));
}

TEST_F(AnimatorTest, AFadeNeverJumpsEvenWhenInterruptedAndEndsInTheNewClip) {
    m_Animator.Play("CommanderDying");
    Play(2);
    for (const char* state : {"Run", "Taunt"}) {
        Play(0.1);
        const Vec3 before = Pose(m_Animator);
        m_Animator.CrossFade(state, 0.25f);
        // No frame has run since the fade began, so it must start from the pose last shown. The
        // second fade starts 0.1 seconds into the first, from a mixture.
        EXPECT_THAT(Pose(m_Animator), IsAbout(before)) << state;
    }

    Animator& cut = AddCommander();
    cut.Play("Taunt");
    Play(0.1);
    EXPECT_THAT(Pose(m_Animator), Not(IsAbout(Pose(cut), 0.05f)));
    Play(0.2);
    // The fade of 0.25 seconds is over after 0.3, and both animators started Taunt at the same
    // moment.
    EXPECT_THAT(Pose(m_Animator), IsAbout(Pose(cut)));
}

TEST_F(AnimatorTest, CopiesIdleOutOfStepWithoutTouchingTheGamesDice) {
    EXPECT_NE(Pose(AddCommander()), Pose(m_Animator));
    // A fresh stream from the same seed gives the same bits only if no animator has drawn from the
    // game's.
    EXPECT_EQ(m_Runtime->Dice().Bits(), RandomStream(m_Settings.seed).Bits());
}

TEST_F(AnimatorTest, DisablingHoldsThePoseAndActivatingStartsAfresh) {
    m_Animator.Play("Run");
    m_Animator.SetEnabled(false);
    const Vec3 held = Pose(m_Animator);
    Play(0.1);
    m_Animator.SetEnabled(true);
    EXPECT_EQ(Pose(m_Animator), held);
    EXPECT_EQ(m_Animator.State(), "Run");

    m_Animator.Object().SetActive(false);
    m_Animator.Object().SetActive(true);
    EXPECT_EQ(m_Animator.State(), "Idle");
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
    m_Animator.CrossFade("Moonwalk", 0.1f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Moonwalk")));
    EXPECT_EQ(m_Animator.State(), "Idle");
}

}  // namespace
