// Checks that no panel shows where it does not belong, such as a win panel over the menu. Its buttons would pass
// for a way on.
#pragma once

#include <map>

#include "Game/Session/GameManager.h"

class PanelWatch {
public:
    // After every frame. Throws std::runtime_error.
    void Check(const Velmora::Core::GameManager& game);

private:
    void Check(const SceneObject& panel, bool belongs);

    // By name. A panel that belonged a moment ago may still be closing.
    std::map<std::string, double> m_MayShowUntil;
};
