// A sound from assets/sounds/. It stays compressed until a device asks for its samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class AudioClip {
public:
    struct Samples {
        int channels = 1;
        int rate = 0;
        std::vector<int16_t> interleaved;
    };

    // By the file's stem; kept until the process ends. Throws when there is no such clip.
    static const AudioClip* Load(const std::string& name);
    // Every clip of the folder, shortest first.
    static std::vector<const AudioClip*> LoadAll();

    const std::string& Name() const { return m_Name; }
    float Seconds() const { return m_Seconds; }
    // May be called on any thread.
    Samples Decode() const;

private:
    AudioClip(std::string name, std::string file);

    std::string m_Name;
    std::string m_File;
    float m_Seconds;
};
