/*
 * Checks how long sources sound and which commands the mixer sends for them. Some tests subscribe
 * to the mixer's commands or keep a SoundLog to see what is sent; others only ask the source
 * whether it is playing. The fixture gives each test a fresh source with a loaded clip.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Support/RuntimeTest.h"
#include "Support/SoundLog.h"

namespace {

class AudioSourceTest : public RuntimeTest {
protected:
    AudioSource& m_Source = Make<AudioSource>([](AudioSource& source) { source.m_Clip = AudioClip::Load("Win"); });
    // Declared after m_Source because members are initialised in that order and this one reads the
    // source's clip.
    const float m_Length = m_Source.m_Clip->Seconds();
};

TEST_F(AudioSourceTest, SoundsForTheLengthOfItsClipAtItsPitchNotCountingPauses) {
    m_Source.m_Pitch = 2;
    m_Source.PlayOneShot();
    // At pitch 2 the clip lasts half its length, so 0.05 seconds are left when the pause begins.
    Play(m_Length / 2 - 0.05);

    AudioSource::PauseAll(true);
    m_Runtime->SetPaused(true);
    // Pausing and resuming the runtime must not wake sounds that PauseAll holds. If it did, the
    // next second would use up what is left.
    m_Runtime->SetPaused(false);
    Play(1);
    EXPECT_TRUE(m_Source.IsPlaying());

    AudioSource::PauseAll(false);
    Play(0.1);
    EXPECT_FALSE(m_Source.IsPlaying());
}

TEST_F(AudioSourceTest, AOneShotNeitherLoopsNorStopsForAPlayOfItsSource) {
    std::vector<SoundCommand> commands;
    AudioMixer::OnCommands.Subscribe(&m_Source, [&](std::span<const SoundCommand> sent) {
        commands.insert(commands.end(), sent.begin(), sent.end());
    });
    m_Source.m_Loops = true;
    // Sent as 1, the loudest a voice may be.
    m_Source.m_Volume = 3;
    m_Source.PlayOneShot();
    m_Source.Play();
    // After one and a half lengths the one-shot has run out, so it is the looping voice that still
    // plays.
    Play(m_Length * 1.5);

    using Kind = SoundCommand::Kind;
    // Two starts and no stop: Play left the one-shot sounding.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, Kind::Start);
    EXPECT_EQ(commands[0].settings, (VoiceSettings{.volume = 1, .loops = false}));
    EXPECT_EQ(commands[1].kind, Kind::Start);
    EXPECT_EQ(commands[1].settings, (VoiceSettings{.volume = 1, .loops = true}));
    EXPECT_TRUE(m_Source.IsPlaying());
}

TEST_F(AudioSourceTest, SoundsPauseOnceAndResumeWhenNeitherTheGameNorTheDeviceHoldsThem) {
    std::vector<SoundCommand::Kind> kinds;
    AudioMixer::OnCommands.Subscribe(&m_Source, [&](std::span<const SoundCommand> sent) {
        for (const SoundCommand& command : sent) kinds.push_back(command.kind);
    });
    auto& mixer = Runtime::System<AudioMixer>();
    mixer.SetGamePaused(true);
    mixer.SetGamePaused(true);
    mixer.SetApplicationPaused(true);
    // The device lets go while the game still holds the sounds, so nothing is sent until the game
    // lets go as well.
    mixer.SetApplicationPaused(false);
    EXPECT_THAT(kinds, testing::ElementsAre(SoundCommand::Kind::PauseAll));
    mixer.SetGamePaused(false);
    EXPECT_THAT(kinds, testing::ElementsAre(SoundCommand::Kind::PauseAll, SoundCommand::Kind::ResumeAll));
}

TEST_F(AudioSourceTest, CommandsThatNobodyTakesAreDropped) {
    m_Source.Play();
    Frames();
    EXPECT_THAT(SoundLog().Take(), testing::IsEmpty());
}

TEST_F(AudioSourceTest, ASpatialSoundIsPlacedAsTheCameraSeesIt) {
    Make<Camera>([](Camera& camera) { camera.m_IsMain = true; }).Object().SetPosition({4, 0, 0});
    SoundLog sounds;
    m_Source.m_SpatialBlend = 0.5f;
    m_Source.PlayOneShot();
    // From a camera at x = 4 the source lies at -4, and a blend of 0.5 takes half of that.
    EXPECT_EQ(sounds.Take().at(0).settings.offset, Vec3(-2, 0, 0));
    // Wholly spatial is as far as it goes.
    m_Source.m_SpatialBlend = 3;
    m_Source.PlayOneShot();
    EXPECT_EQ(sounds.Take().at(0).settings.offset, Vec3(-4, 0, 0));
}

TEST_F(AudioSourceTest, AMissingClipIsAnError) { EXPECT_THROW(AudioClip::Load("NoSuchSound"), std::runtime_error); }

}  // namespace
