/*
 * Books the level and the coins by itself and throws once the game's figures differ. Between
 * checks, listeners note what the player asks for: a skip or a refill is booked at once, a revive
 * only when the lost level is played on. Each check books a reward that has come in, then follows
 * the level, the state and the targets, and only then compares. A new level must be noticed before
 * the state is read, as it resets the state to start from.
 */
#include "playtest/Play/Ledger.h"

#include "Game/Core/Data/SaveLoadManager.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/ShooterGame/ShooterGameManager.h"
#include "Game/ShooterGame/ShooterGameTarget.h"

using namespace Velmora::Core;

namespace {

int LevelOf(const GameManager& game) { return game.Level(); }
int CoinsOf(const GameManager& game) { return game.GetGameData().Get<int>("softCurrency"); }

}  // namespace

Ledger::Ledger(GameManager& game)
    : m_Game(game),
      m_HasTargets(dynamic_cast<ShooterGameManager*>(&game) != nullptr),
      m_Level(LevelOf(game)),
      m_Coins(CoinsOf(game)) {
    UIManager& ui = *game.m_UIManager;
    ui.OnSkip.Subscribe(this, &Ledger::Skip);
    ui.OnStartBossLevel.Subscribe(this, [this](bool isAccepted) {
        if (!isAccepted) Skip();
    });
    // The fail panel's buttons ask for what the player has been told; the ad may pay out frames later.
    ui.m_FailPanel->m_ReviveButtonCash->AddListener(this, [this] {
        if (m_Coins >= c_RevivePrice) m_ReviveAskedFor = c_RevivePrice;
    });
    // A price of 0 still counts as a request; an empty one means that no revive was asked for.
    ui.m_FailPanel->m_ReviveButtonRV->AddListener(this, [this] { m_ReviveAskedFor = 0; });
    ui.m_LivesRefillPanel->m_RefillButton_Currency->AddListener(this, [this] {
        // Uses the count from the last check, since the lives may be full again by the time this
        // runs. Three missing lives cost 45; with 44 coins nothing is booked.
        const int price = c_PricePerMissingLife * m_MissingLives;
        if (price <= m_Coins) m_Coins -= price;
    });
    Check();
}

void Ledger::Skip() {
    // An ordinary level is left unsettled, and a second skip of the same boss level changes
    // nothing.
    if (!m_Game.m_LevelManager->IsBossLevel() || std::exchange(m_IsSettled, true)) return;
    ++m_Tally.skips;
    ++m_Level;
}

void Ledger::Check() {
    // The game's new level number is the sign that the win was paid. The ledger goes up by one
    // instead of copying it: from 4 to 5 passes, a jump to 6 fails the comparison. This comes
    // before FollowLevel, which throws if a reward is still due when the level is gone.
    if (m_RewardDue && LevelOf(m_Game) != m_Level) {
        ++m_Level;
        m_Coins += *std::exchange(m_RewardDue, {});
    }
    FollowLevel();
    FollowState();
    // The search for them is the dearest part of a battle's frame, which has none.
    if (m_HasTargets) FollowTargets();
    Compare("The game", LevelOf(m_Game), CoinsOf(m_Game));

    FollowLives();
    const UIManager& ui = *m_Game.m_UIManager;
    const bool wasInMenu = std::exchange(m_IsInMenu, ui.GetMenuState() == UIManager::MenuState::MainMenu);
    if (m_IsInMenu && !wasInMenu) ++m_Tally.homes;
}

void Ledger::FollowLives() {
    const Velmora::UI::LivesManager& lives = *m_Game.m_UIManager->m_LivesManager;
    m_MissingLives = lives.HasInfiniteLives() ? 0 : std::max(lives.MaxLives() - lives.Lives(), 0);
}

void Ledger::FollowLevel() {
    const Ref<LevelObject> live = m_Game.m_LevelManager->GetCurrentGameLevel()->LevelInstance();
    if (live && live == m_LiveLevel) return;
    if (m_RewardDue) throw std::runtime_error("A level was won and left without its reward");
    m_LiveLevel = live;
    m_IsSettled = false;
    m_ReviveAskedFor.reset();
    m_State = State::PreStart;
}

void Ledger::FollowState() {
    const State before = std::exchange(m_State, m_Game.GetGameState());
    if (m_State == before) return;
    // Any change of state uses up the request, so a revive is booked only straight from the loss
    // in which it was asked for.
    const std::optional<int> revivePrice = std::exchange(m_ReviveAskedFor, {});

    if (m_State == State::Win && !std::exchange(m_IsSettled, true)) {
        ++m_Tally.wins;
        m_RewardDue = m_Game.m_LevelManager->GetCurrentGameLevel()->m_CurrencyReward;
    } else if (m_State == State::Fail) {
        ++m_Tally.losses;
    } else if (m_State == State::Started || m_State == State::Paused) {
        if (m_IsSettled) throw std::runtime_error("A level that was won or skipped is played on");
        // A first start or the end of a pause comes through here and costs nothing.
        if (before != State::Fail) return;
        if (!revivePrice) throw std::runtime_error("A lost level is played on without a revive");
        ++m_Tally.revives;
        m_Coins -= *revivePrice;
    }
}

// Not from the game's word that a target was hit, which it might give twice: from what the player sees.
void Ledger::FollowTargets() {
    std::erase_if(m_StruckTargets, [](const Ref<Tumbler>& target) { return !target; });
    for (const Ref<Tumbler>& target : Scene::FindAll<Tumbler>(true)) {
        if (!target->IsStruck() || !target->Object().Get<ShooterGameTarget>()) continue;
        // A struck target can be found again in later frames; without the list it would be paid
        // each time.
        if (std::ranges::find(m_StruckTargets, target) != m_StruckTargets.end()) continue;
        m_StruckTargets.push_back(target);
        ++m_Tally.targetsHit;
        m_Coins += ShooterGameManager::c_CoinsPerTarget;
    }
}

void Ledger::CheckSaveFile() const {
    const Data::Editable::GameData saved(m_Game.m_SaveLoadManager->LoadGameData());
    Compare("The save file", saved.Get<int>(m_Game.Progress().level), saved.Get<int>("softCurrency"));
}

void Ledger::Compare(std::string_view source, int level, int coins) const {
    if (level == m_Level && coins == m_Coins) return;
    // Levels count from 0 inside and from 1 in the message.
    throw std::runtime_error(fmt::format("{} has level {} and {} coins, but play has earned level {} and {} coins",
                                         source, level + 1, coins, m_Level + 1, m_Coins));
}
