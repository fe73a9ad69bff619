/*
 * Lays out text in a canvas rectangle and checks the characters, vertices, events and drawn quads
 * that come of it. Expected widths are measured with the same text object, so they follow its
 * font. A layout that is asked for or drawn takes in fields assigned since the last one.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Text/Text.h"
#include "Engine/Text/WorldLabel.h"
#include "Support/CanvasTest.h"

namespace {

class TextTest : public CanvasTest {
protected:
    float WidthOf(std::string_view text) const { return m_Text.PreferredSize(text).x; }

    Text& m_Text = Put<Text>(m_Root);
};

TEST_F(TextTest, BreaksLinesBetweenWords) {
    m_Text.m_Wraps = true;
    // Exactly two words and the space between them fit, so the third word is the first to wrap.
    m_Text.Rect().SetWidth(WidthOf("aa aa"));
    const std::pair<const char*, const char*> cases[] = {
        {"aa aa aa", "00000011"},
        {"a\n\na", "0012"},
        {"aaaaaaa a", "000000001"},  // a word that is too long stays whole
        {"<color=#FF0000>aa</color> aa", "00000"},
        {"∞×−", "000"},
        {"", ""},
    };
    // Each digit is the line of one character. The space at a break stays on the line it ends, as
    // does a newline: "a\n\na" gives 0, 0, 1, 2. Tags yield no characters, and a multi-byte sign
    // yields one.
    for (const auto& [text, expected] : cases) {
        m_Text.SetText(text);
        std::string lines;
        for (const auto& character : m_Text.Layout().characters) lines += std::to_string(character.line);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(TextTest, KernsAndShowsWhatItCannotReadAsQuestionMarks) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f);
    // A sequence cut short becomes one question mark and does not swallow the letter after it. The
    // last literal is split because A is a hex digit and would join the escape.
    const std::pair<const char*, const char*> unreadable[] = {{"猫", "?"},
                                                              {"\xFF", "?"},
                                                              {"\xE2\x88", "?"},
                                                              {"\x80", "?"},
                                                              {"\xE2"
                                                               "A",
                                                               "?A"}};
    for (const auto& [text, shown] : unreadable) EXPECT_EQ(WidthOf(text), WidthOf(shown)) << shown;
    EXPECT_NE(WidthOf("∞"), WidthOf("?"));
    EXPECT_GT(WidthOf("<color=#12345G>"), 0) << "a malformed tag is text";
}

TEST_F(TextTest, AlignsAndShrinksInItsRectangle) {
    m_Text.SetText("H");
    // Vertices 0 and 2 are opposite corners, so their mean is the middle of the letter.
    const auto center = [&] { return (m_Text.Layout().vertices[0] + m_Text.Layout().vertices[2]) / 2.0f; };
    EXPECT_LT(glm::length(center()), 1);
    m_Text.m_Alignment = TextAlignment::Right;
    EXPECT_NEAR(center().x, 100 - WidthOf("H") / 2, 1);

    m_Text.m_Overflow = TextOverflow::Shrink;
    m_Text.SetText("Far too long for this");
    Frames();
    EXPECT_NEAR(m_Text.RenderedSize().x, 200, 0.01);
}

TEST_F(TextTest, DrawsAllEdgesBeforeTheLettersInTheirTaggedColours) {
    m_Text.m_Color = c_White.WithAlpha(0.5f);
    m_Text.m_EdgeColor = c_Black;
    m_Text.SetText("</color><color=#FF0000>a</color> b");

    // Two edges, then two letters; the space has no quad. The text's alpha of 0.5 carries over to
    // the edge and to the tagged red, and the stray closing tag changes nothing.
    std::vector<Color> colors;
    for (const Quad& quad : DrawnQuads()) colors.push_back(quad[0].color);
    const Color edge = c_Black.WithAlpha(0.5f);
    EXPECT_THAT(colors, testing::ElementsAre(edge, edge, c_Red.WithAlpha(0.5f), m_Text.m_Color));
}

TEST_F(TextTest, IsLaidOutOncePerChangeAndNotForBeingDrawn) {
    int changes = 0;
    int layouts = 0;
    Text::OnTextChanged.Subscribe(&m_Text, [&](Text&) { ++changes; });
    m_Text.OnPreRender.Subscribe(&m_Text, [&](TextLayout&) { ++layouts; });
    // Two texts set before one frame raise a single change.
    for (const char* text : {"one", "two"}) m_Text.SetText(text);
    Frames();
    EXPECT_EQ(changes, 1);

    m_Text.SetText("two");
    Frames();
    DrawnQuads();
    EXPECT_EQ(layouts, 1);
    // A frame lays out only the texts that were set since the one before.
    m_Text.m_FontSize = 90;
    Frames();
    EXPECT_EQ(layouts, 1);
    // The font size was assigned directly, so drawing is what brings the second layout, without
    // another change event.
    DrawnQuads();
    EXPECT_EQ(std::pair(layouts, changes), std::pair(2, 1));
}

TEST_F(TextTest, AWorldLabelFacesTheCameraAndStandsOutTowardsIt) {
    SceneObject& camera = Make<Camera>().Object();
    camera.SetPosition({10, 0, 0});
    camera.LookAt(c_Zero);
    auto& label = Make<WorldLabel>();
    label.m_Lift = 2;
    label.SetText("H");
    m_DrawList.Collect();

    const Quad& quad = m_DrawList.views.at(0).quads.Quads().at(0);
    EXPECT_LT(glm::distance((quad[0].position + quad[2].position) / 2.0f, Vec3(2, 0, 0)), 0.02f);
    // The view runs along -x, so the letter has to run towards +z to read the right way round.
    EXPECT_GT(quad[2].position.z, quad[0].position.z) << "not mirrored";
}

}  // namespace
