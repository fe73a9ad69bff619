/*
 * Holds the live scene to a series of rules, once a frame, and turns the first broken one into an
 * error that starts with the frame number. Placements and lives are checked in any scene; the
 * ledger, board, panels and battle only when the scene has a game. Some rules need memory between
 * frames: when a badge first went wrong, whom each soldier was charging, which enemies the level
 * holds. The check of the data folder stands apart and names no frame.
 */
#include "playtest/Play/Invariants.h"

#include "Engine/Scene/Time.h"
#include "Engine/Storage/Files.h"
#include "Game/Effects/SceneInstance.h"
#include "Game/Pelloran/Core/PelloranGameManager.h"
#include "Game/Pelloran/EnemySystem/SoldiersAttackManager.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/UI/Panels/HealthBarPanel.h"
#include "Scenes/Battle/HealthTag.h"

using namespace Velmora::Core;

namespace {

// The longest that a badge may take to catch up, a rolling count included: in seconds of the device's clock, and in
// frames, since a count goes at most one step a frame.
constexpr double c_LongestLag = 2;
constexpr uint64_t c_MostLaggingFrames = 60;
// In world units: how much nearer another foot soldier may be than the one charged, for the physics steps of the
// frame that come after the choice.
constexpr float c_NearnessSlack = 0.5f;

bool IsStanding(const Enemy& enemy) { return enemy.Object().IsActive() && enemy.GetHealth() > 0; }

// A badge that has shrunk away shows nothing, whatever its text.
std::string Shown(const WorldLabel& label) {
    constexpr float c_LeastScale = 0.05f;
    const Vec3 scale = label.Object().Scale();
    // The smaller of width and height decides, so a label at (1, 0.02) counts as gone. The word
    // matches no number, which makes a vanished badge over a standing enemy wrong too.
    return std::min(scale.x, scale.y) > c_LeastScale ? label.GetText() : std::string("nothing");
}

std::string NameOf(const Ref<SceneObject>& target) { return target ? target->Name() : "nothing"; }

}  // namespace

// Only an exact match clears the time; a health that changes while the text is still wrong does
// not restart it. Both limits must be passed: at 120 frames a second the two seconds decide, at 10
// the sixty frames do. Wrong since frame 100, a badge can fail at frame 161 at the earliest.
void Invariants::Badge::Hold(std::string_view shown, int value, std::string_view whose) {
    if (shown == std::to_string(value)) return wrongSince.reset();
    if (!wrongSince) wrongSince = {Time::RealNow(), Time::FrameNumber()};
    if (Time::RealNow() - wrongSince->first <= c_LongestLag) return;
    if (Time::FrameNumber() - wrongSince->second <= c_MostLaggingFrames) return;
    throw std::runtime_error(fmt::format("{} has shown {:?} since frame {}, but the health is {}", whose, shown,
                                         wrongSince->second, value));
}

void Invariants::Check() {
    try {
        // Must run every frame, fault or not, since the call also turns a link let go of into the
        // move whose soldiers are counted.
        if (const auto fault = m_Oracle.TakeFault()) throw std::runtime_error(*fault);
        CheckPlacements();
        CheckLives();
        const Ref<GameManager> game = SceneInstance<GameManager>();
        if (!game) return;
        // The ledger takes the game's level and coins at this moment as its starting point, and is
        // kept through later levels.
        if (!m_Ledger) m_Ledger = std::make_unique<Ledger>(*game);
        m_Ledger->Check();
        m_Board.Check(*game);
        m_Panels.Check(*game);
        if (dynamic_cast<const PelloranGameManager*>(game.Get())) CheckBattle();
    } catch (const std::exception& fault) {
        Fail(fault.what());
    }
}

void Invariants::Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("frame {}: {}", Time::FrameNumber(), what));
}

// One NaN or infinity among the parts spoils their sum.
void Invariants::CheckPlacements() {
    for (const SceneObject* object : Scene::Current().Objects()) {
        const Vec3 sum = object->LocalPosition() + object->LocalScale();
        const Quat rotation = object->LocalRotation();
        // Opposite infinities add up to NaN, which is not finite either. The dot product squares
        // the parts of the rotation, so theirs cannot cancel out.
        if (!std::isfinite(sum.x + sum.y + sum.z + glm::dot(rotation, rotation))) {
            throw std::runtime_error(fmt::format("The placement of {} is not a number", object->Name()));
        }
    }
}

void Invariants::CheckBattle() {
    const Ref<EnemyManager> enemies = EnemyManager::Instance();
    if (!enemies) return;
    // The lists are gathered once for each manager, not in each frame, and what was remembered of
    // the last one's enemies goes with them.
    if (enemies != m_Enemies) {
        m_Enemies = enemies;
        m_Castles = enemies->Object().GetAllInChildren<Enemy_Castle>();
        m_FootSoldiers = enemies->Object().GetAllInChildren<Enemy_Soldier>();
        m_EnemyBadges.clear();
        for (const Ref<Enemy_Castle>& castle : m_Castles) {
            m_EnemyBadges.push_back({castle, castle->m_HealthText, {}});
        }
        for (const Ref<Enemy_Soldier>& foe : m_FootSoldiers) {
            if (const auto* tag = foe->Object().Get<HealthTag>()) m_EnemyBadges.push_back({foe, tag->m_Label, {}});
        }
        m_Charges.clear();
    }
    CheckBadges();
    CheckCharges();
}

