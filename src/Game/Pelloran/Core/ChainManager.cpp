/*
 * Runs a released link from start to finish in MoveSequence: reveal the gates, form the line,
 * advance m_Position every frame, then settle the gates and report the cells. Lengths along the
 * line are in world units, and dividing by Steps() turns them into shares of the path. Addition
 * and Subtraction change the line during the run and finish by spacing it anew.
 */
#include "Game/Pelloran/Core/ChainManager.h"

#include "Engine/Scene/Time.h"
#include "Game/Pelloran/Core/LinkManager.h"

namespace {
// The run ends when the tail of the line is here, a little beyond the last cell.
constexpr float c_TailEnd = 1.1f;
}  // namespace

void ChainManager::Move(GridCells cells, GridItems items) {
    StartSequence(MoveSequence(std::move(cells), std::move(items)));
}

Sequence ChainManager::MoveSequence(GridCells cells, GridItems items) {
    // Set first, because Steps() reads m_Cells and the methods below divide by it.
    m_Cells = std::move(cells);
    m_Position = 0;
    RevealGates(items);
    FormLine(items);

    // Fixed for the whole run: a length of 2 over 4 steps at m_Speed 3 gives 3 / 6, half the path
    // per second. Squads that join later move the end, not the pace.
    const float speed = m_Speed / (m_ChainLength + Steps());
    while (m_Position < m_MoveEnd) {
        m_Position += Time::Delta() * speed;
        MoveLine();
        co_await NextFrame();
    }

    const int gatesUsed = ConsumeGates();
    items.front()->Object().Require<CharacterPlayer>().ThrowEnded();
    Disband();
    OnMoveComplete.Raise(m_Cells, gatesUsed);
}

void ChainManager::RevealGates(const GridItems& items) {
    m_Gates.clear();
    m_GateCount = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        auto* gate = dynamic_cast<GateItem*>(items[i].Get());
        if (!gate) continue;
        gate->Reveal();
        // The key is the gate's share of the path: the third of five cells gives 2 / 4, or 0.5.
        m_Gates.emplace(static_cast<float>(i) / Steps(), gate);
        if (!dynamic_cast<GateColorChange*>(gate)) ++m_GateCount;
    }
}

void ChainManager::FormLine(const GridItems& items) {
    m_Chain.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        auto* member = dynamic_cast<Character*>(items[i].Get());
        if (!member) continue;
        m_Chain.emplace_back(member);
        member->SetPath(m_Cells, static_cast<float>(i) / Steps(), 1 / Steps(), 0, m_Gates, true);
    }
    SpaceLine();
}

// A gate may add members behind the one that is moving, or remove that one; the next then takes its place.
void ChainManager::MoveLine() {
    for (size_t i = 0; i < m_Chain.size();) {
        Character* member = m_Chain[i].Get();
        member->Move(m_Position);
        if (i < m_Chain.size() && m_Chain[i] == member) ++i;
    }
}

// Must follow the move loop, since erasing from m_Cells changes Steps(). A gate that has already
// been destroyed still counts as used up.
int ChainManager::ConsumeGates() {
    int used = m_GateCount;
    for (const auto& [position, gate] : m_Gates) {
        if (!gate || gate->Consume()) continue;
        std::erase(m_Cells, gate->Object().GetInParents<GridCell>());
        --used;
    }
    return used;
}

// Starts at 1 to spare the commander, whom GridManager::GetItems has already assigned to the last
// cell.
void ChainManager::Disband() {
    for (size_t i = 1; i < m_Chain.size(); ++i) m_Chain[i]->DestroySelf();
    m_Chain.clear();
}

void ChainManager::Addition(int count) {
    const ItemColor color = AdditionColor();
    const int moving = GetMovingCount();
    const float step = 1 / Steps();

    float ahead = 0;
    // Three moving members of radius 0.5 take up 3 units. With a step of 0.25, the first new squad
    // then starts 0.75 behind m_Position.
    for (int i = 0; i < moving; ++i) ahead += 2 * m_Chain[static_cast<size_t>(i)]->GetRadius();
    for (int i = 0; i < count; ++i) {
        Character& squad = GridManager::Instance()->GetAdditionalCharacter(color);
        m_Chain.emplace(m_Chain.begin() + moving + i, squad);
        squad.SetPath(m_Cells, m_Position - step * ahead, step, ahead, m_Gates, false);
        ahead += 2 * squad.GetRadius();
    }
    SpaceLine();
}

ItemColor ChainManager::AdditionColor() const {
    const ItemColor color = m_Chain.size() < 2 ? LinkManager::Instance()->GetColor() : m_Chain.back()->m_Color;
    return color == ItemColor::NA ? GridManager::Instance()->GetRandomCharacterColor() : color;
}

void ChainManager::Subtraction(Character& character) {
    // Leaves the line before it is destroyed, so that SpaceLine does not read its radius.
    std::erase(m_Chain, &character);
    SpaceLine();
    character.DestroySelf();
}

void ChainManager::SpaceLine() {
    m_ChainLength = 0;
    for (const auto& member : m_Chain) {
        member->SetOffset(m_ChainLength);
        m_ChainLength += 2 * member->GetRadius();
    }
    // The head must overrun the path by the line's length: 3 units over 4 steps end the run at
    // 0.75 + 1.1, or 1.85.
    m_MoveEnd = m_ChainLength / Steps() + c_TailEnd;
}

int ChainManager::GetMovingCount() const {
    // Counts up to the first member that starts beyond the head, so moving members must precede
    // waiting ones; Addition inserts accordingly.
    const auto waiting = std::ranges::find_if(
        m_Chain, [this](const Ref<Character>& member) { return member->GetInitialPosition() > m_Position; });
    return static_cast<int>(waiting - m_Chain.begin());
}
