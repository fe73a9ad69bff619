// Opens the real battle scene on a level that the test writes, and reads the board back as text.
#pragma once

#include "Engine/Render/Camera.h"
#include "Game/Pelloran/Core/GridManager.h"
#include "Game/Pelloran/Core/LinkManager.h"
#include "Scenes/Battle/HealthTag.h"
#include "Scenes/SessionFixture.h"

class BattleFixture : public SessionFixture {
protected:
    using Rows = std::vector<std::string>;

    static constexpr int c_CastleHealth = 500;
    static constexpr int c_Health = 9;

    // A level that no move wins or loses and that refills with orange, unless `changes` says otherwise.
    static Json LevelWith(const Rows& board, std::string_view changes = "{}");
    void Begin(const Rows& board, std::string_view changes = "{}");

    // Cells are named as in a level file: "a1 b1 c2". Draw keeps the finger down.
    void Draw(const std::string& cells);
    void Link(const std::string& cells);
    // Links the cells and waits for the end of the move.
    void PlayMove(const std::string& cells);
    // The whole of a board of one row.
    void DrawRow();
    void AwaitTurn();

    // In order, each with the condition that first holds at it.
    static std::vector<std::pair<std::string, bool (*)()>> MomentsOfAMove();
    static bool IsArrowInFlight();

    static GridManager& Board() { return *GridManager::Instance(); }
    static LinkManager& Links() { return *LinkManager::Instance(); }
    static GridCell& Cell(std::string_view name) { return *Board().Cells()[Vec2i(name[0] - 'a', name[1] - '1')]; }
    static Vec2 PointOf(Vec3 world) { return Camera::Main()->WorldToScreen(world); }
    static Vec2 PointOf(std::string_view cell) { return PointOf(Cell(cell).Object().Position()); }

    // As a level file would show it; a hole is a dot.
    static Rows Picture();
    static std::string LinkedCells();
    static int EnemyHealth() { return EnemyManager::Instance()->GetEnemyCount(); }
    static size_t Soldiers() { return Scene::FindAll<AttackSoldier>().size(); }
    static std::string_view CommanderPose() { return Board().GetPlayer()->m_Animator->State(); }

    struct Disc {
        Vec2 centre{0};
        float radius = 0;
    };
    // Where a foot soldier's health badge lies on the screen.
    static Disc BadgeOf(const HealthTag& tag);
};
