/*
 * Plays scripted moves on small boards written as text, then checks what each one leaves behind:
 * points taken from the enemy, the picture of the board, labels, poses and the game state. A test
 * calls Begin with rows and optional JSON, may change the speed of the run, and then draws a link.
 * Link leaves the run going so that PlayUntil can stop at a moment inside it, while PlayMove is
 * followed directly by checks of the finished move. Cells are named by column letter and row
 * number, and row 1 is the last string given.
 */
#include "BattleFixture.h"
#include "Engine/Scene/Time.h"
#include "Engine/Text/WorldLabel.h"
#include "Game/Core/Particles/CustomParticleController.h"
#include "Game/Effects/RisingTextPanel.h"
#include "Game/Effects/RisingTextUIFX.h"
#include "Game/Pelloran/Core/ChainManager.h"
#include "Game/Pelloran/EnemySystem/EnemyArcher.h"
#include "Game/Pelloran/GridItems/GateMultiply.h"
#include "Game/Pelloran/GridItems/GateSubtraction.h"

using MoveTest = BattleFixture;
using testing::ElementsAre;

TEST_F(MoveTest, GatesShapeTheArmyAlikeInShortAndLongFrames) {
    struct Case {
        const char* row;
        // Points that the enemy must lose. Squads and gates count in line order, and the
        // commander's own cell adds none: "C r r x2 r" gives 2 * 2 + 1 = 5, and "C r r -3 r" gives
        // 0 + 1 = 1, because the count stops at zero at the gate and the last squad joins after
        // it.
        int soldiers;
        const char* after;
        // A subtracting gate loses one use for each squad it takes and stays while uses are left.
        // In "C r r -3 r" two squads take two of three uses, so "-1" remains; in "C r r r -2 r"
        // both uses go and the gate with them.
        int gatesLeft;
    };
    // The last row would come to 20 * 20 * 20 = 8000 soldiers if nothing limited it, so it checks
    // the cap instead.
    const Case cases[] = {
        {"C r r * b", 3, "o o o o C", 0},
        {"C r r x2 r", 5, "o o o o C", 0},
        {"C r ?x3", 3, "o o C", 0},
        {"C r +3", 4, "o o C", 0},
        {"C +2 x3", 6, "o o C", 0},
        {"C r r r -2 r", 2, "o o o o o C", 0},
        {"C r r -3 r", 1, "o o o -1 C", 1},
        {"C r -3", 0, "o o C-2", 1},
        {"C r r -1 -1 -1", 0, "o o o o o C-1", 1},
        {"C r x20 x20 x20", Character::c_MostSoldiers, "o o o o C", 0},
    };
    for (const auto& [row, soldiers, after, gatesLeft] : cases) {
        for (const double frameTime : {c_FrameTime, Time::c_LongestFrame}) {
            SCOPED_TRACE(fmt::format("{} at {} s a frame", row, frameTime));
            Begin({row});
            DrawRow();
            Release();
            // The frame count is derived from the frame time, so both passes play about nine
            // seconds and must come to the same figures.
            Frames(static_cast<int>(9 / frameTime), frameTime);

            EXPECT_EQ(c_CastleHealth - EnemyHealth(), soldiers);
            EXPECT_EQ(Picture(), Rows{after});
            EXPECT_EQ(Board().GateCount(), gatesLeft);
            for (const auto& cell : Board().Cells()) {
                if (const auto* gate = cell->ItemAs<GateSubtraction>()) {
                    EXPECT_EQ(gate->m_Text->GetText(), fmt::format("-{}", gate->GetValue()))
                        << "its label is its uses";
                }
            }
            // The commander is a child of the cell he ends in, so a zero local position means that
            // he has settled exactly on it.
            EXPECT_EQ(Board().GetPlayer()->Object().LocalPosition(), c_Zero);
            EXPECT_EQ(Soldiers(), 0u);
        }
    }
}

