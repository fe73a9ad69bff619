// Plays the game's sounds and music by name. Each name gets one player, made on first use below the music root or
// the sound root; the active flags of those two are the player's music and sound switches. The static operations do
// nothing in a scene without an audio manager, and so does a name that the table lacks.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Core/SingletonComponent.h"

namespace Velmora::Core {

class AudioManager : public SingletonComponent<AudioManager> {
public:
    // Takes the place of the table's value for one play.
    using Override = std::optional<float>;

    struct AudioClipData {
        std::string Name;
        const AudioClip* Clip = nullptr;
        bool isMusic = false;
        float Volume = 1;
        float Pitch = 1;
        float SpatialBlend = 0;
    };

    struct AudioSourceData {
        // A burst of one sound is heard once: one-shots must be further apart than this many seconds.
        static inline double timeIntervalLimit = 0.05;

        float& volume() const { return Source->m_Volume; }
        float& pitch() const { return Source->m_Pitch; }
        float& spatialBlend() const { return Source->m_SpatialBlend; }
        bool& loop() const { return Source->m_Loops; }
        bool isPlaying() const { return Source->IsPlaying(); }
        bool isMusic() const { return ClipData->isMusic; }

        void PlayOneShot();
        void Play() const { Source->Play(); }
        void Stop() const { Source->Stop(); }

        Ref<AudioSource> Source;
        const AudioClipData* ClipData = nullptr;
        float PlayTime = 0;
        double lastPlayTime = 0;
    };

    static void PlayOneShot(const std::string& audioName, Override pitch = {}, Override volume = {},
                            Override spatialBlend = {});
    static void PlayOneShotDelayed(const std::string& audioName, float delay, Override pitch = {},
                                   Override volume = {}, Override spatialBlend = {});
    // Leaves a clip that is sounding alone. Music takes the place of the music before it.
    static void Play(const std::string& audioName, bool loop);
    static void PlayDelayed(const std::string& audioName, bool loop, float delay);
    static void Stop(const std::string& audioName);
    static void StopDelayed(const std::string& audioName, float delay);
    static void StopOnEnd(const std::string& audioName);
    static bool IsPlaying(const std::string& audioName);

    // Both are off until the stored settings are applied.
    static bool SoundOn();
    static void SetSoundOn(bool isOn);
    static bool MusicOn();
    // Also starts the remembered music afresh.
    static void SetMusicOn(bool isOn);

    void Initialize();
    void PlayAudioOneShot(const std::string& audioName, Override pitch = {}, Override volume = {},
                          Override spatialBlend = {});
    void PlayAudio(const std::string& audioName, bool loop);
    void StopAudio(const std::string& audioName);
    void StopAudioOnEnd(const std::string& audioName);
    bool IsAudioPlaying(const std::string& audioName);
    // Also puts the player's settings back to the table's.
    bool TryGetAudioSource(const std::string& audioName, AudioSourceData*& sourceData);
    // -1 for a name that the table lacks.
    int GetClipIndex(const std::string& audioName) const;
    void ReplayMusic();
    void PauseAll(bool pause);
    void CallDelayed(Callback callBack, float delay);

    // Players point into the table, so it stays as it is once the scene is built.
    std::vector<AudioClipData> m_AudioClips;

protected:
    void RegisterInstance() override;

private:
    void ForgetMusic(const AudioSourceData* sourceData);

    std::unordered_map<std::string, AudioSourceData> m_AudioSources;
    AudioSourceData* m_PlayingMusic = nullptr;
    Ref<SceneObject> m_MusicRoot;
    Ref<SceneObject> m_SoundRoot;
};

}  // namespace Velmora::Core
