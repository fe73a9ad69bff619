/*
 * Builds the gear button, the settings window and the privacy message, and wires them all to one
 * SettingsPanel. The panel sits on a holder that covers the HUD and carries the gear, while the
 * window is a pop-up of its own. Rows in the window are placed by hand, not stacked, so a new one
 * means moving its neighbours.
 */
#include "Scenes/Interface/SettingsScreen.h"

#include "Scenes/Interface/Widgets.h"

using namespace Theme;
using namespace Velmora::UI;
using namespace Widgets;

namespace {

// The whole row takes the tap.
UILever& LeverRow(SceneObject& window, const std::string& caption, const std::string& icon, float y) {
    constexpr float c_KnobReach = 42;
    auto& lever = Element(window, caption + "Lever", {{0, y}, {700, 148}, Anchor::c_Top}).Add<UILever>();
    SceneObject& row = WireButton(lever);
    Background(row, "panel_inset");
    Picture(row, icon, {{84, 0}, Vec2(100), Anchor::c_Left});
    Paragraph(row, caption, {{310, 0}, {300, 100}, Anchor::c_Left}, 60).m_Alignment = TextAlignment::Left;

    Image& track = Picture(row, "lever_track", {.position = {-122, 0}, .anchor = Anchor::c_Right});
    lever.m_ToggleBackground = track;
    // The knob starts 42 to the right of the track's middle.
    lever.m_ToggleLever = Picture(track.Object(), "lever_knob", {{c_KnobReach, 0}}).Rect();
    lever.m_ActiveColor = Palette::c_MainButton;
    lever.m_DeActiveColor = Palette::c_Stone;
    return lever;
}

MessagePanel& PrivacyMessage() {
    return MessagePopUp<MessagePanel>(
        {.name = "Privacy",
         .title = "Privacy",
         .picture = "icon_privacy",
         .text = "Nothing leaves this device.\nYour progress and settings\nare stored only here."});
}

}  // namespace

SettingsPanel& BuildSettings(SceneObject& hud) {
    SceneObject& holder = Cover(hud, "SettingsPanel");
    auto& panel = holder.Add<SettingsPanel>();
    // An element is placed by its centre, so half the button's width is added to the margin: 30 +
    // 58 = 88 from the left.
    panel.m_SettingsButton =
        IconButton(holder, "SettingsButton", "icon_gear", ButtonColor::Blue,
                   {.position = {c_Margin + c_SquareButton.x / 2, c_FirstRow}, .anchor = Anchor::c_TopLeft});

    panel.m_SettingsWindow = PopUp<UIPanel>("SettingsWindow", "Settings", {c_WindowWidth, 980});
    SceneObject& window = panel.m_SettingsWindow->Object();
    panel.m_CloseButton = CloseButton(window, "SettingsCloseButton");
    // Rows are 148 high and 168 apart, which leaves 20 between them. The last ends 536 + 74 = 610
    // below the top, and the privacy button begins 980 - 316 = 664 below it.
    panel.m_SoundLever = LeverRow(window, "Sound", "icon_sound", -200);
    panel.m_MusicLever = LeverRow(window, "Music", "icon_music", -368);
    panel.m_HapticsLever = LeverRow(window, "Haptics", "icon_haptics", -536);
    panel.m_PrivacyButton = TextButton(window, "PrivacyButton", "Privacy", ButtonColor::Blue,
                                       {{0, 250}, {440, 132}, Anchor::c_Bottom}, "icon_privacy");
    // Without a width, the text neither wraps nor shrinks, whatever its length.
    panel.m_VersionText = Paragraph(window, "", {.position = {0, 122}, .anchor = Anchor::c_Bottom}, c_SmallSize);
    panel.m_VersionText->m_Color = c_FadedInk;

    // Built after the window, so that it is drawn over it.
    panel.m_PrivacyMessage = PrivacyMessage();
    return panel;
}
