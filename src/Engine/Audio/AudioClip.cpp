/*
 * Keeps sounds in memory as compressed Ogg Vorbis files and unpacks them on request. Load fetches
 * a clip through the asset cache, the constructor opens the file once to learn its length, and
 * Decode opens it anew for the samples.
 */
#include "Engine/Audio/AudioClip.h"

#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "Engine/Assets/Assets.h"

namespace {

constexpr const char* c_Folder = "sounds";
constexpr const char* c_Extension = ".ogg";

using Decoder = std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)>;

// The decoder reads straight from the string's bytes, so the file has to outlive it.
Decoder Open(const std::string& name, const std::string& file) {
    Decoder decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                           static_cast<int>(file.size()), nullptr, nullptr),
                    &stb_vorbis_close);
    if (!decoder) throw std::runtime_error(fmt::format("The sound {} is not an Ogg Vorbis file", name));
    return decoder;
}

}  // namespace

// m_Seconds is worked out from the members, as the parameters have been moved from, so m_Name and
// m_File have to be declared before it.
AudioClip::AudioClip(std::string name, std::string file)
    : m_Name(std::move(name)),
      m_File(std::move(file)),
      m_Seconds(stb_vorbis_stream_length_in_seconds(Open(m_Name, m_File).get())) {}

const AudioClip* AudioClip::Load(const std::string& name) {
    const std::string path = fmt::format("{}/{}{}", c_Folder, name, c_Extension);
    return &Assets::Cached<AudioClip>(path, [&] { return AudioClip(name, Assets::Read(path)); });
}

std::vector<const AudioClip*> AudioClip::LoadAll() {
    std::vector<const AudioClip*> clips;
    for (const auto& entry : std::filesystem::directory_iterator(Assets::Resolve(c_Folder))) {
        if (entry.path().extension() == c_Extension) clips.push_back(Load(entry.path().stem()));
    }
    // Shortest first; the folder's own order is not fixed.
    std::ranges::sort(clips, {}, &AudioClip::Seconds);
    return clips;
}

AudioClip::Samples AudioClip::Decode() const {
    const Decoder decoder = Open(m_Name, m_File);
    const stb_vorbis_info info = stb_vorbis_get_info(decoder.get());
    Samples samples{std::min(info.channels, 2), static_cast<int>(info.sample_rate)};

    // Counts single numbers and not frames: 1000 frames in stereo need room for 2000.
    const int room = static_cast<int>(stb_vorbis_stream_length_in_samples(decoder.get())) * samples.channels;
    samples.interleaved.resize(room);
    const int frames =
        stb_vorbis_get_samples_short_interleaved(decoder.get(), samples.channels, samples.interleaved.data(), room);
    // The decoder returns a count of frames, and the list shrinks to what it really gave.
    samples.interleaved.resize(static_cast<size_t>(frames) * samples.channels);
    return samples;
}