TEST_F(MoveTest, AHiddenGateShowsItsFaceWhenTheLinePassesIt) {
    // The labels that can be seen: shown, and not shrunk away.
    const auto labelsOf = [](const GridCell& cell) {
        std::vector<std::string> texts;
        for (const auto& label : cell.m_Item->Object().GetAllInChildren<WorldLabel>()) {
            if (label->Object().Scale().x > 0.5f) texts.push_back(label->GetText());
        }
        return texts;
    };
    // The hidden gate has three uses and one squad ahead of it, so passing it leaves "-2" with its
    // face showing.
    Begin({"C r ?-3 r"});
    EXPECT_THAT(labelsOf(Cell("c1")), ElementsAre("?"));
    Draw("a1 d1");
    // A link through a gate still hidden reports -1 in place of a count, which keeps the gate's
    // value from leaking out early.
    EXPECT_EQ(Links().GetCollectedCount(), -1);
    Release();
    AwaitTurn();
    EXPECT_EQ(Picture(), Rows{"o o -2 C"});
    EXPECT_THAT(labelsOf(Cell("c1")), ElementsAre("-2"));

    // No squad comes before the gate this time, so it has nothing to take, and the refilled squad
    // on b1 makes the count 1.
    Draw("d1 c1 b1");
    EXPECT_EQ(Links().GetCollectedCount(), 1) << "the next link knows the gate";
}

TEST_F(MoveTest, AGatesNumberFadesWhileTheCommanderStandsInItAndComesBackWhenHeLeaves) {
    Begin({"C r x2"});
    const Ref<GateMultiply> multiply = Cell("c1").ItemAs<GateMultiply>();
    Link("a1 c1");
    ASSERT_TRUE(PlayUntil([] { return Soldiers() > 0; }));
    Play(0.3);
    // The Ref turns false once the gate is destroyed, so this also shows that a gate lasts while
    // the commander stands in it.
    ASSERT_TRUE(multiply);
    EXPECT_EQ(multiply->m_Text->m_Color.a, 0) << "over him as his soldiers storm";

    Begin({"C r -3 r"});
    // A reference into the gate's own label. It stays usable because one squad takes one of the
    // three uses, which leaves the gate on the board for both moves.
    const Color& number = Cell("c1").ItemAs<GateSubtraction>()->m_Text->m_Color;
    PlayMove("a1 c1");
    EXPECT_EQ(number.a, 0) << "over him while he waits for the next move";
    PlayMove("c1 d1");
    // Still "-2": stepping off the gate at the start of a link takes no further use.
    EXPECT_EQ(Picture(), Rows{"o o -2 C"});
    EXPECT_EQ(number.a, 1);
}

TEST_F(MoveTest, ASubtractGateFoldsAwayAsItsLastUseIsTakenAndOneWithUsesStands) {
    Begin({"C r r -2 r r r"});
    const Ref<GateSubtraction> spent = Cell("d1").ItemAs<GateSubtraction>();
    Link("a1 g1");
    // Two squads take the two uses. The wait also ends if the gate is destroyed, so that the next
    // line can tell a gate that folded first from one that simply vanished.
    ASSERT_TRUE(PlayUntil([&] { return !spent || spent->m_Face->LocalScale().x == 0; }));
    ASSERT_TRUE(spent) << "it folds before the run's end takes it";
    EXPECT_EQ(spent->GetValue(), 0);
    EXPECT_EQ(spent->m_Text->GetText(), "-0");

    Begin({"C r -3 r"});
    // One squad takes one of three uses, so this gate outlives the move and the reference to it
    // holds.
    const GateSubtraction& standing = *Cell("c1").ItemAs<GateSubtraction>();
    PlayMove("a1 d1");
    EXPECT_EQ(standing.m_Face->LocalScale().x, 1);
    EXPECT_EQ(standing.m_Text->GetText(), "-2");
}

