#include "Platform/Device.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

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
    // SDL ends it with a separator.
    if (folder) return std::filesystem::path(folder.get()).parent_path();

    // Where SDL would have made it.
    Log::Warning("The folder to save the game in cannot be made ({})", SDL_GetError());
    std::filesystem::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        data = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        data = std::filesystem::path(home) / ".local/share";
    } else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) {
        data = std::filesystem::path(user->pw_dir) / ".local/share";
    } else {
        throw std::runtime_error("There is no folder to save the game in: the user has no home folder");
    }
    return data / publisher / application;
}
