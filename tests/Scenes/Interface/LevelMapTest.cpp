/*
 * Builds the level map alone and checks which nodes it makes, how they look and which of them are
 * shown. Open hands the map a number of authored levels and the player's current one; Node finds
 * the node of a level among the children of the layout, and Look sums up its pictures in one line
 * of text.
 */
#include <climits>

#include "Scenes/Interface/LevelMap.h"
#include "Scenes/Interface/Widgets.h"
#include "Support/RuntimeTest.h"

using namespace Velmora::PuzzleProgressionMenu;

namespace {

class LevelMapTest : public RuntimeTest {
protected:
    LevelMapTest() {
        Scene::Build([&] { m_Map = BuildLevelMap(Widgets::Cover(Widgets::Layer("Menu", 0), "Page", {0, 280})); });
    }

    void Open(size_t authored, int current) {
        // Resizing keeps what a test has already set on the levels that remain, such as a hard
        // flag.
        m_Levels.resize(authored);
        m_Map->EnableProgressionMenu(m_Levels, current);
        Frames(2);
    }

    const std::vector<SceneObject*>& Nodes() const { return m_Map->m_LayoutGroup->Children(); }
    // The children run from the highest level down, so the place is the first one's level less the
    // one sought: with 51 at the front, level 31 is at 20. This also holds when the lowest node is
    // not level 1. The map must be open, and a level without a node makes at() throw.
    LevelIcon& Node(int level) const {
        return Nodes().at(Nodes().front()->Require<LevelIcon>().Level() - level)->Require<LevelIcon>();
    }

    // Gives number, node picture, lower line and upper line, with "-" for a line switched off, and
    // the feature's picture if there is one. The lowest node has no lower line and the highest no
    // upper one.
    std::string Look(int level) const {
        const LevelIcon& node = Node(level);
        std::string look = node.m_LevelText->GetText() + " " + node.m_LevelIcon->m_Sprite->name;
        for (const auto& line : {node.m_LowerLine, node.m_UpperLine}) {
            look += " " + (line->Object().IsActiveSelf() ? line->m_Sprite->name : "-");
        }
        return node.m_FeatureGroup->IsActiveSelf() ? look + " " + node.m_FeatureImage->m_Sprite->name : look;
    }

    Ref<ProgressionMenuController> m_Map;
    std::vector<Velmora::Core::GameLevel> m_Levels;
};

TEST_F(LevelMapTest, NodesShowTheirStateAndGoOnPastTheAuthoredLevels) {
    m_Levels.resize(21);
    m_Levels[1].m_IsHardLevel = true;
    m_Levels[1].m_NewElementIcon = Sprite::Load("element_gem");
    Open(21, 31);
    // The map reaches 20 levels past the current one: 31 + 20 = 51. Past the 21 authored levels
    // the hard ones are counted on from there: 31 and 51, at 10 and 30 past the end, are hard, and
    // 35, at 14, is not.
    EXPECT_EQ(Nodes().size(), 51u);
    EXPECT_NEAR(m_Map->m_ScrollPanel->NormalizedPosition(), 31 / 51.0, 1e-4);
    EXPECT_EQ(Look(1), "1 node_completed - line_completed");
    EXPECT_EQ(Look(2), "2 node_completed_hard line_completed line_completed element_gem");
    EXPECT_EQ(Look(31), "31 node_current_hard line_completed line_next");
    EXPECT_EQ(Look(35), "35 node_next line_next line_next");
    EXPECT_EQ(Look(51), "51 node_next_hard line_next -");

    Open(100, 5);
    EXPECT_EQ(Nodes().size(), 100u) << "the earlier nodes are gone";
    EXPECT_EQ(Look(5), "5 node_current line_completed line_next");
    m_Map->DisableProgressionMenu();
    Frames();
    EXPECT_TRUE(Nodes().empty());
}

TEST_F(LevelMapTest, AGapOrAReachThatCannotBeIsHeldToOneThatCanWithOneWarning) {
    struct Case {
        int gap;
        int reach;
        size_t nodes;
    };
    // From level 30, a reach of 20 gives 50 nodes, one of -5 counts as 0 and gives 30, and INT_MAX
    // is held to 200 and gives 230.
    for (const auto& [gap, reach, nodes] : {Case{0, 20, 50}, Case{-3, -5, 30}, Case{5, INT_MAX, 230}}) {
        m_Map->m_LoopLevelHardLevelGap = gap;
        m_Map->m_LoopLevelMaxLevelAddition = reach;
        // Opened twice with the same values, to show that the warning is not repeated.
        for (int opening = 0; opening < 2; ++opening) Open(20, 30);
        EXPECT_EQ(Nodes().size(), nodes) << reach;
        EXPECT_EQ(Look(25), "25 node_completed_hard line_completed line_completed") << gap;
        EXPECT_EQ(Look(26), "26 node_completed line_completed line_completed") << gap;
    }
    EXPECT_THAT(m_Log.notes,
                testing::ElementsAre(testing::HasSubstr("every 0th"), testing::HasSubstr("-5 levels")));
}

TEST_F(LevelMapTest, TheCurrentLevelIsInViewHoweverFarThePlayerHasCome) {
    // With 40 authored levels, 1 and 12 stay within them, and 2000 gets 20 more. For very high
    // levels only the last 200 up to the current one are kept, plus the 20 ahead; at INT_MAX no
    // higher number exists, so 200 remain.
    for (const auto& [current, nodes] :
         {std::pair(1, 40), {12, 40}, {2000, 2020}, {2'000'000'000, 220}, {INT_MAX, 200}}) {
        Open(40, current);
        EXPECT_EQ(std::ssize(Nodes()), nodes);
        const SceneObject& node = Node(current).m_LevelIcon->Object();
        EXPECT_TRUE(node.IsActive());
        EXPECT_NEAR(node.Position().y, 500, 100) << current;
        const Vec3 marker = m_Map->Object().Find("CurrentLevelMarker")->Position();
        EXPECT_LT(glm::distance(marker, node.Position()), 1) << current;
    }
}

TEST_F(LevelMapTest, OnlyTheNodesNearTheViewAreShownWhereverItIsScrolled) {
    Open(40, 500);
    // Zero is the bottom of the map, where level 1 is, far from the current level at which it
    // opened.
    m_Map->m_ScrollPanel->SetNormalizedPosition(0);
    Frames();
    EXPECT_TRUE(Node(1).m_LevelIcon->IsRunning());
    EXPECT_FALSE(Node(500).m_LevelIcon->IsRunning());
    // The map has 520 nodes here, each with a text of its own, so a small count shows that the
    // rest are switched off.
    EXPECT_LT(Scene::FindAll<Text>().size(), 20u);
}

}  // namespace