TEST_F(MoveTest, ARemovedSquadMeetsNoFurtherGateAndTheRestArrive) {
    Begin({"C r r r -1 -5 -5"});
    // So fast that a squad's first frame takes it through every gate.
    Scene::Find<ChainManager>()->m_Speed = 1e4f;
    PlayMove("a1 g1");
    // Three squads set out: the first gate takes one, the second takes the other two and keeps 5 -
    // 2 = 3 uses, and the third meets nobody. A squad that went on meeting gates after its removal
    // would lower the last number too.
    EXPECT_EQ(Picture(), Rows{"o o o o o -3 C-5"});

    Begin({"C r r r -1"});
    Scene::Find<ChainManager>()->m_Speed = 1e4f;
    PlayMove("a1 e1");
    Play(2);
    // Three squads less the one taken by the gate. At this speed the survivors must not be lost
    // along with it.
    EXPECT_EQ(c_CastleHealth - EnemyHealth(), 2);
}

TEST_F(MoveTest, AnAddGateIsUsedUpAsTheCommanderPassesIt) {
    Begin({"C r +2 r r r r"});
    Link("a1 g1");
    // Either the gate leaves its cell or the move ends without that. The check below tells which
    // of the two stopped the wait.
    ASSERT_TRUE(PlayUntil([] { return !Cell("c1").m_Item || Game().CanMove(); }));
    EXPECT_FALSE(Game().CanMove()) << "it leaves its cell at once, not at the end of the run";
    Play(9);
    // One squad before the gate, two added by it and four after it make 7.
    EXPECT_EQ(c_CastleHealth - EnemyHealth(), 7);
}

TEST_F(MoveTest, TheLineAnnouncesItsMembersAndItsGates) {
    // Each row gives one "+1" more than it has squads on the board. The last gate could take five
    // but finds two squads, so it announces "-2".
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"C r +3 x2", {"+1", "+1", "+3", "x2"}},  // added squads come without a word
        {"C r r -5", {"+1", "+1", "+1", "-2"}},   // no more than there are squads to lose
    };
    for (const auto& [row, expected] : cases) {
        Begin({row});
        // Keyed by label, so a label seen on many frames counts once, with the text it showed
        // last.
        std::map<const RisingTextUIFX*, std::string> shown;
        // So fast that no label is used twice.
        Scene::Find<ChainManager>()->m_Speed = 30;
        Link("a1 d1");
        // The condition does the recording as well: it notes the labels that are running each time
        // it is asked, until the next move may start.
        ASSERT_TRUE(PlayUntil([&] {
            for (const auto& label : Scene::FindAll<RisingTextUIFX>()) {
                if (label->m_Text->IsRunning()) shown[label.Get()] = label->m_Text->GetText();
            }
            return Game().CanMove();
        }));
        std::vector<std::string> texts;
        for (const auto& [label, text] : shown) texts.push_back(text);
        // The map is ordered by address, which says nothing about time, so the texts are compared
        // in any order.
        EXPECT_THAT(texts, testing::UnorderedElementsAreArray(expected)) << row;
    }
}

TEST_F(MoveTest, ALabelThatWouldRiseOverAnotherRisesBesideItAndOneClearOfThemWhereItWasSent) {
    Begin({"C r r r r"});
    // The box that the text fills on screen, centred on the text: its preferred size times its
    // scale, half to each side. It throws when no label shows the text, so a label that ends too
    // early fails the test.
    const auto bounds = [](std::string_view text) {
        for (const auto& label : Scene::FindAll<RisingTextUIFX>()) {
            const Text& shown = *label->m_Text;
            if (shown.GetText() != text) continue;
            const Vec2 half = shown.PreferredSize(text) * shown.Object().Scale().x / 2.0f;
            return Bounds2{Vec2(shown.Object().Position()) - half, Vec2(shown.Object().Position()) + half};
        }
        throw std::invalid_argument(fmt::format("No label shows {}", text));
    };
    RisingTextPanel& panel = *RisingTextPanel::Instance();
    const Vec3 over = Cell("c1").Object().Position() + c_Up;
    const Vec3 clear = Cell("e1").Object().Position() + c_Up;
    panel.EmitText("+1", over);
    // Gives "+1" a head start of three frames. The other three are sent together, so "x3" and "+4"
    // are of the same age and their heights can be compared.
    Frames(3);
    panel.EmitText("x3", over);
    panel.EmitText("-2", over);
    panel.EmitText("+4", clear);
    for (int frame = 0; frame < 20; ++frame) {
        Frames(2);
        SCOPED_TRACE(frame);
        EXPECT_FALSE(bounds("x3").Overlaps(bounds("+1")));
        EXPECT_FALSE(bounds("-2").Overlaps(bounds("+1")));
        EXPECT_FALSE(bounds("-2").Overlaps(bounds("x3")));
        EXPECT_NEAR(bounds("x3").Center().y, bounds("+4").Center().y, 0.5f)
            << "beside, at the height it was sent to";
    }
    // Where the rise has taken the point that it was sent to.
    for (const auto& label : Scene::FindAll<RisingTextUIFX>()) {
        if (label->m_Text->GetText() != "+4") continue;
        // The label's object marks the point it was sent to and its text may move away from there.
        // With nothing in its way, "+4" must stay close.
        EXPECT_LT(glm::distance(Vec2(label->m_Text->Object().Position()), Vec2(label->Object().Position())), 0.5f);
    }
}

