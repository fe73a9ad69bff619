// Holds every move to the counter's promise. Where the counter follows the run's own rules, as many soldiers leave
// the end of the path as it showed on release. It counts its own way a hidden gate, a -n gate after a xn gate, and
// a +n gate after another gate, whose squads could pass that gate too: a link with one of them promises nothing
// here.
#pragma once

#include <optional>
#include <string>

#include "Game/Pelloran/GridItems/Character.h"

class LinkOracle : public Referable {
public:
    LinkOracle();

    // After every frame: the first broken promise since the last call.
    std::optional<std::string> TakeFault();

private:
    struct Move {
        std::string link;
        int promised = 0;
        bool isMirrored = true;
        int arrived = 0;
    };

    void Follow();
    void Release();
    void Arrive(const Character& squad);
    void Complete();

    // The link as it would run if it were let go now.
    std::optional<Move> m_Drawn;
    bool m_IsReleased = false;
    std::optional<Move> m_Running;
    std::optional<std::string> m_Fault;
};
