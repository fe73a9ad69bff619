/*
 * Runs battles with the invariant checks of playtest switched on, breaks a rule by hand, and
 * expects a throw whose message names the fault. The check follows each frame of a checked battle,
 * so its exception comes out of whatever call was running frames, such as Play, Frames or
 * AwaitTurn. Cases without a fault, and a stretch of play before a late fault, show that the
 * checks stay quiet on a sound battle. The last test needs no battle and checks a folder of files
 * instead.
 */
#include <fstream>

#include <sys/stat.h>

#include "BattleFixture.h"
#include "Game/Pelloran/EnemySystem/Enemy_Castle.h"
#include "Game/Pelloran/EnemySystem/Enemy_Soldier.h"
#include "Game/Pelloran/EnemySystem/SoldiersAttackManager.h"
#include "Game/Pelloran/GridItems/Character.h"
#include "Game/UI/Panels/WinPanel.h"
#include "playtest/Play/Invariants.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Each frame of the battle is held to the rules, as in a checked run of playtest. The faults are made by hand, in
// the game's state, since the game itself makes none.
class InvariantsTest : public BattleFixture {
protected:
    void BeginChecked(const Rows& board, std::string_view changes = "{}") {
        // The old checks go before the scene they watched does, and new ones start once the new
        // level is open; frames that run in between go unchecked.
        m_Checks.reset();
        Begin(board, changes);
        m_Checks.emplace();
    }

    void RunFrame(double seconds) override {
        // The frame runs first, so that the check sees the state it leaves behind.
        BattleFixture::RunFrame(seconds);
        if (m_Checks) m_Checks->Check();
    }

    static Enemy_Castle& Castle() { return *Ref<Enemy_Castle>(Scene::Find<Enemy_Castle>()); }

    std::optional<Invariants> m_Checks;
};

}  // namespace

