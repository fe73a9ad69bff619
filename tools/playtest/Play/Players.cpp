#include "playtest/Play/Players.h"

#include <numeric>

#include "Engine/Scene/Random.h"
#include "Game/Pelloran/GridItems/Character.h"

namespace {

using Kind = SeenCell::Kind;

// Of the links of each length, the planner follows only this many further.
constexpr size_t c_LinksKept = 200;
// In soldiers: what it hopes for from a hidden gate, and what each way out of the last cell is worth.
constexpr int c_HiddenGateGuess = 2;
constexpr float c_ExitWorth = 0.3f;

constexpr int c_ShortestCasualLink = 2;
constexpr int c_LongestCasualLink = 5;

struct Plan {
    Link link;
    // The soldiers of each squad, from the head of the line.
    std::vector<int> squads;
    int soldiers = 0;
    // The product of the xn gates that the link has gone through.
    float multipliersSpent = 1;
    // Breaks ties, so that the choice is the same with any sorting algorithm.
    size_t place = 0;

    // Ranks links of one length. One that has kept its multipliers for later is not behind one that has used them.
    float Promise() const { return static_cast<float>(soldiers) / multipliersSpent; }
};

Plan Extended(Plan plan, Vec2i index, const SeenCell& cell) {
    std::vector<int>& squads = plan.squads;
    const auto recruit = [&squads](int count) { squads.insert(squads.end(), static_cast<size_t>(count), 1); };
    if (cell.kind == Kind::Squad) {
        recruit(1);
    } else if (cell.kind == Kind::AddGate) {
        recruit(cell.value);
    } else if (cell.kind == Kind::HiddenGate) {
        recruit(c_HiddenGateGuess);
    } else if (cell.kind == Kind::SubtractGate) {
        squads.erase(squads.begin(), squads.begin() + std::min<ptrdiff_t>(cell.value, std::ssize(squads)));
    } else if (cell.kind == Kind::MultiplyGate) {
        for (int& soldiers : squads) soldiers = std::min(soldiers * cell.value, Character::c_MostSoldiers);
        plan.multipliersSpent *= static_cast<float>(cell.value);
    }
    plan.link.push_back(index);
    plan.soldiers = std::accumulate(squads.begin(), squads.end(), 0);
    return plan;
}

// Keeps the strongest half and the most promising of the rest.
void KeepTheBest(std::vector<Plan>& plans) {
    if (plans.size() <= c_LinksKept) return;
    for (size_t i = 0; i < plans.size(); ++i) plans[i].place = i;
    std::ranges::sort(plans, {}, [](const Plan& plan) { return std::pair(-plan.soldiers, plan.place); });
    std::ranges::sort(std::span(plans).subspan(c_LinksKept / 2), {},
                      [](const Plan& plan) { return std::pair(-plan.Promise(), plan.place); });
    plans.resize(c_LinksKept);
}

Link StrongestLink(const BoardView& board) {
    Link best;
    float bestWorth = -1;
    for (std::vector<Plan> plans{{.link = {board.commander}}}; !plans.empty(); KeepTheBest(plans)) {
        for (const Plan& plan : std::exchange(plans, {})) {
            for (const Vec2i cell : board.NextCells(plan.link)) {
                const Plan& longer = plans.emplace_back(Extended(plan, cell, board.cells[cell]));
                const float worth = static_cast<float>(longer.soldiers) +
                                    c_ExitWorth * static_cast<float>(board.Exits(cell).size());
                if (worth <= bestWorth) continue;
                best = longer.link;
                bestWorth = worth;
            }
        }
    }
    return best;
}

Link RandomLink(const BoardView& board, RandomStream& dice) {
    const int length = dice.Range(c_ShortestCasualLink, c_LongestCasualLink + 1);
    Link link{board.commander};
    while (std::ssize(link) < length) {
        const std::vector<Vec2i> next = board.NextCells(link);
        if (next.empty()) break;
        link.push_back(next[static_cast<size_t>(dice.Range(0, static_cast<int>(next.size())))]);
    }
    return link;
}

}  // namespace

Player Planner() { return StrongestLink; }

Player Casual(uint64_t seed) {
    // Inverted, so that a game of the same seed does not roll the same numbers.
    return [dice = RandomStream(~seed)](const BoardView& board) mutable { return RandomLink(board, dice); };
}