TEST_F(MoveTest, AddedSquadsTakeTheColourOfTheLineOrOfASquadTakenBack) {
    // Starts a level whose refill draws on the given colours, plays the link and returns the name
    // of the last soldier found. Doubled braces are literal ones to fmt.
    const auto soldiersAfter = [this](const std::string& cells, std::string_view colors = R"("o", "r", "g")") {
        Begin({"g b r", "C +2 g"}, fmt::format(R"({{"refill": {{"colors": [{}]}}}})", colors));
        Link(cells);
        // An EXPECT, because ASSERT needs a function that returns void and this lambda returns a
        // string.
        EXPECT_TRUE(PlayUntil([] { return Soldiers() >= 2; }));
        return Scene::FindAll<AttackSoldier>().back()->Object().Name();
    };
    EXPECT_EQ(soldiersAfter("a1 b1 c1"), "soldier_green");
    // The link steps onto the red squad on c2 and back to the gate, so red is no longer in the
    // line but still gives the colour.
    EXPECT_EQ(soldiersAfter("a1 b1 c2 b1"), "soldier_red");
    EXPECT_EQ(soldiersAfter("a1 b1 c1", R"("o", "r")"), "soldier_orange") << "the first colour of the refill";
}

TEST_F(MoveTest, SquadsFallPastWhatStaysAndNewOnesFollow) {
    Begin({"g b", "b +2", "# g", "r r", "C r"});
    PlayMove("a1 a2 b1");
    // In the left column b and g fall past the "#" into a1 and a2, keep their order, and two new
    // squads fill the cells above. In the right column nothing moves, since the commander takes
    // the one cell that was cleared.
    EXPECT_EQ(Picture(), (Rows{"o b", "o +2", "# g", "g r", "b C"}));
    for (const auto& squad : Scene::FindAll<Character>(true)) {
        EXPECT_LT(glm::length(squad->Object().LocalPosition()), 0.001f);
        EXPECT_TRUE(squad->m_ModelParent->IsActive());
    }
    // Seven squads in the picture and the commander make eight. Passing true finds inactive
    // objects too, so a squad that was only switched off would be counted.
    EXPECT_EQ(Scene::FindAll<Character>(true).size(), 8u) << "the squads that ran are gone";
}

TEST_F(MoveTest, OnlyALinkOfElevenCellsEarnsAGem) {
    // Six cells along the bottom, then f2 back to c2 make ten, one short of a gem; going on to b2
    // makes eleven.
    for (const auto& [last, gems] : {std::pair{"c2", 0}, {"b2", 1}}) {
        Begin({"r r r r r r", "C r r r r r"});
        PlayMove(std::string("a1 f1 f2 ") + last);
        EXPECT_EQ(std::ranges::count_if(Board().Cells(), [](auto& cell) { return cell->IsItemColorChange(); }),
                  gems);
    }
}

