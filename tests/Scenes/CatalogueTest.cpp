/*
 * Feeds small JSON texts to ReadCatalogue and checks both the chapters it builds and the errors it
 * raises. WithLevels wraps the level under test in a list that is otherwise valid, and Read parses
 * the text under the name list.json, which is why the expected messages open with that name.
 */
#include "Scenes/Catalogue.h"
#include "Support/RuntimeTest.h"

using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

using CatalogueTest = RuntimeTest;

Catalogue Read(const std::string& text) { return ReadCatalogue(JsonValue::Parse(text, "list.json"), "levels/"); }

// The doubled braces are fmt's escape for plain ones; the single pair takes the given text. A
// valid level "a" already stands first, so the text under test becomes levels[1].
std::string WithLevels(std::string_view levels) {
    return fmt::format(
        R"({{"lastTutorialLevel": 1, "loopStart": 2, "levels": [{{"file": "a", "reward": 5}}, {}]}})", levels);
}

TEST_F(CatalogueTest, EachLineBecomesAChapter) {
    Catalogue catalogue = Read(WithLevels(R"({"file": "b", "reward": 9, "boss": true, "icon": "icon_coin"})"));
    // The list counts levels from one and the catalogue from zero: 1 is read as 0, and a loopStart
    // of 2 as 1.
    EXPECT_EQ(catalogue.chapters.m_FinalTutorialLevel, 0);
    EXPECT_EQ(catalogue.loopStartIndex, 1);
    const auto& level = catalogue.chapters[1][0];
    EXPECT_EQ(level.m_LoadPath + level.m_LevelTemplateName, "levels/b");
    EXPECT_EQ(level.m_CurrencyReward, 9);
    EXPECT_TRUE(level.m_IsBossLevel && !level.m_IsHardLevel && !level.m_IsTutorialLevel);
    EXPECT_EQ(level.m_NewElementIcon, Sprite::Load("icon_coin"));
}

TEST_F(CatalogueTest, BadInputIsRefusedWithFilePlaceAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"{\n  oops", "line 2, column 3: not valid JSON"},
        {"[]", "expected an object"},
        {R"({"levels": []})", "levels: there must be at least one level"},
        {R"({"lastTutorialLevel": 0, "loopStart": 2, "levels": [{"file": "a", "reward": 5}]})",
         "loopStart: expected a whole number from 1 to 1"},
        {WithLevels(R"({"reward": 1})"), R"(levels[1]: "file" is missing)"},
        {WithLevels(R"({"file": 1, "reward": 1})"), "levels[1].file: expected a text"},
        {WithLevels(R"({"file": "b", "reward": -1})"), "levels[1].reward: expected a whole number from 0"},
        {WithLevels(R"({"file": "b", "reward": 1, "hard": 1})"), "levels[1].hard: expected true or false"},
        {WithLevels(R"({"file": "b", "reward": 1, "Boss": true})"), R"(levels[1]: unknown key "Boss")"},
        {WithLevels(R"({"file": "b", "reward": 1, "icon": "nothing"})"), "levels[1].icon: "},
    };
    for (const auto& [text, message] : cases) {
        // Matching only the start lets a case leave the end of a message open, as the one for the
        // unknown icon does.
        EXPECT_THAT([&] { Read(text); }, ThrowsMessage<ContentError>(StartsWith("list.json: " + message)));
    }
}

}  // namespace
