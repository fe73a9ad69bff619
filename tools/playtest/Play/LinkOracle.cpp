#include "playtest/Play/LinkOracle.h"

#include "Game/Pelloran/Core/ChainManager.h"
#include "Game/Pelloran/Core/LinkManager.h"
#include "Game/Pelloran/Core/PelloranInput.h"
#include "Game/Pelloran/GridItems/GateAddition.h"
#include "Game/Pelloran/GridItems/GateMultiply.h"
#include "Game/Pelloran/GridItems/GateSubtraction.h"

namespace {

// The cells after the commander's, as a level file writes them, and whether the counter mirrors the run on them.
std::pair<std::string, bool> Read(const GridCells& link) {
    std::string text = "C";
    bool isMirrored = true;
    bool hasPassedGate = false;
    bool hasMultiplied = false;
    for (const auto& cell : std::span(link).subspan(1)) {
        const auto* gate = cell->ItemAs<GateItem>();
        std::string word = ".";
        if (cell->IsItemCharacter()) {
            word = "s";
        } else if (cell->IsItemColorChange()) {
            word = "*";
        } else if (gate && gate->IsHidden()) {
            word = "?";
            isMirrored = false;
        } else if (cell->ItemAs<GateAddition>()) {
            word = fmt::format("+{}", gate->GetValue());
            isMirrored = isMirrored && !hasPassedGate;
        } else if (cell->ItemAs<GateMultiply>()) {
            word = fmt::format("x{}", gate->GetValue());
            hasMultiplied = true;
        } else if (cell->ItemAs<GateSubtraction>()) {
            word = fmt::format("-{}", gate->GetValue());
            isMirrored = isMirrored && !hasMultiplied;
        }
        hasPassedGate = hasPassedGate || (gate && !cell->IsItemColorChange());
        text += " " + word;
    }
    return {text, isMirrored};
}

}  // namespace

LinkOracle::LinkOracle() {
    PelloranInput::OnInputStart.Subscribe(this, [this](GridCell& /*cell*/, Vec3 /*position*/) { Follow(); });
    PelloranInput::OnInput.Subscribe(this, [this](GridCell* /*cell*/, Vec3 /*position*/) { Follow(); });
    // A cancelled link leaves m_Drawn as it was: the game also cancels the touch that has just started a move, and
    // a link cut off otherwise is never let go of, while the next touch starts afresh.
    PelloranInput::OnInputEnd.Subscribe(this, &LinkOracle::Release);
    Character::OnCharacterMoveCompleted.Subscribe(this, &LinkOracle::Arrive);
    ChainManager::OnMoveComplete.Subscribe(this, [this](const GridCells& /*cells*/, int /*gates*/) { Complete(); });
}

void LinkOracle::Follow() {
    const Ref<LinkManager> builder = LinkManager::Instance();
    if (!builder || builder->Link().size() < 2) return m_Drawn.reset();
    auto [text, isMirrored] = Read(builder->Link());
    m_Drawn = Move{.link = std::move(text), .promised = builder->GetCollectedCount(), .isMirrored = isMirrored};
}

// Whether the game hears of the release before this or after, the link is the one that was let go of.
void LinkOracle::Release() {
    const Ref<LinkManager> builder = LinkManager::Instance();
    if (builder && builder->Link().size() >= 2) Follow();
    m_IsReleased = m_Drawn.has_value();
}

std::optional<std::string> LinkOracle::TakeFault() {
    // A link that the game has let go of by the end of the frame has become a move.
    if (std::exchange(m_IsReleased, false)) {
        const Ref<LinkManager> builder = LinkManager::Instance();
        if (builder && builder->Link().empty()) m_Running = std::exchange(m_Drawn, {});
    }
    return std::exchange(m_Fault, {});
}

void LinkOracle::Arrive(const Character& squad) {
    if (m_Running) m_Running->arrived += static_cast<int>(squad.m_ModelParent->Children().size());
}

void LinkOracle::Complete() {
    const std::optional<Move> move = std::exchange(m_Running, {});
    if (!move || !move->isMirrored || move->arrived == move->promised || m_Fault) return;
    m_Fault = fmt::format("the counter promised {} soldiers for the link {}, and {} arrived", move->promised,
                          move->link, move->arrived);
}
