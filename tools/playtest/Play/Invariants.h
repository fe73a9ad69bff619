// The rules that hold in every frame of a headless run, whatever the player does; every checked run, by a player,
// a monkey or the gallery's tour, is held to all of them. They are checked after each frame, so that a slip in the
// game fails the run at the frame where it first shows, saying what broke:
// - every placement is a number;
// - the lives are within their bounds;
// - the level and the coins are those that the ledger has seen earned and paid;
// - between moves the board is whole, with one commander, and each item stands on its cell;
// - no panel shows where it does not belong;
// - the soldiers that arrive are those that the link's counter promised, and each runs at the nearest foe;
// - a number over a head or on the health bar soon shows its owner's health;
// and, once the run has ended, its data folder holds no draft and nothing put aside, as after each restart of
// kill-saves.
#pragma once

#include <filesystem>
#include <memory>

#include "Game/Pelloran/EnemySystem/EnemyManager.h"
#include "Game/Pelloran/EnemySystem/Enemy_Castle.h"
#include "Game/Pelloran/EnemySystem/Enemy_Soldier.h"
#include "playtest/Play/BoardWatch.h"
#include "playtest/Play/Ledger.h"
#include "playtest/Play/LinkOracle.h"
#include "playtest/Play/PanelWatch.h"

class Invariants {
public:
    // Once the scene is open.
    Invariants() = default;

    // After every frame. Throws std::runtime_error, with the frame.
    void Check();
    // Once the run has ended cleanly and its runtime is gone: the folder holds no draft and nothing that the saves
    // put aside. Throws std::runtime_error.
    static void CheckDataFolder(const std::filesystem::path& folder);

    // Kept from the game's first frame on, in a scene that has a game.
    Ledger* GetLedger() const { return m_Ledger.get(); }

private:
    // A number on the screen that should show another: it may lag behind for a moment, as a counter rolls.
    struct Badge {
        // In seconds of the device's clock, and as a frame.
        std::optional<std::pair<double, uint64_t>> wrongSince;
        void Hold(std::string_view shown, int value, std::string_view whose);
    };

    static void CheckPlacements();
    void CheckBattle();
    void CheckBadges();
    void CheckCharges();
    // Whether the soldier has chosen anew since the frame before.
    bool Remember(const Ref<AttackSoldier>& soldier, const Ref<SceneObject>& target);
    static void CheckLives();
    void Fail(std::string_view what) const;

    LinkOracle m_Oracle;
    std::unique_ptr<Ledger> m_Ledger;
    BoardWatch m_Board;
    PanelWatch m_Panels;
    // Of the level in play, taken when it starts.
    Ref<EnemyManager> m_Enemies;
    std::vector<Ref<Enemy_Castle>> m_Castles;
    std::vector<Ref<Enemy_Soldier>> m_FootSoldiers;
    // Each enemy's number above its head.
    struct EnemyBadge {
        Ref<Enemy> owner;
        Ref<WorldLabel> label;
        Badge badge;
    };
    std::vector<EnemyBadge> m_EnemyBadges;
    Badge m_HealthBar;
    // The target that each charging soldier was last seen to have.
    std::vector<std::pair<Ref<AttackSoldier>, Ref<SceneObject>>> m_Charges;
};
