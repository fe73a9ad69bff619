/*
 * Checks how a label's opacity follows its place: see-through over a badge, whole beside it, with
 * a fade between the two. The fixture sets up a main camera and one badge; the tests put labels at
 * screen points with Label, let frames pass and read the result from the label's canvas group.
 */
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Render/Camera.h"
#include "Scenes/Effects/GivesWay.h"
#include "Scenes/Effects/Legible.h"
#include "Support/CanvasTest.h"

namespace {

// A badge in the middle of the screen, about 80 pixels across, and labels put over it or clear of it.
class GivesWayTest : public CanvasTest {
protected:
    // m_Camera has an initialiser in the class, so the main camera exists before this body makes
    // the badge.
    GivesWayTest() {
        auto& badge = Make<Billboard>();
        badge.Object().SetPosition({0, 0, 10});
        badge.Object().Add<Legible>().m_Picture = badge;
    }

    GivesWay& Label(Vec2 screenPoint) {
        auto& text = Put<Text>(m_Root, {300, 100});
        text.SetText("+12");
        text.m_FontSize = 70;
        text.Object().SetPosition({screenPoint, 0});
        auto& way = text.Object().Add<GivesWay>();
        way.m_Text = text;
        way.m_Group = text.Object().Add<CanvasGroup>();
        return way;
    }

    static float Alpha(const GivesWay& way) { return way.m_Group->m_Alpha; }

    Camera& m_Camera = Make<Camera>([](Camera& camera) { camera.m_IsMain = true; });
};

TEST_F(GivesWayTest, ALabelIsSeeThroughOverABadgeFromTheStartAndWholeClearOfIt) {
    const GivesWay& over = Label(c_Middle);
    const GivesWay& clear = Label({270, 900});
    Frames();
    EXPECT_EQ(Alpha(over), over.m_SeeThroughAlpha);
    EXPECT_EQ(Alpha(clear), 1);
}

TEST_F(GivesWayTest, ALabelThatComesOverABadgeFadesAndOneThatLeavesItReturns) {
    GivesWay& label = Label({270, 900});
    Frames();
    label.Object().SetPosition({c_Middle, 0});
    Frames();
    // The frames run since the move must be too few to finish the fade, while the 0.2 seconds
    // played next must be enough to reach the exact value.
    EXPECT_GT(Alpha(label), label.m_SeeThroughAlpha) << "it fades rather than blinks";
    Play(0.2);
    EXPECT_EQ(Alpha(label), label.m_SeeThroughAlpha);

    label.Object().SetPosition({270, 900, 0});
    Play(0.2);
    EXPECT_EQ(Alpha(label), 1);
}

}  // namespace
