// Plays a clip. It is silent while it is not running, and falls silent when it stops running.
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

class AudioSource : public Component {
public:
    // From the beginning, in place of what an earlier Play started.
    void Play();
    // Once, over whatever is sounding, with the settings of this moment.
    void PlayOneShot();
    // Both take in its one-shots too.
    void Stop();
    bool IsPlaying() const;

    // Holds or releases every sound of the application.
    static void PauseAll(bool pause);

    void OnDisabled() override { Stop(); }

    const AudioClip* m_Clip = nullptr;
    float m_Volume = 1;
    float m_Pitch = 1;
    // 0: the same everywhere; 1: heard from where its object is.
    float m_SpatialBlend = 0;
    bool m_Loops = false;
};
