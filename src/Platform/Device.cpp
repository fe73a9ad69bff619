#include "Platform/Device.h"

#include <chrono>
#include <stdexcept>

#include "Platform/SdlPointer.h"

namespace {

std::filesystem::path AssetsFolder() {
    const StringPointer base(SDL_GetBasePath());
    const auto folder = std::filesystem::path(base ? base.get() : "") / "assets";
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error(fmt::format("The assets are missing: there is no folder {}", folder.string()));
    }
    return folder;
}

void OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("{} cannot be opened: {}", url, SDL_GetError());
}

}  // namespace

RuntimeSettings Device::Settings() {
    return {.assetsFolder = AssetsFolder(),
            .seed = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
            .isAndroid = std::string_view(SDL_GetPlatform()) == "Android",
            .openUrl = OpenUrl};
}

std::filesystem::path Device::DataFolder(const std::string& publisher, const std::string& application) {
    const StringPointer folder(SDL_GetPrefPath(publisher.c_str(), application.c_str()));
    if (!folder)
        throw std::runtime_error(fmt::format("There is no folder to save the game in ({})", SDL_GetError()));
    // SDL ends it with a separator.
    return std::filesystem::path(folder.get()).parent_path();
}
