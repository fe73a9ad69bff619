/*
 * Answers from the current Runtime's settings and passes requests on to it, so everything here but
 * Version throws std::logic_error when no runtime exists.
 */
#include "Engine/Scene/Application.h"

#include "Engine/Runtime.h"

std::string Application::Version() { return PELLORAN_VERSION; }
bool Application::IsAndroid() { return Runtime::Current().Settings().isAndroid; }
const std::filesystem::path& Application::DataFolder() { return Runtime::Current().Settings().dataFolder; }
void Application::SetTargetFrameRate(int framesPerSecond) {
    Runtime::Current().SetTargetFrameRate(framesPerSecond);
}

void Application::OpenUrl(const std::string& url) {
    // Without a handler in the settings, the request is dropped silently.
    if (const auto& open = Runtime::Current().Settings().openUrl) open(url);
}

Vec2i Screen::Size() { return Runtime::Current().Settings().screenSize; }