TEST_F(InvariantsTest, TheSoldiersThatArriveAreThoseThatTheCounterPromised) {
    struct Case {
        const char* row;
        const char* link;
        // The squad there is given a soldier more before it runs.
        const char* tamperedWith;
        const char* fault;
    };
    // For C +2 x2 r the promise is 2, doubled to 4, and 1 more makes 5; with d1 doubled to 2
    // soldiers, 6 arrive. The promise does not follow the tampering, though that is done before
    // the link is drawn.
    const Case cases[] = {
        {"C r r r", "a1 b1 c1 d1", nullptr, nullptr},
        {"C r r r", "a1 b1 c1 d1", "c1", "the counter promised 3 soldiers for the link C s s s, and 4 arrived"},
        {"C +2 x2 r", "a1 b1 c1 d1", "d1", "the counter promised 5 soldiers for the link C +2 x2 s, and 6 arrived"},
        // The counter counts a -n gate after a xn gate its own way, which the run does not follow.
        {"C r x2 -1 r", "a1 b1 c1 d1 e1", nullptr, nullptr},
    };
    for (const auto& [row, link, tamperedWith, fault] : cases) {
        SCOPED_TRACE(row);
        BeginChecked({row});
        const auto play = [this, link, tamperedWith] {
            if (tamperedWith) Cell(tamperedWith).ItemAs<Character>()->Multiply(2);
            Link(link);
            AwaitTurn();
        };
        if (fault) {
            EXPECT_THAT(play, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
        } else {
            EXPECT_NO_THROW(play());
        }
    }
}

TEST_F(InvariantsTest, ABadgeMayLagBehindItsOwnersHealthOnlyForAMoment) {
    BeginChecked({"C r"}, R"({"footSoldiers": [3]})");
    // The health changes here behind the badges' backs, so they still show the old numbers.
    // Play(1) is within the grace they are given, and the further Play(2) goes past it.
    --Castle().m_Health;
    --Ref<Enemy_Soldier>(Scene::Find<Enemy_Soldier>())->m_Health;
    EXPECT_NO_THROW(Play(1));
    EXPECT_THAT([this] { Play(2); }, ThrowsMessage<std::runtime_error>(HasSubstr("but the health is")));
}

TEST_F(InvariantsTest, ABadgeThatHasShrunkAwayWhileItsOwnerStandsShowsNothing) {
    BeginChecked({"C r"}, R"({"footSoldiers": [3]})");
    // Scaled to nothing, the badge counts as showing nothing, whatever number its text holds.
    Castle().m_HealthText->Object().SetLocalScale(0);
    EXPECT_NO_THROW(Play(1));
    EXPECT_THAT([this] { Play(2); }, ThrowsMessage<std::runtime_error>(HasSubstr(R"(has shown "nothing")")));
}

TEST_F(InvariantsTest, ASoldierThatPassesTheNearestFootSoldierByFails) {
    BeginChecked({"C r x5"}, R"({"footSoldiers": [50, 50]})");
    Link("a1 b1 c1");
    const auto& siege = *SoldiersAttackManager::Instance();
    ASSERT_TRUE(PlayUntil([&] { return !siege.AttackingSoldiers().empty(); }));
    // Left to itself the soldier passes the check for half a second, so the throws below come from
    // the changed targets.
    EXPECT_NO_THROW(Play(0.5));

    const auto guards = Scene::FindAll<Enemy_Soldier>();
    AttackSoldier& soldier = *siege.AttackingSoldiers().front();
    const Vec3 at = soldier.Object().Position();
    const bool isFirstNearer =
        glm::distance(at, guards[0]->Object().Position()) < glm::distance(at, guards[1]->Object().Position());
    soldier.ChargeToEnemy(Castle().Object());
    EXPECT_THAT([this] { Frames(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("charges Castle while the foot")));
    // The farther of the two guards: the second if the first is nearer, otherwise the first. The
    // checks go on after the throw above, and this charge replaces the one at the castle.
    soldier.ChargeToEnemy(guards[isFirstNearer ? 1 : 0]->Object());
    EXPECT_THAT([this] { Frames(); }, ThrowsMessage<std::runtime_error>(HasSubstr("over the nearer")));
}

// The rules that once only the monkey kept: every checked run keeps them now, the campaign's too.
TEST_F(InvariantsTest, APlacementTheBoardAndThePanelsAreHeldToTheirRules) {
    const struct {
        const char* name;
        std::function<void()> tamper;
        const char* fault;
    } cases[] = {
        {"a placement that is not a number",
         [] { Cell("b1").m_Item->Object().SetLocalScale(std::numeric_limits<float>::quiet_NaN()); },
         "The placement of"},
        {"a hole between moves", [] { Cell("b1").RemoveItem(); }, "Between moves, the board has a hole"},
        {"the win panel in play", [] { Interface().m_WinPanel->Object().SetActive(true); },
         "shows where it does not belong"},
    };
    for (const auto& [name, tamper, fault] : cases) {
        SCOPED_TRACE(name);
        BeginChecked({"C r"});
        EXPECT_NO_THROW(Play(1));
        // Done after a quiet Play(1), so that the throw that follows is due to the tampering.
        tamper();
        EXPECT_THAT([this] { Play(2); }, ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
    }
}

TEST(InvariantsFolderTest, ARunThatEndedCleanlyLeavesNoDraftAndNothingPutAside) {
    enum class Kind { File, Folder, Pipe };
    struct Case {
        const char* name;
        Kind kind;
        bool isClean;
    };
    // What the saves put aside is named for what it is, and a second of a kind is numbered.
    const Case cases[] = {
        {"GameData.es3.backup", Kind::File, true},
        {"Preferences.json", Kind::File, true},
        {"GameData.es3.new-4242", Kind::File, false},
        {"Preferences.json.new", Kind::File, false},
        {"GameData.es3.damaged", Kind::File, false},
        {"GameData.es3.damaged-2", Kind::File, false},
        {"Preferences.json.folder", Kind::Folder, false},
        {"GameData.es3.not-a-file", Kind::Pipe, false},
        {"GameData.es3.backup.not-a-file-3", Kind::Pipe, false},
    };
    for (const auto& [name, kind, isClean] : cases) {
        const TemporaryFolder folder;
        const std::filesystem::path path = folder.Path() / name;
        if (kind == Kind::File) std::ofstream(path) << "{}";
        if (kind == Kind::Folder) std::filesystem::create_directory(path);
        // A pipe serves as an entry that is neither file nor folder. It is made but not opened
        // here, as opening one waits for the other end.
        if (kind == Kind::Pipe) ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << name;
        if (isClean) {
            EXPECT_NO_THROW(Invariants::CheckDataFolder(folder.Path())) << name;
        } else {
            // The folder holds this one entry, and the message must name it.
            EXPECT_THAT([&] { Invariants::CheckDataFolder(folder.Path()); },
                        ThrowsMessage<std::runtime_error>(HasSubstr(name)));
        }
    }
}
