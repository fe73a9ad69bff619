/*
 * Runs a LevelManager against ten made-up chapters whose templates are built in memory instead of
 * being read from asset files. The fixture installs the template loader and fills the catalogue; a
 * test then edits the catalogue or the loop settings and loads levels by number. Loading takes
 * frames to settle, so ChapterOf runs them before it reads the result. The chapter that was played
 * is told by its reward, and the state of the scene by the LevelObjects still found in it.
 */
#include <set>

#include "Engine/Assets/Assets.h"
#include "Game/Core/Level/LevelManager.h"
#include "Support/RuntimeTest.h"

using namespace Velmora::Core;
using testing::ElementsAre;

namespace {

constexpr Material c_Dusk{c_Red};

// Flower stands in both lists and a hard level is expected to end with it inactive, so disabling
// has to win over enabling. Torch starts inactive, which lets a plain level show that nothing was
// dressed.
void BuildLevel(SceneObject& root) {
    auto& level = root.Add<LevelObject>();
    level.m_TutorialData.resize(1);
    level.m_MoveCountTarget = 7;

    auto& dressing = root.Add<HardLevelModule>();
    level.m_HardLevelModule = dressing;
    SceneObject& torch = root.AddChild("Torch");
    torch.SetActive(false);
    SceneObject& flower = root.AddChild("Flower");
    dressing.m_ObjectsToEnable = {torch, flower};
    dressing.m_ObjectsToDisable = {flower};
    dressing.m_HardLevelMeshMaterialDatas = {{root.Add<ModelRenderer>(Model::Load("coin")), 0, c_Dusk}};
}

class LevelManagerTest : public RuntimeTest {
protected:
    LevelManagerTest() {
        // The end of the path picks the failure. "missing" throws before there is a template,
        // while "undressable" builds a level whose material index 1 makes the dressing throw, when
        // the level object already exists.
        Assets::SetTemplateLoader([](const std::string& path) {
            if (path.ends_with("missing")) throw std::runtime_error("no such level");
            if (path.ends_with("undressable")) {
                return Template(path, [](SceneObject& root) {
                    BuildLevel(root);
                    root.Require<HardLevelModule>().m_HardLevelMeshMaterialDatas[0].m_MaterialIndex = 1;
                });
            }
            return Template(path, BuildLevel);
        });
        for (int i = 0; i < 10; ++i) {
            const GameLevel entry(i, false, false, false, nullptr, {}, std::to_string(i), "levels/");
            m_Catalogue.m_LevelGroups.push_back({.m_SubLevels = {entry}});
        }
    }

    // Each chapter pays its own index.
    int ChapterOf(int level) {
        m_Levels.LoadLevel(level, 0, {}, true);
        Frames();
        return m_Levels.GetCurrentGameLevel()->m_CurrencyReward;
    }

    SceneObject& Live() const { return m_Levels.GetCurrentLevelObject()->Object(); }
    static size_t LiveCount() { return Scene::FindAll<LevelObject>().size(); }

