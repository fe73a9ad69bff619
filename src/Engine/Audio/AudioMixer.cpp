/*
 * Mirrors every playing sound as a voice and queues commands that bring a sound device in line.
 * Playing, stopping and pausing queue theirs at once, while changes to a source's settings are
 * noticed in Step, which moves the voices on, drops the finished ones and raises the queue. Since
 * nothing is reported back, a voice's counted position alone decides when it has ended.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

namespace {

using Kind = SoundCommand::Kind;

// A voice with no pitch would never end.
constexpr float c_LowestPitch = 0.01f;

Vec3 OffsetFromListener(const AudioSource& source) {
    if (source.m_SpatialBlend <= 0 || !Camera::Main()) return c_Zero;
    // Blending shortens the offset: at 0.5, a source 10 units away is heard from 5.
    return Camera::Main()->Object().ToLocal(source.Object().Position()) * Clamp01(source.m_SpatialBlend);
}

VoiceSettings SettingsOf(const AudioSource& source, bool isOneShot) {
    return {Clamp01(source.m_Volume), std::max(source.m_Pitch, c_LowestPitch), OffsetFromListener(source),
            source.m_Loops && !isOneShot};
}

}  // namespace

void AudioMixer::Play(const AudioSource& source) {
    // One-shots are spared, and the Stop is queued ahead of the new Start.
    StopVoices(source, true);
    Start(source, false);
}

void AudioMixer::Stop(const AudioSource& source) { StopVoices(source, false); }

bool AudioMixer::IsSounding(const AudioSource& source) const {
    return std::ranges::any_of(m_Voices, [&](const Voice& voice) { return voice.source == &source; });
}

void AudioMixer::Step() {
    for (Voice& voice : m_Voices) {
        // Counts the time since the last step at the old pitch, before a new one is taken over.
        Advance(voice);
        if (!voice.isOneShot) FollowSource(voice);
    }
    // No Stop is queued, since such a voice ends by itself on the device too.
    std::erase_if(m_Voices, [](const Voice& voice) { return voice.position >= voice.clip->Seconds(); });
    Flush();
}

void AudioMixer::Flush() {
    OnCommands.Raise(m_Commands);
    m_Commands.clear();
}

void AudioMixer::Start(const AudioSource& source, bool isOneShot) {
    const VoiceSettings settings = SettingsOf(source, isOneShot);
    m_Voices.push_back({++m_LastVoice, source, source.m_Clip, settings, isOneShot, 0, Time::RealNow()});
    m_Commands.push_back({Kind::Start, m_LastVoice, source.m_Clip, settings});
}

void AudioMixer::StopVoices(const AudioSource& source, bool spareOneShots) {
    std::erase_if(m_Voices, [&](const Voice& voice) {
        if (voice.source != &source || (spareOneShots && voice.isOneShot)) return false;
        m_Commands.push_back({Kind::Stop, voice.id, voice.clip});
        return true;
    });
}

void AudioMixer::Advance(Voice& voice) const {
    // The mark moves on during a pause too, so time stepped through while paused is not counted
    // later.
    const double elapsed = Time::RealNow() - std::exchange(voice.countedUntil, Time::RealNow());
    if (IsPaused()) return;
    voice.position += elapsed * voice.settings.pitch;
    // In a clip of 3 seconds, position 3.8 becomes 0.8, which keeps a loop from being dropped as
    // finished.
    if (voice.settings.loops) voice.position = std::fmod(voice.position, voice.clip->Seconds());
}

void AudioMixer::FollowSource(Voice& voice) {
    const VoiceSettings settings = SettingsOf(*voice.source, false);
    if (settings == std::exchange(voice.settings, settings)) return;
    m_Commands.push_back({Kind::Adjust, voice.id, voice.clip, settings});
}

void AudioMixer::SetPauses(bool isGamePaused, bool isApplicationPaused) {
    const bool wasPaused = IsPaused();
    m_IsGamePaused = isGamePaused;
    m_IsApplicationPaused = isApplicationPaused;
    // Lifting one pause while the other still holds changes nothing for the device.
    if (IsPaused() == wasPaused) return;

    m_Commands.push_back({IsPaused() ? Kind::PauseAll : Kind::ResumeAll});
    // A paused application runs no frame that could deliver this.
    Flush();
}
