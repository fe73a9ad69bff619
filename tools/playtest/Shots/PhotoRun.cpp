/*
 * Collects and draws the scene anew for each picture, and passes pictures and logged errors on to
 * the album.
 */
#include "playtest/Shots/PhotoRun.h"

PhotoRun::~PhotoRun() {
    for (const std::string& error : Errors()) m_Album.NoteError(error);
}

Screenshot PhotoRun::Picture() {
    m_DrawList.Collect();
    m_Renderer.Draw(m_DrawList);
    return m_Renderer.Capture();
}

void PhotoRun::Snap(const std::string& name, double afterSeconds) {
    Play(afterSeconds);
    m_Album.Add(name, Picture());
}
