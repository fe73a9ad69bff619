/*
 * Draws links with a finger on small boards and checks which cells join, what the counter
 * promises, and how line, outlines, sounds and counter show it. The state is mostly read from the
 * link manager while the finger is still down. Releasing a link of two cells makes a move and
 * changes the board, so a loop over cases opens the board anew or cuts the link off first.
 */
#include "BattleFixture.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Render/ModelRenderer.h"
#include "Engine/Scene/Application.h"
#include "Game/Pelloran/GridItems/GateColorChange.h"
#include "Game/SDKs/AdManager.h"
#include "Scenes/GameScene.h"
#include "Support/SoundLog.h"

using LinkTest = BattleFixture;

TEST_F(LinkTest, CellsJoinByTheRulesHoweverFastTheFinger) {
    // The first squad sets the colour, a gem frees it and the next squad sets it again: in C r * b
    // b r the blues join after the gem and the last red does not. Gates ahead of the first squad
    // leave the colour open. The single drag to the far end has to stop at the first cell that
    // cannot join.
    const std::pair<const char*, const char*> cases[] = {
        {"C r r b r", "a1 b1 c1"},  // nor can it leap the blue one
        {"C r * b b r", "a1 b1 c1 d1 e1"},
        {"C +2 g x2 g", "a1 b1 c1 d1 e1"},
        {"C g ?-1 r", "a1 b1 c1"},  // a gate does not free the colour
        {"C r # r", "a1 b1"},
    };
    for (const auto& [row, link] : cases) {
        Begin({row});
        DrawRow();
        EXPECT_EQ(LinkedCells(), link) << row;
    }
}

TEST_F(LinkTest, PredictsItsSoldiers) {
    // Counted from left to right: C r r x3 r -2 +4 goes 1, 2, 6, 7, 5, 9. A loss stops at 0, so C
    // r -3 r goes 1, 0, 1. One squad times 20 twice would be 400 and is cut to c_MostSoldiers, a
    // limit for each squad.
    const std::pair<const char*, int> cases[] = {
        {"C r r x3 r -2 +4", 9},
        {"C r -3 r", 1},
        {"C r -3 r x2", 2},  // a gate with more than there are squads owes none to the next
        {"C r ?x2 r", LinkManager::c_UnknownCount},
        {"C r x20 x20 x20 x20 x20 x20 x20 x20", Character::c_MostSoldiers},
        {"C r +2 x20 x20", 3 * Character::c_MostSoldiers},  // the squads of a +n gate grow as far each
        {"C r r -1 x20 x20", Character::c_MostSoldiers},    // a squad taken away grows no more
        // After a ×n gate the counter takes n soldiers away, where the run takes n whole squads.
        {"C r r x3 -2", 4},
        {"C r x20 x20 -1", Character::c_MostSoldiers - 1},
    };
    for (const auto& [row, soldiers] : cases) {
        Begin({row});
        DrawRow();
        EXPECT_EQ(Links().GetCollectedCount(), soldiers) << row;
    }
}

TEST_F(LinkTest, EachCellThatJoinsSoundsHigherAndGoingBackIsSilent) {
    Begin({"r r r r r r r", "r r r r r r r", "C r r r r r r"});
    SoundLog sounds;
    Press(PointOf("a1"));
    for (const char* row : {"1", "2", "3"}) {
        for (int column = 0; column < 7; ++column) {
            // Rows are drawn to and fro, and each cell in a frame of its own so that no sound is held back.
            const char letter = static_cast<char>(*row == '2' ? 'g' - column : 'a' + column);
            Drag(PointOf(std::string{letter, *row}));
            Play(0.1);
        }
    }
    ASSERT_EQ(Links().Link().size(), 21u);
    std::vector<float> pitches;
    for (const SoundCommand& sound : sounds.Take()) {
        if (sound.clip->Name() == "SoldierSelect") pitches.push_back(sound.settings.pitch);
    }
    // 21 cells give 20 sounds, as the commander's own cell makes none.
    ASSERT_EQ(pitches.size(), 20u);
    for (size_t i = 0; i < pitches.size(); ++i) {
        const float cells = static_cast<float>(i + 2);
        // The second cell sounds at 1.1 and the twentieth at 2, where the pitch stays: the cell
        // after would give 2.05.
        EXPECT_FLOAT_EQ(pitches[i], std::min(1 + 0.05f * cells, 2.0f)) << "cell " << i + 2;
    }

    // f3 is the cell before the end g3, so going there takes g3 off the link.
    Drag(PointOf("f3"));
    EXPECT_EQ(Links().Link().size(), 20u);
    EXPECT_THAT(sounds.TakeNames(), testing::Not(testing::Contains("SoldierSelect")));
}

