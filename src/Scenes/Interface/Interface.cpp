#include "Scenes/Interface/Interface.h"

#include "Game/Progression/PowerUpSystem/PowerUpsPanel.h"
#include "Scenes/Interface/BossScreens.h"
#include "Scenes/Interface/Hud.h"
#include "Scenes/Interface/LevelMap.h"
#include "Scenes/Interface/LivesScreens.h"
#include "Scenes/Interface/MainMenu.h"
#include "Scenes/Interface/OrderWhileShown.h"
#include "Scenes/Interface/ResultScreens.h"
#include "Scenes/Interface/SettingsScreen.h"
#include "Scenes/Interface/Widgets.h"

namespace {

// The reward flies from the win panel into the counter, which its backdrop would dim.
void KeepCoinsLit(SceneObject& winPanel, const UIRect& coinIcon) {
    auto& spotlight = winPanel.Add<OrderWhileShown>();
    spotlight.m_Canvas = coinIcon.Object().GetInParents<Canvas>();
    spotlight.m_Order = Sorting::c_LitCoinCounter;
}

// A boss level started from the main menu asks its question while the menu is on its way out. Drawn under the
// menu until then, the question is first seen over its level.
void AskUnderTheMenu(SceneObject& menu, const Velmora::UI::ConfirmationPanel& question) {
    auto& beneath = menu.Add<OrderWhileShown>();
    beneath.m_Canvas = question.m_ParentCanvas;
    beneath.m_Order = Sorting::c_MainMenu - 1;
}

}  // namespace

Interface BuildInterface() {
    auto& manager = SceneObject::Create("UIManager").Add<Velmora::Core::UIManager>();
    SceneObject& hud = Widgets::Layer("Hud", Sorting::c_Hud);
    SceneObject& counters = Widgets::Layer("Counters", Sorting::c_Counters);

    BuildHud(hud, manager);
    UIRect& coinIcon = BuildCoinCounter(counters, manager);
    manager.m_LivesManager = BuildLives(counters);
    manager.m_LivesPanel = manager.m_LivesManager->m_LivesPanel;
    manager.m_LivesRefillPanel = manager.m_LivesManager->m_LivesRefillPanel;
    // Power-ups have no effect in a battle, so the panel offers none.
    manager.m_PowerUpsPanel = Widgets::Element(hud, "PowerUpsPanel").Add<PowerUpsPanel>();
    manager.m_ProgressionMenuController = BuildLevelMap(BuildMainMenu(manager));
    manager.m_SettingsPanel = BuildSettings(hud);
    manager.m_WinPanel = BuildWinScreen();
    KeepCoinsLit(manager.m_WinPanel->Object(), coinIcon);
    manager.m_FailPanel = BuildFailScreen();
    manager.m_BossStartPanel = BuildBossQuestion();
    AskUnderTheMenu(*manager.m_MainMenuCanvas, *manager.m_BossStartPanel);
    manager.m_BossLevelSkippedPanel = BuildBossSkippedMessage();
    return {manager, BuildDebugPanel(hud), coinIcon};
}
