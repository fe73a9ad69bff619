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

#if defined(__linux__) && !defined(__ANDROID__)
// The XDG Base Directory rule: XDG_DATA_HOME where it is an absolute path, else ~/.local/share.
std::filesystem::path DataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share";
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return std::filesystem::path(user->pw_dir) / ".local/share";
    throw std::runtime_error("There is no folder to save the game in: the user has no home folder");
}
#endif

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
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL would take an empty or relative XDG_DATA_HOME as it is, and so save at the root, or wherever the game was
    // started from; the rule says to ignore one.
    std::filesystem::path folder = DataHome() / publisher / application;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Warning("The folder to save the game in cannot be made ({})", error.message());
    return folder;
#else
    const StringPointer folder(SDL_GetPrefPath(publisher.c_str(), application.c_str()));
    if (!folder)
        throw std::runtime_error(fmt::format("There is no folder to save the game in ({})", SDL_GetError()));
    // SDL ends it with a separator.
    return std::filesystem::path(folder.get()).parent_path();
#endif
}
