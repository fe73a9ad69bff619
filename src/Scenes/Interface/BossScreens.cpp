/*
 * Builds two boss pop-ups from one shared message window, with the same purple ribbon and enemy
 * glow, and returns each panel for the interface builder to store in the manager.
 */
#include "Scenes/Interface/BossScreens.h"

#include "Scenes/Interface/Widgets.h"

using namespace Velmora::UI;
using namespace Widgets;

ConfirmationPanel& BuildBossQuestion() {
    auto& panel = MessagePopUp<ConfirmationPanel>({
        .name = "BossQuestion",
        .title = "Boss Level",
        .picture = "icon_boss",
        .text = "A mighty foe bars the way.\nWill you take the challenge?",
        .okCaption = "Fight!",
        .okIcon = "icon_swords",
        .ribbon = "ribbon_purple",
        .glow = Palette::c_Enemy,
    });
    // The settings above describe an OK button alone, so the refusal is added to the finished
    // panel. Skipping the boss is wired as cancelling.
    panel.m_CancelButton = TextButton(panel.Object(), "BossQuestionCancelButton", "Skip", ButtonColor::Blue,
                                      {.size = {400, 124}}, "icon_skip");
    return panel;
}

MessagePanel& BuildBossSkippedMessage() {
    return MessagePopUp<MessagePanel>({
        .name = "BossSkipped",
        .title = "Boss Skipped",
        .picture = "icon_boots",
        .text = "Your army marches on\nto the next level.",
        .ribbon = "ribbon_purple",
        .glow = Palette::c_Enemy,
    });
}
