/*
 * Ties six parts of the interface to the game and menu states in which they may be active, and
 * throws when one outstays them. The public Check works out what belongs now; the private one
 * keeps a deadline per panel name from call to call, so the calls must keep coming while a panel
 * belongs.
 */
#include "playtest/Play/PanelWatch.h"

#include "Engine/Scene/Time.h"
#include "Game/UI/Base/ButtonPanel.h"
#include "Game/UI/Base/ConfirmationPanel.h"
#include "Game/UI/Panels/SettingsPanel.h"
#include "Game/UI/Panels/WinPanel.h"

using namespace Velmora::Core;

namespace {
// In seconds.
constexpr double c_TimeToClose = 1.5;
}  // namespace

void PanelWatch::Check(const GameManager& game) {
    using enum GameManager::GameState;
    const UIManager& ui = *game.m_UIManager;
    const auto state = game.GetGameState();
    const bool isInMenu = ui.GetMenuState() == UIManager::MenuState::MainMenu;
    const bool isBoss = !isInMenu && game.m_LevelManager->IsBossLevel();

    Check(ui.m_WinPanel->Object(), state == Win);
    Check(ui.m_FailPanel->Object(), state == Fail);
    Check(ui.m_BossStartPanel->Object(), isBoss && state == PreStart);
    Check(ui.m_SkipPanel->Object(), isBoss && (state == Started || state == Paused));
    Check(*ui.m_MainMenuCanvas, isInMenu && state == PreStart);
    Check(ui.m_SettingsPanel->m_SettingsWindow->Object(), state != Started);
}

void PanelWatch::Check(const SceneObject& panel, bool belongs) {
    double& mayShowUntil = m_MayShowUntil[panel.Name()];
    if (!panel.IsActive()) {
        // A hidden panel loses what is left of its grace, so reopening where it does not belong is
        // not excused.
        mayShowUntil = 0;
    } else if (belongs) {
        // Renewed at every check: a panel that last belonged at 10.0 may show until 11.5, and a
        // check after that throws.
        mayShowUntil = Time::Now() + c_TimeToClose;
    } else if (Time::Now() > mayShowUntil) {
        throw std::runtime_error(fmt::format("{} shows where it does not belong", panel.Name()));
    }
}
