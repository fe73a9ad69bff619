// Keeps its own account of the level and the coins, from what it sees being won, paid for, skipped and shot down,
// and holds the game's to it. The prices are its own: one that the game took from itself would pass whatever it
// came to. A target pays what the range is tuned to, which the pinned figures of its campaign show.
#pragma once

#include "Game/Session/GameManager.h"
#include "Scenes/Shooter/Tumbler.h"

class Ledger : public Referable {
public:
    // A revive for coins, when they cover it; one by an ad is free.
    static constexpr int c_RevivePrice = 200;
    // A refill of the lives, for each one that is missing.
    static constexpr int c_PricePerMissingLife = 15;

    struct Tally {
        int wins = 0;
        int losses = 0;
        int revives = 0;
        int skips = 0;
        int homes = 0;
        int targetsHit = 0;
    };

    // After the game's first frame.
    explicit Ledger(Velmora::Core::GameManager& game);

    // After every frame. Both throw std::runtime_error.
    void Check();
    // When the game should just have saved.
    void CheckSaveFile() const;

    const Tally& Counts() const { return m_Tally; }

private:
    using State = Velmora::Core::GameManager::GameState;

    void Skip();
    void FollowLives();
    void FollowLevel();
    void FollowState();
    void FollowTargets();
    void Compare(std::string_view source, int level, int coins) const;

    Velmora::Core::GameManager& m_Game;
    bool m_HasTargets;
    Tally m_Tally;
    int m_Level;
    int m_Coins;

    Ref<Velmora::Core::LevelObject> m_LiveLevel;
    // The live level has been won or skipped, which can happen once.
    bool m_IsSettled = false;
    // The game may take until the level is left to pay it.
    std::optional<int> m_RewardDue;
    // Since the level was lost: the price of the revive that the player asked for.
    std::optional<int> m_ReviveAskedFor;
    // As of the frame before.
    int m_MissingLives = 0;
    State m_State = State::PreStart;
    bool m_IsInMenu = false;
    // Those of the range that have been seen to tumble, and paid for.
    std::vector<Ref<Tumbler>> m_StruckTargets;
};