TEST_F(MoveTest, TheRefillAddsAGateOnlyOnAFreeCellAndBelowTheCap) {
    // With both chances at 1 a refilled gate is certain and hidden wherever one is allowed, so the
    // free cells and the cap alone decide.
    Begin({"C -5 r +1"}, R"({"refill": {"gates": ["x2"], "gateChance": 1, "hiddenChance": 1, "maxGates": 3}})");
    PlayMove("a1 b1");
    EXPECT_EQ(Picture(), Rows{"?x2 C-5 r +1"});
    // The commander uses up the x2 and ends in its cell, while the -5 that he left still fills its
    // own. Two gates remain.
    PlayMove("b1 a1");
    EXPECT_EQ(Picture(), Rows{"C -5 r +1"}) << "no cell of that link is free";
    PlayMove("a1 c1");
    // The move before put a new gate on a1, which makes three, so the cell freed here gets a
    // squad.
    PlayMove("c1 b1");
    EXPECT_EQ(Picture(), Rows{"?x2 C-5 o +1"});
    EXPECT_EQ(Board().GateCount(), 3);
}

TEST_F(MoveTest, AnOrdinaryMoveIsBriefAndCostsOnePoint) {
    Begin({"C r r r r"});
    const double start = Time::Now();
    PlayMove("a1 e1");
    EXPECT_LT(Time::Now() - start, 3.5);
    EXPECT_EQ(Interface().GetHealth(), c_Health - 1);
    EXPECT_EQ(CommanderPose(), "CommanderHit");
}

TEST_F(MoveTest, TheCommanderRunsOnEveryMoveAndTauntsOnceTheLevelIsWon) {
    Begin({"C r r r"});
    for (const char* cells : {"a1 d1", "d1 a1"}) {
        Link(cells);
        // Also stops when the turn comes back, so a commander who never runs fails on his pose
        // instead of on a long wait.
        ASSERT_TRUE(PlayUntil([] { return CommanderPose() == "Run" || Game().CanMove(); }));
        EXPECT_EQ(CommanderPose(), "Run") << cells;
        AwaitTurn();
    }

    // The first squads win while the rest of the line still runs.
    Begin({"C r r r r r r r r"}, R"({"castle": {"health": 1}})");
    Scene::Find<ChainManager>()->m_Speed = 2;
    Link("a1 i1");
    WaitFor(State::Win);
    EXPECT_EQ(CommanderPose(), "Taunt");
    // The rest of the line goes on after the win, and its arrival must not replace the taunt.
    Play(5);
    EXPECT_EQ(CommanderPose(), "Taunt");
}

TEST_F(MoveTest, OnTheLastPointOnlyAPromisingLinkIsSpared) {
    struct Case {
        const char* row;
        State state;
        const char* after;
    };
    // The castle has 4 health and the commander one point. The first row promises 1 * 5 - 1 = 4,
    // just enough, so the game goes on; three squads fall short. The hidden gate would give the
    // same 4, but its count is not known. After a loss the board is not refilled.
    const Case cases[] = {
        {"C r x5 -1", State::Started, "o o o C"},  // promises 4 and loses its only squad
        {"C r r r", State::Fail, ". . . C"},
        {"C r ?x5 -1", State::Fail, ". . . C"},
    };
    for (const auto& [row, state, after] : cases) {
        Begin({row}, R"({"health": 1, "castle": {"health": 4}})");
        // The run is over before any soldier lands.
        Scene::Find<ChainManager>()->m_Speed = 100;
        Link("a1 d1");
        ASSERT_TRUE(PlayUntil([] { return Interface().GetHealth() == 0; }));
        EXPECT_EQ(Game().GetGameState(), state) << row;
        EXPECT_EQ(Picture(), Rows{after});
    }
}

TEST_F(MoveTest, ARevivedCommanderStandsUpAndCanLinkAcrossTheHoles) {
    Begin({"C r r"}, R"({"health": 1})");
    Link("a1 c1");
    WaitFor(State::Fail);
    EXPECT_EQ(CommanderPose(), "CommanderDying");

    TapButton("ReviveButton");
    AwaitTurn();
    EXPECT_EQ(Interface().GetHealth(), 5);
    EXPECT_EQ(CommanderPose(), "Idle");
    Play(1);
    // The loss left b1 empty, so this link has to run over a hole; the refill comes after it.
    PlayMove("c1 b1");
    EXPECT_EQ(Picture(), Rows{"o C o"});
}

