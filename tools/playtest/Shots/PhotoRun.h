// A headless run that is drawn, by the game's own renderer, only when a picture is wanted. The errors that it has
// logged go to the album when it ends.
#pragma once

#include "Platform/Renderer.h"
#include "playtest/Shots/Album.h"

class PhotoRun : public HeadlessRun {
public:
    PhotoRun(Album& album, RunSetup setup) : HeadlessRun(std::move(setup)), m_Album(album) {}
    PhotoRun(Album& album, SceneKind scene, int level) : PhotoRun(album, album.Setup(scene, level)) {}
    ~PhotoRun() override;

    // Of the last frame played.
    Screenshot Picture();
    // Plays for a while, and puts the picture into the album.
    void Snap(const std::string& name, double afterSeconds = 0);

private:
    Album& m_Album;
    Renderer m_Renderer;
    DrawList m_DrawList;
};
