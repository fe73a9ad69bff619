// What the engine asks of a sound device. A voice is one playing of a clip; one that does not loop ends by itself.
#pragma once

#include <cstdint>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Math.h"

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    // Where it is heard from, in the main camera's space; zero for a sound that is the same everywhere.
    Vec3 offset{0};
    bool loops = false;

    bool operator==(const VoiceSettings&) const = default;
};

struct SoundCommand {
    enum class Kind { Start, Adjust, Stop, PauseAll, ResumeAll };

    Kind kind;
    uint64_t voice = 0;
    const AudioClip* clip = nullptr;
    VoiceSettings settings;
};
