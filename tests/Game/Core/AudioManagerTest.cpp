/*
 * Drives the static functions of AudioManager against a small table of clips and reads from the
 * sound log what was really started. The switches for sound and music start off, so a test turns
 * on what it wants to hear. Time moves only through Play and Frames, which is how the tests reach
 * delays and the gap between repeats.
 */
#include "Game/Core/AudioManager.h"
#include "Support/RuntimeTest.h"
#include "Support/SoundLog.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Velmora::Core::AudioManager;

class AudioManagerTest : public RuntimeTest {
protected:
    AudioManagerTest() {
        // The name "Win" is entered twice, and the tests expect the clip and settings of the first
        // entry. The third value marks music, which follows the music switch instead of the sound
        // switch.
        m_Manager = Make<AudioManager>([](AudioManager& manager) {
            manager.m_AudioClips = {{"Music", AudioClip::Load("Music"), true},
                                    {"MainMusic", AudioClip::Load("MainMusic"), true},
                                    {"Win", AudioClip::Load("Win"), false, 0.5f, 1.25f},
                                    {"Win", AudioClip::Load("Fail")},
                                    {"Shoot", AudioClip::Load("Shoot")}};
        });
        Play(0.1);
    }

    Ref<AudioManager> m_Manager;
    // Built before the constructor's body runs, so the log is there before the manager is.
    SoundLog m_Sounds;
};

TEST_F(AudioManagerTest, ABurstOfOneSoundIsHeardOnceAndSilentRequestsCountToo) {
    AudioManager::PlayOneShot("Win");
    AudioManager::SetSoundOn(true);
    // The silent request a moment ago already used up this one's turn.
    AudioManager::PlayOneShot("Win");
    EXPECT_THAT(m_Sounds.TakeNames(), IsEmpty());

    Play(0.06);
    // The gap is kept per name: "Shoot" sounds right after "Win", but the second "Win" does not. A
    // gap of 0.06 s is enough for a repeat and 0.04 s is not.
    for (const char* name : {"Win", "Shoot", "Win", "NoSuchSound"}) AudioManager::PlayOneShot(name);
    Play(0.04);
    AudioManager::PlayOneShot("Shoot");
    EXPECT_THAT(m_Sounds.TakeNames(), ElementsAre("Win", "Shoot"));
}

TEST_F(AudioManagerTest, OverridesHoldForOnePlay) {
    AudioManager::SetSoundOn(true);
    // The arguments come in the reverse order of VoiceSettings: 2 is its second value, 0.25 its
    // first.
    AudioManager::PlayOneShot("Win", 2.0f, 0.25f);
    AudioManager::PlayOneShotDelayed("Win", 0.5f);
    Play(0.4);
    EXPECT_THAT(m_Sounds.Take(), ElementsAre(testing::Field(&SoundCommand::settings, VoiceSettings{0.25f, 2})));
    // Now 0.6 s in, past the delay of 0.5 s; the clip's own settings are back.
    Play(0.2);
    EXPECT_THAT(m_Sounds.Take(), ElementsAre(testing::Field(&SoundCommand::settings, VoiceSettings{0.5f, 1.25f})));
}

TEST_F(AudioManagerTest, OneMusicPlaysAtATimeAndComesBackWithItsSwitch) {
    AudioManager::SetSoundOn(true);
    AudioManager::Play("Music", true);
    AudioManager::Play("Shoot", false);
    EXPECT_FALSE(AudioManager::IsPlaying("Music"));
    AudioManager::SetMusicOn(true);
    AudioManager::Play("Music", true);
    EXPECT_THAT(m_Sounds.TakeNames(), ElementsAre("Shoot", "Music"));

    AudioManager::PlayDelayed("MainMusic", true, 0);
    Frames();
    EXPECT_FALSE(AudioManager::IsPlaying("Music"));
    EXPECT_TRUE(AudioManager::IsPlaying("MainMusic"));
    AudioManager::SetMusicOn(false);
    EXPECT_FALSE(AudioManager::IsPlaying("MainMusic"));
    // The switch brings back the music that played last, not the one it replaced.
    AudioManager::SetMusicOn(true);
    EXPECT_TRUE(AudioManager::IsPlaying("MainMusic"));
}

TEST_F(AudioManagerTest, StoppedMusicIsForgotten) {
    AudioManager::SetMusicOn(true);
    AudioManager::Play("Music", true);
    AudioManager::StopDelayed("Music", 1);
    Play(1.1);
    // Turning the switch on again would revive music that was merely silenced, so this shows that
    // it was forgotten.
    AudioManager::SetMusicOn(true);
    EXPECT_FALSE(AudioManager::IsPlaying("Music"));

    AudioManager::Play("Music", true);
    Frames(1, 50);
    AudioManager::StopOnEnd("Music");
    Frames();
    Frames(1, 20);
    EXPECT_TRUE(AudioManager::IsPlaying("Music"));
    Frames(1, 10);
    AudioManager::SetMusicOn(true);
    EXPECT_FALSE(AudioManager::IsPlaying("Music"));
}

TEST_F(AudioManagerTest, WithoutAManagerNothingSounds) {
    m_Manager->Object().Destroy();
    Frames();
    AudioManager::SetSoundOn(true);
    AudioManager::SetMusicOn(true);
    AudioManager::PlayOneShot("Win");
    AudioManager::PlayDelayed("Music", true, 0);
    // Gives the request with no delay the frame in which it would start.
    Frames();
    EXPECT_FALSE(AudioManager::SoundOn() || AudioManager::MusicOn() || AudioManager::IsPlaying("Music"));
    EXPECT_THAT(m_Sounds.TakeNames(), IsEmpty());
}

}  // namespace
