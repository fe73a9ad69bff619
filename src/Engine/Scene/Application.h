// What the game may know and ask of the application around it.
#pragma once

#include <filesystem>
#include <string>

#include "Engine/Scene/Math.h"

namespace Application {

std::string Version();
bool IsAndroid();
const std::filesystem::path& DataFolder();

void SetTargetFrameRate(int framesPerSecond);
void OpenUrl(const std::string& url);

}  // namespace Application

// The area that the game is drawn in, in pixels from the bottom left.
namespace Screen {

Vec2i Size();
inline int Width() { return Size().x; }
inline int Height() { return Size().y; }

}  // namespace Screen
