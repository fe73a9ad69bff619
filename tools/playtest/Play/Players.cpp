#include "playtest/Play/Players.h"

#include <numeric>

#include "Engine/Scene/Random.h"
#include "Game/Pelloran/GridItems/Character.h"

namespace {

using Kind = SeenCell::Kind;

// Of the links of one length that end on one cell, the planner follows only this many further.
constexpr int c_LinksKept = 12;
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

// Takes no plan that goes over the same cells to the same effect as one that it has.
void Offer(std::vector<Plan>& plans, Plan plan) {
    const auto isAlike = [&plan](const Plan& other) {
        return other.soldiers == plan.soldiers && std::ranges::is_permutation(other.link, plan.link);
    };
    if (std::ranges::none_of(plans, isAlike)) plans.push_back(std::move(plan));
}

// Takes by turns the strongest and the most promising.
void MoveTheBest(std::vector<Plan> from, std::vector<Plan>& to) {
    for (int kept = 0; kept < c_LinksKept && !from.empty(); ++kept) {
        const auto best = kept % 2 == 0 ? std::ranges::max_element(from, {}, &Plan::soldiers)
                                        : std::ranges::max_element(from, {}, &Plan::Promise);
        to.push_back(std::move(*best));
        from.erase(best);
    }
}

// One cell longer. Links compete only with those that end on the same cell, so that a rich start elsewhere on the
// board does not crowd out a road that pays late.
std::vector<Plan> Grown(const std::vector<Plan>& plans, const BoardView& board) {
    Grid<std::vector<Plan>> byLastCell(board.cells.Size());
    for (const Plan& plan : plans) {
        for (const Vec2i cell : board.NextCells(plan.link)) {
            Offer(byLastCell[cell], Extended(plan, cell, board.cells[cell]));
        }
    }
    std::vector<Plan> grown;
    for (const std::vector<Plan>& rivals : byLastCell) MoveTheBest(rivals, grown);
    return grown;
}

Link StrongestLink(const BoardView& board) {
    Link best;
    float bestWorth = -1;
    for (auto plans = Grown({{.link = {board.commander}}}, board); !plans.empty(); plans = Grown(plans, board)) {
        for (const Plan& plan : plans) {
            const auto exits = static_cast<float>(board.Exits(plan.link.back()).size());
            const float worth = static_cast<float>(plan.soldiers) + c_ExitWorth * exits;
            if (worth <= bestWorth) continue;
            best = plan.link;
            bestWorth = worth;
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
