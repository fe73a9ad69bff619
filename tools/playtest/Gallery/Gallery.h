// A developer's scene in which the components that the game's own scenes do not use are wired up to be tried by
// hand. This component turns its pages.
#pragma once

#include <vector>

#include "playtest/Gallery/GalleryPage.h"

class Gallery : public Component {
public:
    // Builds the scene in the current runtime.
    static void Open();
    static size_t PageCount();

    GalleryPage& OpenPage() const { return *m_Pages[m_OpenIndex]; }

    void OnFirstFrame() override;

private:
    void BuildHeader();
    void BuildPages();
    // The first page follows the last.
    void TurnTo(size_t index);

    std::vector<Ref<GalleryPage>> m_Pages;
    Ref<Text> m_Title;
    Ref<Text> m_PageNumber;
    size_t m_OpenIndex = 0;
};