TEST_F(LinkTest, GoingBackShortensItAndOnlyTwoCellsMakeAMove) {
    Begin({"C r r r r"});
    // The finger goes out to e1 and back to b1 in one drag, which must drop c1, d1 and e1 though
    // it does not stop on each.
    Draw("a1 e1 b1");
    EXPECT_EQ(LinkedCells(), "a1 b1");
    EXPECT_EQ(Links().GetCollectedCount(), 1);
    for (const char* left : {"c1", "d1", "e1"}) {
        EXPECT_FALSE(Cell(left).ItemAs<Character>()->m_Outline->IsEnabled()) << left << " is no longer marked";
    }

    Drag(PointOf("a1"));
    Play(0.5);
    EXPECT_FALSE(Links().m_PulsingText->m_Text->Object().IsActive()) << "the commander alone shows no counter";
    Release();
    // This link does not start on the commander, and the release before it let go of him alone;
    // neither may start a move or change the board.
    Link("b1 c1");
    EXPECT_TRUE(Game().CanMove());
    EXPECT_EQ(Picture(), Rows{"C r r r r"});
}

TEST_F(LinkTest, TheLineChangesColourAfterAGemAndEndsAtTheFinger) {
    Begin({"C r +1 r * b"});
    const LineRenderer& line = *Links().m_LineRenderer;
    Draw("a1 e1");
    // While the gem is the last cell no new colour is set, and the line is a rainbow until the
    // next squad joins.
    EXPECT_EQ(line.m_Material.shading, Shading::Rainbow);
    EXPECT_TRUE(Cell("e1").ItemAs<GateColorChange>()->m_Outline->IsEnabled()) << "a gem on the link is outlined";

    Drag(PointOf("f1"));
    EXPECT_NE(line.m_Material.shading, Shading::Rainbow);
    const Color red = Links().m_LinkColorsSO->GetLinkColor(ItemColor::red);
    const Color blue = Links().m_LinkColorsSO->GetLinkColor(ItemColor::blue);
    EXPECT_NE(red, blue);
    // The line is red up to 4 / 5.5, about 0.73 of its length, and the next key is the blue end.
    // The +1 gate leaves no key of its own.
    const std::vector<LineRenderer::ColorKey> keys{{red, 0}, {red, 4 / 5.5f}, {blue, 1}};
    EXPECT_EQ(line.m_Colors, keys);

    const Vec3 last = Cell("f1").Object().Position();
    // Pairs of how far the finger is beyond the cell's middle and where the line ends. At 0.5 it
    // stays on the middle, at 1.2 it reaches the finger, and at 3 it is held at 1.41, about the
    // distance to a diagonal neighbour.
    for (const auto& [finger, end] : {std::pair{0.5f, 0.0f}, {1.2f, 1.2f}, {3.0f, 1.41f}}) {
        Drag(PointOf(last + c_Forward * finger));
        EXPECT_LT(glm::distance(line.Object().ToWorld(line.m_Points.back()), last + c_Forward * end), 0.01f);
    }
}

