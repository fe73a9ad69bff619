// Turns what the audio sources do into a list of sound commands for each frame. It needs no device: it knows what
// is sounding from the lengths of the clips.
#pragma once

#include <span>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/SoundCommand.h"

class AudioMixer {
public:
    // Raised once a frame, also with an empty list. The list is dropped afterwards, whoever listened.
    static inline Event<std::span<const SoundCommand>> OnCommands;

    void Play(const AudioSource& source);
    void PlayOneShot(const AudioSource& source) { Start(source, true); }
    void Stop(const AudioSource& source);
    bool IsSounding(const AudioSource& source) const;

    // Everything is held while either of these is set.
    void SetGamePaused(bool isPaused) { SetPauses(isPaused, m_IsApplicationPaused); }
    void SetApplicationPaused(bool isPaused) { SetPauses(m_IsGamePaused, isPaused); }

    void Step();
    // Hands over the list without waiting for the frame to end.
    void Flush();

private:
    struct Voice {
        uint64_t id;
        Ref<const AudioSource> source;
        const AudioClip* clip;
        VoiceSettings settings;
        bool isOneShot;
        double position = 0;  // in seconds of the clip
        double countedUntil;  // the real time that `position` stands for
    };

    void Start(const AudioSource& source, bool isOneShot);
    void StopVoices(const AudioSource& source, bool spareOneShots);
    void Advance(Voice& voice) const;
    void FollowSource(Voice& voice);
    void SetPauses(bool isGamePaused, bool isApplicationPaused);
    bool IsPaused() const { return m_IsGamePaused || m_IsApplicationPaused; }

    std::vector<Voice> m_Voices;
    std::vector<SoundCommand> m_Commands;
    uint64_t m_LastVoice = 0;
    bool m_IsGamePaused = false;
    bool m_IsApplicationPaused = false;
};