    LevelManager& m_Levels = Make<LevelManager>();
    // Refers into m_Levels, so it must be declared after it; what a test changes here is what the
    // manager loads from.
    ChapteredLevelContainer& m_Catalogue = m_Levels.m_ChapteredLevelContainer;
};

TEST_F(LevelManagerTest, PastTheEndItDrawsFromTheLoopAndRemembersThePick) {
    m_Levels.m_LoopStartIndex = 4;
    m_Catalogue[6][0].m_IsTutorialLevel = true;
    EXPECT_EQ(ChapterOf(9), 9);

    std::set<int> drawn;
    // Five chapters can be drawn: 4 to 9 without the tutorial in 6. With an even draw, the chance
    // that 60 levels miss one of them is below 1 in 100,000.
    for (int level = 10; level < 70; ++level) {
        const int chapter = ChapterOf(level);
        EXPECT_EQ(ChapterOf(level), chapter);
        drawn.insert(chapter);
    }
    EXPECT_THAT(drawn, ElementsAre(4, 5, 7, 8, 9));

    for (Chapter& chapter : m_Catalogue.m_LevelGroups) chapter[0].m_IsTutorialLevel = true;
    EXPECT_GE(ChapterOf(70), 4) << "it gives up looking for a chapter without a tutorial";
}

TEST_F(LevelManagerTest, WithoutARandomLoopItStartsOverFromTheFirstChapter) {
    m_Levels.m_LoopStartIndex = 8;
    // Random looping is still on here, yet level 10 wraps to 10 % 10 = 0 and level 13 to 3.
    EXPECT_EQ(ChapterOf(10), 0);
    EXPECT_EQ(ChapterOf(13), 3);
    m_Levels.m_LoopStartIndex = 0;
    m_Levels.m_LoopLevelsRandomly = false;
    EXPECT_EQ(ChapterOf(25), 5);
}

TEST_F(LevelManagerTest, TutorialStepsGoByTheLevelNumber) {
    m_Catalogue.m_FinalTutorialLevel = 2;
    m_Levels.m_LoopLevelsRandomly = false;
    // Level 10 plays chapter 0, whose template has one step like the others, but its number is
    // above the final tutorial level 2, so it gets none.
    for (const auto& [level, steps] : {std::pair{2, 1u}, {3, 0u}, {10, 0u}}) {
        ChapterOf(level);
        EXPECT_EQ(m_Levels.GetTutorialData().size(), steps) << level;
    }
}

TEST_F(LevelManagerTest, AnyHardEntryDressesItsWholeChapter) {
    // The hard entry is the second of chapter 1, while ChapterOf loads the first, which is not
    // hard itself.
    m_Catalogue[1].m_SubLevels.emplace_back().m_IsHardLevel = true;
    for (const bool isHard : {false, true}) {
        ChapterOf(isHard ? 1 : 0);
        EXPECT_EQ(Live().Find("Torch")->IsActive(), isHard);
        EXPECT_EQ(Live().Find("Flower")->IsActive(), !isHard);
        EXPECT_EQ(Live().Require<ModelRenderer>().Materials()[0] == c_Dusk, isHard);
    }
}

TEST_F(LevelManagerTest, TheOldLevelGoesOnlyAfterTheNewOneHasStarted) {
    EXPECT_FALSE(m_Levels.GetCurrentLevelObject());
    ChapterOf(0);
    const Ref<SceneObject> first = Live();
    size_t liveAtStart = 0;
    // The callback has to find both levels. The old one is inactive once LoadLevel returns, and
    // destroyed only in the frames that follow.
    m_Levels.LoadLevel(0, 0, [&] { liveAtStart = LiveCount(); }, true);
    EXPECT_FALSE(first->IsActive()) << "it would be drawn with the new one";
    Frames();
    EXPECT_EQ(liveAtStart, 2u);
    EXPECT_FALSE(first);

    const Ref<SceneObject> second = Live();
    m_Levels.ReloadLevel();
    Frames();
    EXPECT_FALSE(second);
    EXPECT_EQ(LiveCount(), 1u);

    m_Levels.UnloadPreviousLevel({}, true);
    Frames();
    EXPECT_EQ(LiveCount(), 0u);
    EXPECT_EQ(m_Levels.GetLevelMoveCount(), 7) << "read from the template";
}

TEST_F(LevelManagerTest, ALevelThatCannotBeLoadedLeavesTheOldOne) {
    m_Catalogue[1][0].m_LevelTemplateName = "missing";
    ChapterOf(0);
    const Ref<SceneObject> first = Live();
    const auto mustNotStart = [] { ADD_FAILURE(); };
    EXPECT_THROW(m_Levels.LoadLevel(1, 0, mustNotStart, true), std::runtime_error);
    EXPECT_THROW(m_Levels.LoadLevel(2, 1, mustNotStart, true), std::out_of_range);
    // Only a hard level is dressed, so the entry is replaced by a hard one; otherwise the bad
    // material index would go unnoticed.
    m_Catalogue[3][0] = {0, false, true, false, nullptr, {}, "undressable", "levels/"};
    EXPECT_THROW(m_Levels.LoadLevel(3, 0, mustNotStart, true), std::out_of_range);
    Frames();
    EXPECT_TRUE(first);
    EXPECT_EQ(LiveCount(), 1u) << "a level that cannot be dressed is not left behind";
}

}  // namespace