TEST_F(LinkTest, AGemStandsClearOfTheCrestOfAGateInFrontOfIt) {
    // On the screen, the height of the middle of the bottom or of the top of the box of the model that `item`
    // shows: the gem's tip, or the crest of a gate's arch.
    const auto height = [](const GridItem& item, bool isTop) {
        const auto& model = *item.Object().GetInChildren<ModelRenderer>();
        const Bounds3& box = model.GetModel()->Bounds();
        const Vec3 local{box.Center().x, isTop ? box.max.y : box.min.y, isTop ? box.Center().z : box.min.z};
        return PointOf(Vec3(model.Object().WorldMatrix() * Vec4(local, 1))).y;
    };
    Begin({"r * r", "r +4 r", "r C r"});
    Play(1);
    const float tip = height(*Cell("b3").m_Item, false);
    const float crest = height(*Cell("b2").m_Item, true);
    // With air between them that the eye can see.
    const float row = PointOf("b3").y - PointOf("b2").y;
    EXPECT_GT(tip - crest, 0.15f * row);
}

TEST_F(LinkTest, ASloppyDiagonalCatchesNoCellBesideIt) {
    Begin({"r r r r", "r r r r", "r r r r", "C r r r"});
    for (const float slip : {-0.2f, 0.0f, 0.2f}) {
        Draw("a1");
        Drag(PointOf(Cell("a1").Object().Position() + c_Right * slip));
        // One long drag from beside a1 to beside d4: it runs parallel to the diagonal, 0.2 off it,
        // and must not catch cells such as a2 or b1.
        Drag(PointOf(Cell("d4").Object().Position() + c_Right * slip));
        EXPECT_EQ(LinkedCells(), "a1 b2 c3 d4") << slip;
        // Cancelled rather than released, so no move is played and the same board serves the next
        // slip.
        Runtime::System<InputQueue>().CancelAll();
        Frames();
    }
}

TEST_F(LinkTest, AGateOnACellOfAnEarlierLinkIsAsEasyToTouchAsASquad) {
    Begin({"C -5 r"});
    // The move takes the commander over b1 to c1, from where the next link starts.
    PlayMove("a1 c1");
    Draw("c1");
    Drag(PointOf(Cell("b1").Object().Position() + c_Right * 0.3f));
    EXPECT_EQ(LinkedCells(), "c1 b1");
}

TEST_F(LinkTest, ALinkThatIsCutOffIsClearedAndCanBeDrawnAgain) {
    Begin({"C r +2 r"});
    const Callback cuts[] = {
        [] { Runtime::System<InputQueue>().Cancel(0); },
        [this] { m_Runtime->SetFocus(false), m_Runtime->SetFocus(true); },
        [] { Interface().OnSettingsActive.Raise(true), Interface().OnSettingsActive.Raise(false); },
    };
    for (const Callback& cut : cuts) {
        DrawRow();
        ASSERT_EQ(LinkedCells(), "a1 b1 c1 d1");
        cut();
        Play(0.5);
        // The finger is lifted after the cut, and must not turn the dropped link into a move.
        Release();
        EXPECT_EQ(LinkedCells(), "");
        EXPECT_FALSE(Links().m_LineRenderer->IsEnabled());
        EXPECT_FALSE(Links().m_PulsingText->m_Text->Object().IsActive());
        EXPECT_FALSE(Cell("b1").ItemAs<Character>()->m_Outline->IsEnabled());
        EXPECT_TRUE(Game().CanMove());
    }
}

TEST_F(LinkTest, ATouchOnWhatCoversTheBoardStartsNoLink) {
    Begin({"C r r"});
    // The loading overlay of a new run lies over a level that has started.
    Restart();
    OpenScene(SceneKind::Battle);
    Play(1);
    // The game would take a move, so an empty link is due to what covers the board.
    ASSERT_TRUE(Game().CanMove());
    DrawRow();
    EXPECT_EQ(LinkedCells(), "");
}

TEST_F(LinkTest, APopUpOrAnAdKeepsTouchesFromTheBoardUntilItIsClosed) {
    const std::pair<Callback, const char*> covers[] = {
        {[this] { TapButton("LivesCounter"); }, "LivesCloseButton"},
        {[] { Scene::Find<Velmora::Core::AdManager>()->ShowRV("gift"); }, "CloseAd"},
    };
    for (const auto& [cover, closeButton] : covers) {
        SCOPED_TRACE(closeButton);
        Begin({"C r r"});
        cover();
        Play(1);
        ASSERT_TRUE(Game().CanMove() && TakesTouches());
        DrawRow();
        EXPECT_EQ(LinkedCells(), "");
        // DrawRow leaves the finger down; it goes up here so that the tap on the button is a touch
        // of its own.
        Release();

        TapButton(closeButton);
        Play(1);
        DrawRow();
        EXPECT_EQ(LinkedCells(), "a1 b1 c1");
    }
}

