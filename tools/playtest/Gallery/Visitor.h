// The tour's eyes and hands on one page of the gallery. Whatever is not as expected is thrown.
#pragma once

#include <set>

#include "playtest/Gallery/GalleryPage.h"
#include "playtest/Play/HeadlessRun.h"

class Visitor {
public:
    using Look = std::function<void(const std::string& view)>;

    Visitor(HeadlessRun& driver, GalleryPage& page, Look look)
        : run(driver), m_Page(page), m_Look(std::move(look)) {}

    // Taps a button, and waits for a while.
    void Tap(std::string_view button, double seconds = 0.5);
    void PressKey(char key);
    // Leaves the finger down.
    void Slide(Vec2 from, Vec2 to);

    // These wait until it is so.
    void Expect(std::string_view what, const std::function<bool()>& condition);
    void ExpectText(std::string_view text);
    void ExpectCoins(int coins);
    // Throws when one of the page's action buttons has not been tapped.
    void ExpectAllTried() const;

    // Has what is on the screen looked at.
    void Show(const std::string& view) const { m_Look(view); }

    // The first of that name on the page.
    SceneObject& Exhibit(std::string_view name) const { return *Ref<SceneObject>(m_Page->Object().Find(name)); }

    HeadlessRun& run;

private:
    Ref<GalleryPage> m_Page;
    Look m_Look;
    std::set<std::string, std::less<>> m_Tapped;
};
