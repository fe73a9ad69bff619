/*
 * Plays sources through a loopback device, which makes samples only when asked, so the tests
 * measure what would be heard without waiting for it. A frame of the game hands the state of the
 * sources to the output; rendering then moves the sound on by an exact number of samples. Calling
 * Render or Peak with no frame before it lets the sound run on while the game stands still.
 */
#include "Platform/SoundOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "Engine/Audio/AudioSource.h"
#include "Support/RuntimeTest.h"

namespace {

constexpr int c_Rate = 44100;
// Render relies on this format: two floats for each sample frame. The zero ends the list.
constexpr ALCint c_Format[] = {
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, c_Rate, 0};
constexpr float c_Silence = 1e-4f;

class SoundOutputTest : public RuntimeTest {
protected:
    SoundOutputTest() {
        // A loader that is stuck fails the test instead of holding it.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_Output->IsLoading() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
        EXPECT_FALSE(m_Output->IsLoading()) << "the clips are still loading after a minute";
    }

    static AudioSource& SourceOf(const char* clip) {
        return Make<AudioSource>([&](AudioSource& source) { source.m_Clip = AudioClip::Load(clip); });
    }

    std::vector<float> Render(double seconds) {
        // The buffer counts floats and the device counts stereo pairs: 0.1 s is 4410 pairs in 8820
        // floats.
        std::vector<float> samples(std::lround(seconds * c_Rate) * 2);
        alcRenderSamplesSOFT(m_Device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
        return samples;
    }

    float Peak(double seconds) {
        float peak = 0;
        for (const float sample : Render(seconds)) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    // The peak of the next `seconds` after one frame of the game.
    float Hear(double seconds) {
        Frames();
        return Peak(seconds);
    }

    ALCdevice* m_Device = alcLoopbackOpenDeviceSOFT(nullptr);
    std::optional<SoundOutput> m_Output{std::in_place, m_Device, c_Format};
};

TEST_F(SoundOutputTest, OneShotsOverlapAndKeepTheirVolumeAndPitch) {
    AudioSource& source = SourceOf("Win");
    const float length = source.m_Clip->Seconds();
    source.m_Volume = 0.25f;
    source.PlayOneShot();
    const float alone = Hear(length / 2);
    EXPECT_NEAR(alone, 0.25f * 0.53f * 0.6f, 0.01f);
    EXPECT_GT(Peak(length), c_Silence);

    source.PlayOneShot();
    source.PlayOneShot();
    // Both start in the same frame, so their peaks fall together and add up.
    EXPECT_NEAR(Hear(length), 2 * alone, 0.01f);

    source.m_Pitch = 2;
    source.PlayOneShot();
    // At twice the pitch the clip lasts half as long, so what follows length / 2 + 0.01 is silent.
    EXPECT_GT(Hear(length / 2 + 0.01), c_Silence);
    EXPECT_LT(Peak(length), c_Silence);
}

TEST_F(SoundOutputTest, MusicLoopsWithoutASeamAndOutlastsAFloodOfEffects) {
    AudioSource& music = SourceOf("Music");
    music.m_Loops = true;
    music.Play();
    AudioSource& effect = SourceOf("Shoot");
    effect.m_Volume = 0;
    // Twice as many effects as there are voices, muted so that they leave the samples compared
    // below unchanged.
    for (size_t i = 0; i < 2 * SoundOutput::c_MaxVoices; ++i) effect.PlayOneShot();
    Frames();

    const double length = static_cast<double>(music.m_Clip->Decode().interleaved.size() / 2) / c_Rate;
    Render(1);
    const auto firstRound = Render(0.1);
    // The first round was taken from 1 s to 1.1 s, so this stops at 1 s plus one length, the same
    // place a round later.
    Render(length - 0.1);
    EXPECT_GT(std::ranges::max(firstRound), c_Silence);
    EXPECT_THAT(Render(0.1), testing::Pointwise(testing::FloatNear(c_Silence), firstRound));

    music.m_Loops = false;
    EXPECT_GT(Hear(length), c_Silence);
    EXPECT_LT(Peak(0.1), c_Silence);
}

TEST_F(SoundOutputTest, IsSilentWhilePausedAndOnceStopped) {
    AudioSource& music = SourceOf("Music");
    music.Play();
    Hear(1);

    // No frame runs while the application is paused.
    m_Runtime->SetPaused(true);
    Render(0.05);
    EXPECT_LT(Peak(0.1), c_Silence);
    // Set before the application resumes, so no frame lets the music through; a new one-shot is
    // held too.
    AudioSource::PauseAll(true);
    m_Runtime->SetPaused(false);
    SourceOf("Shoot").PlayOneShot();
    EXPECT_LT(Hear(0.1), c_Silence);

    AudioSource::PauseAll(false);
    Hear(0.5);
    EXPECT_GT(Peak(0.1), c_Silence);
    music.Object().SetActive(false);
    Hear(0.05);
    EXPECT_LT(Peak(0.1), c_Silence);
}

TEST_F(SoundOutputTest, WithoutADeviceTheGameGoesOn) {
    m_Output.emplace(nullptr);
    AudioSource& source = SourceOf("Win");
    source.Play();
    Frames();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(m_Log.notes, testing::Contains(testing::HasSubstr("no sound device")));
}

}  // namespace
