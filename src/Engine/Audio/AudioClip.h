// A sound from assets/sounds/.
#pragma once

#include <string>

class AudioClip {
public:
    // By the file's stem; kept until the process ends. Throws when there is no such clip.
    static const AudioClip* Load(const std::string& name);

    const std::string& Name() const;
    float Seconds() const;
};
