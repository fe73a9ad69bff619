/*
 * Static operations forward to the current instance, where each request by name goes through
 * TryGetAudioSource. That finds or makes the player and resets it from its table row, so overrides
 * and the loop flag have to be set after it. m_PlayingMusic remembers the music started last,
 * which lets new music stop it and the music switch restart it. Delayed operations call the static
 * ones again once their time has come.
 */
#include "Game/Core/AudioManager.h"

#include "Engine/Scene/Time.h"

namespace Velmora::Core {

void AudioManager::AudioSourceData::PlayOneShot() {
    // With the limit at 0.05, a call 0.03 seconds after the last accepted one is dropped. A
    // dropped call does not move lastPlayTime, so a steady stream of calls still sounds at
    // intervals.
    if (Time::Now() - lastPlayTime <= timeIntervalLimit) return;
    lastPlayTime = Time::Now();
    Source->PlayOneShot();
}

void AudioManager::PlayOneShot(const std::string& audioName, Override pitch, Override volume,
                               Override spatialBlend) {
    if (Instance()) Instance()->PlayAudioOneShot(audioName, pitch, volume, spatialBlend);
}

void AudioManager::PlayOneShotDelayed(const std::string& audioName, float delay, Override pitch, Override volume,
                                      Override spatialBlend) {
    // The lambda copies its arguments, as the caller's strings may be gone when it runs, and it
    // asks for the instance afresh.
    if (Instance()) Instance()->CallDelayed([=] { PlayOneShot(audioName, pitch, volume, spatialBlend); }, delay);
}

void AudioManager::Play(const std::string& audioName, bool loop) {
    if (Instance()) Instance()->PlayAudio(audioName, loop);
}

void AudioManager::PlayDelayed(const std::string& audioName, bool loop, float delay) {
    if (Instance()) Instance()->CallDelayed([=] { Play(audioName, loop); }, delay);
}

void AudioManager::Stop(const std::string& audioName) {
    if (Instance()) Instance()->StopAudio(audioName);
}

void AudioManager::StopDelayed(const std::string& audioName, float delay) {
    if (Instance()) Instance()->CallDelayed([=] { Stop(audioName); }, delay);
}

void AudioManager::StopOnEnd(const std::string& audioName) {
    if (Instance()) Instance()->StopAudioOnEnd(audioName);
}

bool AudioManager::IsPlaying(const std::string& audioName) {
    return Instance() && Instance()->IsAudioPlaying(audioName);
}

bool AudioManager::SoundOn() { return Instance() && Instance()->m_SoundRoot->IsActiveSelf(); }

void AudioManager::SetSoundOn(bool isOn) {
    if (Instance()) Instance()->m_SoundRoot->SetActive(isOn);
}

bool AudioManager::MusicOn() { return Instance() && Instance()->m_MusicRoot->IsActiveSelf(); }

void AudioManager::SetMusicOn(bool isOn) {
    if (!Instance()) return;
    Instance()->m_MusicRoot->SetActive(isOn);
    // Switching off does not clear m_PlayingMusic, so there is still something to restart when
    // music is switched on again.
    Instance()->ReplayMusic();
}

void AudioManager::RegisterInstance() {
    // Must come before Initialize, whose static setters do nothing while Instance() is null.
    SingletonComponent::RegisterInstance();
    Initialize();
}

void AudioManager::Initialize() {
    // Points into the map that is cleared next, so it must not outlive those entries.
    m_PlayingMusic = nullptr;
    m_AudioSources.clear();
    // Saves rehashing only: entries of an unordered_map keep their address as it grows, which
    // m_PlayingMusic relies on.
    m_AudioSources.reserve(m_AudioClips.size());
    m_MusicRoot = Object().AddChild("MusicRoot");
    m_SoundRoot = Object().AddChild("SoundRoot");
    // The setters reach through the roots, so both roots must exist by now.
    SetSoundOn(false);
    SetMusicOn(false);
}

void AudioManager::PlayAudioOneShot(const std::string& audioName, Override pitch, Override volume,
                                    Override spatialBlend) {
    AudioSourceData* player = nullptr;
    if (!TryGetAudioSource(audioName, player)) return;
    // An override holds until the next lookup of this name, even one by IsAudioPlaying, writes the
    // table's values back.
    if (pitch) player->pitch() = *pitch;
    if (volume) player->volume() = *volume;
    if (spatialBlend) player->spatialBlend() = *spatialBlend;
    player->PlayOneShot();
}

void AudioManager::PlayAudio(const std::string& audioName, bool loop) {
    AudioSourceData* player = nullptr;
    // A player that is already sounding also keeps its present loop flag.
    if (!TryGetAudioSource(audioName, player) || player->isPlaying()) return;
    if (player->isMusic()) {
        if (m_PlayingMusic) m_PlayingMusic->Stop();
        m_PlayingMusic = player;
    }
    player->loop() = loop;
    player->Play();
}

void AudioManager::StopAudio(const std::string& audioName) {
    AudioSourceData* player = nullptr;
    if (!TryGetAudioSource(audioName, player)) return;
    player->Stop();
    ForgetMusic(player);
}

void AudioManager::StopAudioOnEnd(const std::string& audioName) {
    AudioSourceData* player = nullptr;
    if (!TryGetAudioSource(audioName, player)) return;
    // Lets the current pass run to its end instead of cutting it off. The music is forgotten at
    // once, so the music switch will not restart it, nor will new music stop it.
    player->loop() = false;
    ForgetMusic(player);
}

bool AudioManager::IsAudioPlaying(const std::string& audioName) {
    AudioSourceData* player = nullptr;
    return TryGetAudioSource(audioName, player) && player->isPlaying();
}

bool AudioManager::TryGetAudioSource(const std::string& audioName, AudioSourceData*& sourceData) {
    auto known = m_AudioSources.find(audioName);
    if (known == m_AudioSources.end()) {
        // The table is searched only until the name has a player; after that the map answers.
        const int index = GetClipIndex(audioName);
        if (index < 0) return false;
        const AudioClipData& row = m_AudioClips[index];
        SceneObject& object = (row.isMusic ? m_MusicRoot : m_SoundRoot)->AddChild(fmt::format("Player{}", index));
        known = m_AudioSources.emplace(audioName, AudioSourceData{object.Add<AudioSource>(), &row}).first;
    }

    sourceData = &known->second;
    const AudioClipData& row = *sourceData->ClipData;
    sourceData->Source->m_Clip = row.Clip;
    sourceData->volume() = row.Volume;
    sourceData->pitch() = row.Pitch;
    sourceData->spatialBlend() = row.SpatialBlend;
    return true;
}

int AudioManager::GetClipIndex(const std::string& audioName) const {
    // If two rows share a name, the first one wins and the second is never reached by name.
    const auto row = std::ranges::find(m_AudioClips, audioName, &AudioClipData::Name);
    return row == m_AudioClips.end() ? -1 : static_cast<int>(row - m_AudioClips.begin());
}

void AudioManager::ReplayMusic() {
    if (m_PlayingMusic) m_PlayingMusic->Play();
}

void AudioManager::PauseAll(bool pause) { AudioSource::PauseAll(pause); }

void AudioManager::CallDelayed(Callback callBack, float delay) { CallAfter(delay, std::move(callBack)); }

void AudioManager::ForgetMusic(const AudioSourceData* sourceData) {
    // The comparison keeps the music remembered when the player being stopped is a sound or some
    // other piece.
    if (m_PlayingMusic == sourceData) m_PlayingMusic = nullptr;
}

}  // namespace Velmora::Core
