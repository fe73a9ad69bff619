// A folder of pictures, and the OpenGL context in which they are drawn. It needs no display.
#pragma once

#include "Platform/Screenshot.h"
#include "Platform/Window.h"
#include "playtest/Play/HeadlessRun.h"

class Album {
public:
    // Makes the folder. Every run starts from `setup`.
    Album(std::filesystem::path folder, RunSetup setup);

    // For a level that is counted from 1.
    RunSetup Setup(SceneKind scene, int level) const;

    void Add(const std::string& name, const Screenshot& picture);
    void NoteError(std::string_view error);

    int PictureCount() const { return m_PictureCount; }
    int ErrorCount() const { return m_ErrorCount; }

private:
    std::filesystem::path m_Folder;
    RunSetup m_Setup;
    std::optional<Window> m_Window;
    int m_PictureCount = 0;
    int m_ErrorCount = 0;
};
