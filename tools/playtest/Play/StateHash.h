// A fingerprint of the game as it plays, to tell two runs apart down to the last bit: the placement and motion of
// every body, the squads, the gates, the enemies and their health, the archer's arrow, the camera, the commander's
// health and the coins. The scenery and the interface are left out, so that a new tree or a new button moves
// nothing.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Scene/Math.h"

class StateHash {
public:
    // How often a long run takes the state into its hash. Every frame made a campaign take three times as long, and
    // two runs that have parted stay apart: the bodies that differed have pushed others.
    static constexpr uint64_t c_FramesPerHash = 25;

    // The state of the present frame. Hashed once a frame, it covers the whole run.
    void Add();

    uint64_t Value() const { return m_Value; }
    // In 16 hexadecimal digits.
    std::string Text() const;

private:
    // FNV-1a, a byte at a time.
    void AddWord(uint32_t word);
    void AddNumber(float value);
    void AddVector(Vec3 vector);
    void AddRotation(Quat rotation);

    uint64_t m_Value = 0xcbf29ce484222325U;
};