TEST_F(LinkTest, TheCounterAndItsFlameHideNeitherTheFingerNorAGateNorASquadToLinkNextNorTheEnemiesNumbers) {
    Begin({"r r +3 r r", "r r r r r", "r x2 r r r", "r r r r r", "r r C r r"},
          R"({"castle": null, "archer": "tower", "footSoldiers": [4, 6, 8, 8, 6, 4]})");
    float lowestBadge = static_cast<float>(Screen::Size().y);
    for (const auto& tag : Scene::FindAll<HealthTag>()) {
        const Disc badge = BadgeOf(*tag);
        lowestBadge = std::min(lowestBadge, badge.centre.y - badge.radius);
    }
    // About as high as its flames rise.
    constexpr float c_Flame = 1.5f;

    const ParticleSystem& flame = *Links().m_PulsingText->m_Particles;
    Press(PointOf("c1"));
    const std::string path = "b1 a1 a2 b2 c2 d2 e2 e3 d3 c3 b3 a3 a4 b4 c4 d4 e4 e5 d5 c5 b5 a5";
    // Each name is two characters and a space, hence the step of 3.
    for (size_t at = 0; at < path.size(); at += 3) {
        const std::string cell = path.substr(at, 2);
        Drag(PointOf(cell));
        Frames(2);
        ASSERT_EQ(LinkedCells().substr(LinkedCells().size() - 2), cell);
        SCOPED_TRACE(cell);
        const Vec3 perch = flame.Object().Position();
        const auto isClear = [&](std::string_view other) {
            const Vec3 away = perch - Cell(other).Object().Position();
            // More than one cell away along the ground; the height of the perch does not count.
            return std::hypot(away.x, away.z) > 1;
        };
        EXPECT_TRUE(isClear(cell)) << "under the finger";
        for (const Vec2i step : {Vec2i(-1, -1), Vec2i(0, -1), Vec2i(1, -1), Vec2i(-1, 0), Vec2i(1, 0), Vec2i(-1, 1),
                                 Vec2i(0, 1), Vec2i(1, 1)}) {
            const Vec2i next = Cell(cell).m_Index + step;
            if (!Board().Cells().Contains(next) || !Board().Cells()[next]->IsItemCharacter()) continue;
            const std::string name{static_cast<char>('a' + next.x), static_cast<char>('1' + next.y)};
            if (LinkedCells().find(name) == std::string::npos) EXPECT_TRUE(isClear(name)) << "over " << name;
        }
        // These are the two gates, +3 and x2, looked at on each step, even far from the finger or
        // already linked.
        EXPECT_TRUE(isClear("c5") && isClear("b3")) << "over a gate";
        EXPECT_LT(PointOf(perch + c_Up * c_Flame).y, lowestBadge) << "over the enemies";
        EXPECT_LT(glm::distance(Vec2(Links().m_PulsingText->m_Text->Object().Position()), PointOf(perch)), 0.5f);
    }
}

TEST_F(LinkTest, TheCounterStaysBesideTheLinksEndWhereNoSquadBesideItCanBeLinkedNext) {
    Begin({"b g g g", "b r g g", "b r b b", "b C b b"});
    Draw("b1 b2 b3");
    Frames(2);
    ASSERT_EQ(LinkedCells(), "b1 b2 b3");
    const Vec3 away = Links().m_PulsingText->m_Particles->Object().Position() - Cell("b3").Object().Position();
    // The neighbours of b3 are blue or green, apart from the linked red, so there is no squad to
    // keep clear of. 1.6 admits a diagonal neighbour at 1.41 and not a cell two away.
    EXPECT_LT(std::hypot(away.x, away.z), 1.6f) << "squads of other colours may be covered";
}
