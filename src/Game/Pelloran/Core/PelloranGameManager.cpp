/*
 * Ties touch input, the link, the run, the siege and the archer together through events.
 * OnInputEnd turns a finished link into a run and withholds input; when the run completes,
 * OnMoveComplete settles whether the commander survives, starts the refill if he does, and has the
 * arrow shot. OnArrowHit then gives input back or fails the level. Enemies fall on their own
 * events, so OnEnemyDestroyed can win the level at whatever point the last one goes.
 */
#include "Game/Pelloran/Core/PelloranGameManager.h"

#include "Game/Pelloran/Core/BattleFeedback.h"
#include "Game/Pelloran/Core/PelloranInput.h"
#include "Game/Pelloran/EnemySystem/EnemyArcher.h"

namespace {
constexpr int c_DefaultHealth = 10;
constexpr int c_ReviveHealth = 5;
}  // namespace

void PelloranGameManager::RegisterInstance() {
    GameModeManager::RegisterInstance();
    PelloranInput::OnInputStart.Subscribe(this, &PelloranGameManager::OnInputStart);
    PelloranInput::OnInput.Subscribe(this, &PelloranGameManager::OnInput);
    PelloranInput::OnInputEnd.Subscribe(this, &PelloranGameManager::OnInputEnd);
    PelloranInput::OnInputCancel.Subscribe(this, CancelLink);
    ChainManager::OnMoveComplete.Subscribe(this, &PelloranGameManager::OnMoveComplete);
    EnemyManager::OnEnemyDefeated.Subscribe(this, &PelloranGameManager::OnEnemyDestroyed);
    Character::OnCharacterMoveCompleted.Subscribe(this, &PelloranGameManager::OnCharacterMoveCompleted);
}

void PelloranGameManager::StartLevel() {
    GameModeManager::StartLevel();

    GridManager& board = *m_GridManager();
    board.Initialize();
    m_LinkManager()->Initialize(board.GetPosition({0, 0}));
    // Health also limits the moves: the arrow that follows a completed run takes a point when it
    // hits.
    m_UIManager->InitializeHealthBarPanel(m_LevelManager ? m_LevelManager->GetLevelMoveCount() : c_DefaultHealth);

    m_EnemyManager = EnemyManager::Instance();
    if (m_EnemyManager) m_EnemyManager->Initialize();
    m_SoldiersAttackManager = SoldiersAttackManager::Instance();
    m_SoldiersAttackManager->Initialize();
}

// The level's object lasts until the end of the frame at least, which is time enough for a move to go on.
void PelloranGameManager::OnLevelLeft() {
    // Empty until a level has started, and then there is nothing to stop.
    if (!m_SoldiersAttackManager) return;
    CancelLink();
    m_ChainManager()->StopAllSequences();
    m_GridManager()->StopAllSequences();
    EnemyArcher::Instance()->CancelShot();
    m_SoldiersAttackManager->DestroyAllSoldiers();
    BattleFeedback::ClearEffects();
}

// The holes of the lost move stay until the next refill; a link may cross them.
void PelloranGameManager::OnRevive(int reviveCost, ReviveType reviveType) {
    GameModeManager::OnRevive(reviveCost, reviveType);
    m_UIManager->InitializeHealthBarPanel(c_ReviveHealth);
    m_GridManager()->GetPlayer()->Revive();
}

bool PelloranGameManager::CanMove() const {
    // The arrow may hit before the refill is over, so having input back is not enough to start a
    // link.
    return m_GameState == GameState::Started && !IsInputWithheld() && !m_GridManager()->IsRefilling();
}

void PelloranGameManager::OnInputStart(GridCell& cell, Vec3 /*position*/) {
    if (!CanMove() || !GridManager::IsPlayer(cell)) return;
    BattleFeedback::LightHaptic();
    m_LinkManager()->StartLink(&cell);
}

void PelloranGameManager::OnInput(GridCell* cell, Vec3 position) {
    // No need for CanMove here: without an open link, UpdateLink returns at once.
    if (m_GameState == GameState::Started) m_LinkManager()->UpdateLink(cell, position);
}

void PelloranGameManager::OnInputEnd() {
    if (m_GameState != GameState::Started) return;
    const GridCells cells = m_LinkManager()->EndLink();
    // A touch on the commander alone uses up no move. The link has been ended by then, so its line
    // is hidden all the same.
    if (cells.size() < 2) return;

    m_ChainManager()->Move(cells, GridManager::GetItems(cells));
    Tutorial();
    WithholdInput(true);
}

void PelloranGameManager::CancelLink() {
    // Input may be switched off before the first level, when there is no LinkManager yet.
    if (const auto link = m_LinkManager()) link->CancelLink();
}

void PelloranGameManager::OnCharacterMoveCompleted(Character& character) {
    m_SoldiersAttackManager->AddNewAttackingSoldiers(character.CreateAndGetAttackSoldiers());
}

void PelloranGameManager::OnMoveComplete(const GridCells& cells, int gateCount) {
    GridManager& board = *m_GridManager();
    // Comes before the refill, which then finds the count without the gates just used up.
    board.GatesConsumed(gateCount);
    // Settled once and carried along to the hit, so that the refill and the strike agree even if
    // enemies fall in between.
    const bool isAlive = SurvivesMove();
    if (isAlive) board.Spawn(cells);
    EnemyArcher::Instance()->ShootArrow(*board.GetPlayer(), [this, isAlive] { OnArrowHit(isAlive); });
}

// On his last point the commander is spared only by a link that promises to finish the enemy.
bool PelloranGameManager::SurvivesMove() const {
    // With 1 health against 12 enemies, a prediction of 12 spares him and 11 does not. A hidden
    // gate makes the prediction -1, which spares nobody.
    return m_UIManager->GetHealth() > 1 || m_LinkManager()->GetCollectedCount() >= m_EnemyManager->GetEnemyCount();
}

void PelloranGameManager::OnArrowHit(bool isAlive) {
    m_UIManager->LooseHealth();
    CharacterPlayer& commander = *m_GridManager()->GetPlayer();
    if (isAlive) {
        WithholdInput(false);
        commander.ReceiveHit();
    } else {
        LevelFail();
        commander.Death();
    }
}

void PelloranGameManager::OnEnemyDestroyed(Enemy& destroyedEnemy) {
    m_SoldiersAttackManager->EnemyDestroyed(destroyedEnemy);
    if (!m_EnemyManager->IsEnemiesDefeated()) return;

    m_SoldiersAttackManager->LevelWin();
    m_GridManager()->GetPlayer()->LevelWin();
    EnemyArcher::Instance()->LevelWin();
    LevelWin();
}
