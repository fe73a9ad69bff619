/*
 * Hands a source's calls to the mixer. Starting needs a running source with a clip; stopping has
 * no such condition, so OnDisabled can use it as well.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Runtime.h"

namespace {
AudioMixer& Mixer() { return Runtime::System<AudioMixer>(); }
}  // namespace

void AudioSource::Play() {
    if (IsRunning() && m_Clip) Mixer().Play(*this);
}

void AudioSource::PlayOneShot() {
    if (IsRunning() && m_Clip) Mixer().PlayOneShot(*this);
}

void AudioSource::Stop() { Mixer().Stop(*this); }

bool AudioSource::IsPlaying() const { return Mixer().IsSounding(*this); }

void AudioSource::PauseAll(bool pause) { Mixer().SetGamePaused(pause); }
