/*
 * Opens an offscreen window over a folder, hands out copies of one common setup, and saves
 * pictures as PNG files while counting them and the errors.
 */
#include "playtest/Shots/Album.h"

#include <cstdlib>

Album::Album(std::filesystem::path folder, RunSetup setup)
    : m_Folder(std::move(folder)), m_Setup(std::move(setup)) {
    std::filesystem::create_directories(m_Folder);
    // Must come before the window, as SDL reads its driver from the environment when video starts.
    // The 1 replaces a value set earlier.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    m_Window.emplace("Shots", m_Setup.screenSize);
}

RunSetup Album::Setup(SceneKind scene, int level) const {
    RunSetup setup = m_Setup;
    setup.scene = scene;
    setup.level = level;
    return setup;
}

void Album::Add(const std::string& name, const Screenshot& picture) {
    const std::filesystem::path path = m_Folder / (name + ".png");
    picture.SavePng(path);
    fmt::print("{}\n", path.string());
    ++m_PictureCount;
}

void Album::NoteError(std::string_view error) {
    fmt::print("error: {}\n", error);
    ++m_ErrorCount;
}