// Check has found a game before this runs, so it is not tested for null again.
void Invariants::CheckBadges() {
    const UIManager& ui = *SceneInstance<GameManager>()->m_UIManager;
    const Velmora::UI::HealthBarPanel& bar = *ui.m_HealthBarPanel;
    if (bar.Object().IsActive()) m_HealthBar.Hold(bar.m_Text->Text->GetText(), bar.GetHealth(), "The health bar");

    for (auto& [owner, label, badge] : m_EnemyBadges) {
        if (!owner || !label || !IsStanding(*owner) || !label->Object().IsActive()) continue;
        badge.Hold(Shown(*label), owner->GetHealth(), fmt::format("The badge of {}", owner->Object().Name()));
    }
}

// Each soldier runs at the foot soldier that stands nearest as it chooses, and at the castle only when none stands.
void Invariants::CheckCharges() {
    const Ref<SoldiersAttackManager> siege = SoldiersAttackManager::Instance();
    if (!siege) return;
    // A soldier that stops charging is forgotten, so that its next charge counts as a new choice.
    std::erase_if(m_Charges, [](const auto& charge) { return !charge.first || !charge.first->IsCharging(); });

    for (const Ref<AttackSoldier>& soldier : siege->AttackingSoldiers()) {
        if (!soldier || !soldier->IsCharging()) continue;
        const Ref<SceneObject>& target = soldier->ChargeTarget();
        const Vec3 from = soldier->Object().Position();
        // Noted before the branches below, so that a target taken while no foot soldier stands is
        // remembered as well.
        const bool isNewChoice = Remember(soldier, target);

        const Enemy_Soldier* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        for (const Ref<Enemy_Soldier>& foe : m_FootSoldiers) {
            const float distance = foe && IsStanding(*foe) ? glm::distance(from, foe->Object().Position()) : 0;
            if (foe && IsStanding(*foe) && distance < nearestDistance) {
                nearest = foe.Get();
                nearestDistance = distance;
            }
        }

        // With no foot soldier left the target must be a standing castle; once no castle stands
        // either, any target passes.
        if (!nearest) {
            const auto stands = [&](const Ref<Enemy_Castle>& castle) { return castle && IsStanding(*castle); };
            const bool isAtCastle = std::ranges::any_of(m_Castles, [&](const Ref<Enemy_Castle>& castle) {
                return stands(castle) && target == &castle->Object();
            });
            if (!isAtCastle && std::ranges::any_of(m_Castles, stands)) {
                throw std::runtime_error(
                    fmt::format("A soldier charges {} while only the castle stands", NameOf(target)));
            }
            continue;
        }
        const auto* foe = target ? target->Get<Enemy_Soldier>() : nullptr;
        // Applies in every frame of the charge, not just at the choice: a soldier whose foe has
        // fallen must have another by the end of the frame. Past this point the target is not
        // null.
        if (!foe || !IsStanding(*foe)) {
            throw std::runtime_error(fmt::format("A soldier charges {} while the foot soldier {} stands",
                                                 NameOf(target), nearest->Object().Name()));
        }
        const float distance = glm::distance(from, target->Position());
        // With the nearest foe 3 away, a choice 3.4 away passes and one 3.6 away fails. Older
        // choices are not measured, since the distances change as the soldier runs.
        if (isNewChoice && distance > nearestDistance + c_NearnessSlack) {
            throw std::runtime_error(fmt::format("A soldier chose {}, {:.2f} away, over the nearer {}, {:.2f} away",
                                                 target->Name(), distance, nearest->Object().Name(),
                                                 nearestDistance));
        }
    }
}

bool Invariants::Remember(const Ref<AttackSoldier>& soldier, const Ref<SceneObject>& target) {
    const auto seen = std::ranges::find(m_Charges, soldier, &decltype(m_Charges)::value_type::first);
    if (seen == m_Charges.end()) {
        m_Charges.emplace_back(soldier, target);
        return true;
    }
    return std::exchange(seen->second, target) != target;
}

void Invariants::CheckLives() {
    const auto check = [](const Velmora::UI::LivesManager& lives) {
        if (lives.MaxLives() < 1) throw std::runtime_error(fmt::format("The most lives are {}", lives.MaxLives()));
        if (lives.Lives() < 0 || lives.Lives() > lives.MaxLives()) {
            throw std::runtime_error(
                fmt::format("There are {} lives of at most {}", lives.Lives(), lives.MaxLives()));
        }
    };
    if (const Ref<GameManager> game = SceneInstance<GameManager>()) {
        if (const auto& lives = game->m_UIManager->m_LivesManager) check(*lives);
        return;
    }
    // A scene of its own, such as the gallery, may have any number.
    for (const Ref<Velmora::UI::LivesManager>& lives : Scene::FindAll<Velmora::UI::LivesManager>(true))
        check(*lives);
}

void Invariants::CheckDataFolder(const std::filesystem::path& folder) {
    // A folder that cannot be opened gives an empty walk and passes. The code covers the opening
    // alone; an error further into the walk throws std::filesystem::filesystem_error, which is a
    // std::runtime_error too.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (IsDraftName(name) || IsSpareName(name)) {
            throw std::runtime_error(fmt::format("The data folder holds {}, which no run may leave behind", name));
        }
    }
}