TEST_F(MoveTest, ClosingTheSettingsInAMoveGivesNoSecondMove) {
    Begin({"C r r r r"});
    Link("a1 c1");
    Interface().OnSettingsActive.Raise(true);
    // Closing must bring back the state that the settings interrupted, which is a move under way
    // and not a free turn.
    Interface().OnSettingsActive.Raise(false);
    Draw("c1 d1");
    EXPECT_EQ(LinkedCells(), "");
}

TEST_F(MoveTest, ALosingStrikeBehindTheSettingsCountsWhenTheyClose) {
    Begin({"C r"}, R"({"health": 1})");
    Link("a1 b1");
    Interface().OnSettingsActive.Raise(true);
    Play(5);
    EXPECT_EQ(Game().GetGameState(), State::Paused);
    // No frame passes between closing and the check, so the loss held back by the pause must come
    // at once.
    Interface().OnSettingsActive.Raise(false);
    EXPECT_EQ(Game().GetGameState(), State::Fail);
}

TEST_F(MoveTest, NoLinkStartsBeforeTheRefillHasPlacedItsSquads) {
    Begin({"C r r"}, R"({"refill": {"gates": ["+1"], "gateChance": 1, "maxGates": 1}})");
    EnemyArcher::Instance()->m_ArrowSequenceDelay = 0;
    EnemyArcher::Instance()->DestroySelf();
    Link("a1 c1");
    // Stops at the first moment that touches are taken again, which is earlier than the moment a
    // link may start.
    ASSERT_TRUE(PlayUntil(TakesTouches));
    Draw("c1 b1");
    EXPECT_EQ(LinkedCells(), "");
}

TEST_F(MoveTest, NothingOfALevelOutlivesIt) {
    // Leaves the level at each listed moment of a move, once by restart and once by going home, so
    // that anything still pending has its chance to reach the next level.
    for (const bool goesHome : {false, true}) {
        for (const auto& [moment, hasCome] : MomentsOfAMove()) {
            SCOPED_TRACE(fmt::format("{} {}", goesHome ? "Home" : "restart", moment));
            Begin({"C r r x9"}, R"({"health": 1})");
            Link("a1 d1");
            ASSERT_TRUE(PlayUntil(hasCome));
            goesHome ? Interface().OnOpenMainMenu.Raise(false) : Interface().OnDirectRestart.Raise();
            Frames(3);
            EXPECT_EQ(Soldiers(), 0u);
            EXPECT_FALSE(Scene::Find<Arrow>());
            EXPECT_TRUE(Scene::Find<Arrow>(true)) << "the arrow is back in the pool";
            EXPECT_FALSE(Scene::Find<CustomParticleController>());

            Play(5);
            EXPECT_EQ(Game().GetGameState(), goesHome ? State::PreStart : State::Started);
            // One point of health makes a late arrow visible: a single hit from the old level
            // would bring this to 0.
            EXPECT_EQ(Interface().GetHealth(), 1);
            const auto objects = Scene::Current().Objects();
            EXPECT_EQ(std::ranges::count(objects, "MainCastleTransform", &SceneObject::Name), goesHome ? 0 : 1);
            if (!goesHome) EXPECT_EQ(EnemyHealth(), c_CastleHealth);
        }
    }
}

TEST_F(MoveTest, TheSameSeedPlaysTheSameGame) {
    const auto play = [this](uint64_t seed) {
        // Set before Begin, so that the level starts from it.
        m_Settings.seed = seed;
        Begin({"r r r r", "r r r r", "C r r r"},
              R"({"refill": {"colors": ["r", "g", "b"], "gates": ["+2", "x2"], "gateChance": 1, "maxGates": 2}})");
        // The path covers all twelve cells, so in the picture everything but the commander on d3
        // comes from the refill's dice.
        PlayMove("a1 d1 d2 a2 a3 d3");
        return Picture();
    };
    EXPECT_EQ(play(1), play(1));
    EXPECT_NE(play(1), play(2));
}
