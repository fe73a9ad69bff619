/*
 * Turns batches of sound commands into calls on a fixed set of OpenAL sources, one for each voice.
 * CarryOut receives the batches: a start only claims a voice and marks it as waiting, and
 * PlayWaitingVoices then gives it its buffer and plays it. Meanwhile the loader thread fills the
 * buffers in the order of m_Clips, and m_LoadedCount tells the playing side how many are ready.
 * Without a device or a context nothing is subscribed and no thread starts.
 */
#include "Platform/SoundOutput.h"

#include <cstdlib>

#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/Log.h"

namespace {

// OpenAL spreads a mono clip over both speakers at about this share of its level. Stereo clips go straight to the
// speakers, and are turned down alike to keep the balance in which they were made.
constexpr float c_StereoGain = 0.6f;

ALint StateOf(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Drops what is written to the standard error stream while it lives.
class MutedErrorStream {
public:
    // Redirects the descriptor itself, so the whole process is muted meanwhile. If the old stream
    // cannot be duplicated, m_Stream stays negative and the destructor leaves the stream alone.
    MutedErrorStream() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        m_Stream = dup(STDERR_FILENO);
        if (m_Stream >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

    ~MutedErrorStream() {
        if (m_Stream < 0) return;
        dup2(m_Stream, STDERR_FILENO);
        close(m_Stream);
    }

private:
    int m_Stream = -1;
};

}  // namespace

// Each driver that OpenAL tries in vain prints its own complaints, and they share no switch. Whoever asks for
// OpenAL's log gets to see them.
ALCdevice* SoundOutput::OpenDefaultDevice() {
    if (std::getenv("ALSOFT_LOGLEVEL")) return alcOpenDevice(nullptr);
    const MutedErrorStream muted;
    return alcOpenDevice(nullptr);
}

SoundOutput::SoundOutput(ALCdevice* device, const ALCint* contextAttributes) : m_Device(device) {
    if (m_Device) m_Context = alcCreateContext(m_Device, contextAttributes);
    // This also catches a device that gives no context; the destructor still closes that device.
    if (!m_Context) {
        Log::Warning("There is no sound device, so the game is silent");
        return;
    }
    alcMakeContextCurrent(m_Context);
    for (Voice& voice : m_Voices) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }

    Guarded("Loading the sounds", [this] { m_Clips = AudioClip::LoadAll(); });
    // Both vectors have their final size before the loader starts, as it indexes them without a
    // lock.
    m_Buffers.resize(m_Clips.size());
    alGenBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
    m_Loader = std::jthread([this](const std::stop_token& stop) { LoadClips(stop); });
    AudioMixer::OnCommands.Subscribe(this, &SoundOutput::CarryOut);
}

SoundOutput::~SoundOutput() {
    // Requests a stop and joins the thread, which first finishes the clip in hand. It must be over
    // before the buffers that it fills are deleted.
    m_Loader = {};
    if (m_Context) {
        // Sources go before buffers, as OpenAL refuses to delete a buffer that is still attached
        // to a source.
        for (const Voice& voice : m_Voices) alDeleteSources(1, &voice.source);
        alDeleteBuffers(static_cast<ALsizei>(m_Buffers.size()), m_Buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(m_Context);
    }
    if (m_Device) alcCloseDevice(m_Device);
}

void SoundOutput::LoadClips(const std::stop_token& stop) {
    // The count rises only after a clip's buffer is filled, so every index below it can be played.
    for (; IsLoading() && !stop.stop_requested(); ++m_LoadedCount) {
        auto [channels, rate, samples] = m_Clips[m_LoadedCount]->Decode();
        if (channels == 2) {
            // A sample of 10000 becomes 6000.
            for (int16_t& sample : samples) sample = static_cast<int16_t>(sample * c_StereoGain);
        }
        // OpenAL copies the samples, so they need not outlive this pass.
        alBufferData(m_Buffers[m_LoadedCount], channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                     samples.data(), static_cast<ALsizei>(samples.size() * sizeof(int16_t)), rate);
    }
}

void SoundOutput::CarryOut(std::span<const SoundCommand> commands) {
    for (const SoundCommand& command : commands) {
        switch (command.kind) {
            case SoundCommand::Kind::Start: Start(command); break;
            case SoundCommand::Kind::Adjust:
                if (Voice* voice = FindVoice(command.voice)) Adjust(*voice, command.settings);
                break;
            case SoundCommand::Kind::Stop:
                if (Voice* voice = FindVoice(command.voice)) Stop(*voice);
                break;
            case SoundCommand::Kind::PauseAll: Pause(); break;
            case SoundCommand::Kind::ResumeAll: m_IsPaused = false; break;
        }
    }
    // Playing waits until the whole batch is read, so a sound started and paused in one batch is
    // not heard. Each batch, whatever it holds, also gives voices another chance whose clips were
    // still loading.
    if (!m_IsPaused) PlayWaitingVoices();
}

void SoundOutput::Start(const SoundCommand& command) {
    const auto clip = std::ranges::find(m_Clips, command.clip);
    if (clip == m_Clips.end()) return;

    Voice& voice = LeastNeededVoice();
    // The source may still play or be paused for its former sound. OpenAL takes a new buffer only
    // on a source that does neither.
    Stop(voice);
    Adjust(voice, command.settings);
    // From here on, commands for the voice's former sound no longer find it.
    voice.id = command.voice;
    voice.clipIndex = clip - m_Clips.begin();
    voice.isWaiting = true;
}

void SoundOutput::Pause() {
    m_IsPaused = true;
    for (Voice& voice : m_Voices) {
        alSourcePause(voice.source);
        // Pausing affects only sources that play, so a finished voice is not marked and does not
        // start again on resuming. A voice that was already waiting stays so.
        voice.isWaiting |= StateOf(voice.source) == AL_PAUSED;
    }
}

void SoundOutput::PlayWaitingVoices() {
    for (Voice& voice : m_Voices) {
        if (!voice.isWaiting || voice.clipIndex >= m_LoadedCount) continue;
        // A paused source keeps its buffer and goes on from where it was.
        if (StateOf(voice.source) != AL_PAUSED) {
            alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(m_Buffers[voice.clipIndex]));
        }
        alSourcePlay(voice.source);
        voice.isWaiting = false;
    }
}

SoundOutput::Voice* SoundOutput::FindVoice(uint64_t id) {
    const auto voice = std::ranges::find(m_Voices, id, &Voice::id);
    return voice == m_Voices.end() ? nullptr : &*voice;
}

SoundOutput::Voice& SoundOutput::LeastNeededVoice() {
    // The smallest tuple wins: idle voices first, then busy ones that do not loop, then loops, and
    // the lowest id within each group. An idle voice 90 is taken before a busy voice 5, and that
    // one before a looping voice 2.
    return *std::ranges::min_element(m_Voices, {}, [](const Voice& voice) {
        const bool isBusy = voice.isWaiting || StateOf(voice.source) == AL_PLAYING;
        return std::tuple(isBusy, isBusy && voice.loops, voice.id);
    });
}

void SoundOutput::Adjust(Voice& voice, const VoiceSettings& settings) {
    voice.loops = settings.loops;
    alSourcei(voice.source, AL_LOOPING, settings.loops);
    alSourcef(voice.source, AL_GAIN, settings.volume);
    alSourcef(voice.source, AL_PITCH, settings.pitch);
    // OpenAL's listener looks along -z.
    alSource3f(voice.source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);
}

void SoundOutput::Stop(Voice& voice) {
    alSourceStop(voice.source);
    voice.isWaiting = false;
}
