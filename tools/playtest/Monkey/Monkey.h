// Plays as an impatient child would: a fit of mischief, then one honest try to get on, and so on. The honest try is
// what shows that the player is not stuck. It leaves Home, restart and the gear alone, and it counts only a move
// that the game has really taken.
#pragma once

#include "playtest/Monkey/Census.h"
#include "playtest/Monkey/Hands.h"

class Stuck : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Monkey {
public:
    // After the game's first frame.
    Monkey(HeadlessRun& run, RandomStream dice);

    // Throws Stuck, or std::runtime_error for any other fault.
    void PlayUntil(double gameTime);

    const Ledger::Tally& Counts() { return m_Watch.GetLedger().Counts(); }
    const StateHash& Hash() const { return m_Watch.Hash(); }
    const std::deque<std::string>& LatestActs() const { return m_Hands.LatestActs(); }

private:
    void HaveAFit();
    void RestAtHome();

    // Takes the buttons that lead on until the level is in view and `attempt` succeeds.
    void Pursue(std::string_view goal, bool (Monkey::*attempt)());
    bool TryLink();
    bool TryShot();
    bool TryHome();

    bool Chance(float probability) { return m_Dice.Value() < probability; }

    RandomStream m_Dice;
    Watch m_Watch;
    Hands m_Hands;
    Census m_Census;
    bool m_IsBattle;
    // How many fits may reach for Home and restart. Most monkeys are patient enough to finish levels.
    float m_LeavingChance;
    // A monkey that thinks wins, and one that does not loses.
    bool m_IsThinking = false;
};
