// Carries out the engine's sound commands on an OpenAL device, for as long as it lives. Clips are decoded on a
// thread of their own, shortest first, and a voice whose clip is not ready starts as soon as it is.
#pragma once

#include <array>
#include <atomic>
#include <span>
#include <thread>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "Engine/Audio/SoundCommand.h"
#include "Engine/Scene/Ref.h"

class SoundOutput : public Referable {
public:
    // Beyond this many, the oldest sound that does not loop makes room.
    static constexpr size_t c_MaxVoices = 32;

    // Null when there is none.
    static ALCdevice* OpenDefaultDevice();

    // Takes over the device; with none it stays silent. The runtime must exist, so that the clips can be found.
    explicit SoundOutput(ALCdevice* device = OpenDefaultDevice(), const ALCint* contextAttributes = nullptr);
    ~SoundOutput() override;

    bool IsLoading() const { return m_LoadedCount < m_Clips.size(); }

private:
    struct Voice {
        ALuint source = 0;
        uint64_t id = 0;
        size_t clipIndex = 0;
        bool loops = false;
        // For its clip, or for a pause to end.
        bool isWaiting = false;
    };

    void LoadClips(const std::stop_token& stop);
    void CarryOut(std::span<const SoundCommand> commands);
    void Start(const SoundCommand& command);
    void Pause();
    void PlayWaitingVoices();
    Voice* FindVoice(uint64_t id);
    Voice& LeastNeededVoice();
    static void Adjust(Voice& voice, const VoiceSettings& settings);
    static void Stop(Voice& voice);

    ALCdevice* m_Device;
    ALCcontext* m_Context = nullptr;
    std::vector<const AudioClip*> m_Clips;
    std::vector<ALuint> m_Buffers;  // one for each clip
    std::atomic<size_t> m_LoadedCount = 0;
    std::jthread m_Loader;
    std::array<Voice, c_MaxVoices> m_Voices;
    bool m_IsPaused = false;
};
