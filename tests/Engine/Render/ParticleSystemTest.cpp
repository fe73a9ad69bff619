/*
 * Plays bursts and loops of particles and checks how many live at a given time and where they are
 * drawn.
 */
#include "Engine/Render/ParticleSystem.h"
#include "Support/RenderTest.h"

namespace {

class ParticleSystemTest : public RenderTest {
protected:
    ParticleSystem& m_System = Make<ParticleSystem>();
};

TEST_F(ParticleSystemTest, ABurstWaitsForItsDelayAndOutlivesTheDuration) {
    m_System.m_BurstCount = 7;
    m_System.m_StartDelay = {0.2f, 0.2f};
    m_System.m_Duration = 0.1f;
    m_System.Play();
    Play(0.15);
    EXPECT_EQ(m_System.ParticleCount(), 0u);
    Play(1);
    // At 1.15 seconds the burst fired at 0.2 still lives, long after the duration of 0.1. By 1.25
    // it is gone, which puts a particle's life at about 1 second.
    EXPECT_EQ(m_System.ParticleCount(), 7u);
    EXPECT_FALSE(m_System.IsPlaying());
    Play(0.1);
    EXPECT_EQ(m_System.ParticleCount(), 0u);
    EXPECT_EQ(m_Runtime->Dice().Bits(), RandomStream(m_Settings.seed).Bits());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilStoppedAndDeactivatingWipesIt) {
    m_System.m_Loops = true;
    m_System.m_Rate = 30;
    m_System.Play();
    Play(3.5);
    // A rate of 30 and a life of 1 second keep about 30 alive. Half a second after Stop, half of
    // them remain.
    EXPECT_NEAR(m_System.ParticleCount(), 30, 1);
    m_System.Stop();
    Play(0.5);
    EXPECT_NEAR(m_System.ParticleCount(), 15, 1);
    m_System.Object().SetActive(false);
    EXPECT_EQ(m_System.ParticleCount(), 0u);
}

TEST_F(ParticleSystemTest, ItTakesThePlaceAndTintThatItIsGivenAfterPlay) {
    m_System.m_BurstCount = 1;
    m_System.m_ConeAngle = 0;
    m_System.Play();
    m_System.m_StartColor = c_Red;
    m_System.Object().SetPosition({1, 0, 0});
    m_System.Object().SetLocalScale(2);
    Frames(51);

    const Quad quad = Look().quads.Quads().at(0);
    // The centre (1, 1) is the place set after Play plus a straight rise of 1.
    EXPECT_THAT(quad[0].position, IsAbout({0.8f, 0.8f, 0}));
    EXPECT_THAT(quad[2].position, IsAbout({1.2f, 1.2f, 0}));
    EXPECT_EQ(quad[0].color, c_Red);
}

}  // namespace
