// Lets time pass in uneven frames, each held to the run's rules, and stops at the first error that the game logs.
// Whatever it finds is thrown as std::runtime_error.
#pragma once

#include "Engine/Render/DrawList.h"
#include "playtest/Play/HeadlessRun.h"
#include "playtest/Play/Invariants.h"
#include "playtest/Play/Ledger.h"
#include "playtest/Play/StateHash.h"

class Watch {
public:
    // After the first frame of a run that is checked, whose ledger it shares.
    Watch(HeadlessRun& run, RandomStream& dice) : m_Run(run), m_Dice(dice), m_Ledger(*run.Checks()->GetLedger()) {}

    void Frame();
    // At least one frame.
    void Play(double gameSeconds);
    // For a random time, more often a short one.
    void PlayUpTo(float gameSeconds);
    // The frames from now on take about this long, with a hitch now and then.
    void SetPace(float frameTime) { m_Pace = frameTime; }

    Velmora::Core::GameManager& Game() const { return m_Game; }
    // Of the frames so far.
    const StateHash& Hash() const { return m_Hash; }
    Ledger& GetLedger() { return m_Ledger; }

private:
    HeadlessRun& m_Run;
    RandomStream& m_Dice;
    Velmora::Core::GameManager& m_Game = HeadlessRun::Game();
    Ledger& m_Ledger;
    DrawList m_DrawList;
    StateHash m_Hash;
    float m_Pace = static_cast<float>(m_Run.Setup().frameTime);
};
