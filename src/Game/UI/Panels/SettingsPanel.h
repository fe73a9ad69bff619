// The HUD's gear and the settings window that it opens. Opening and closing the panel shows and hides the gear;
// only the gear opens the window. The switches themselves live in the haptics kit and the audio manager.
#pragma once

#include <string>

#include "Game/UI/Base/MessagePanel.h"
#include "Game/UI/Base/UILever.h"

namespace Velmora::UI {

class SettingsPanel : public UIPanel {
public:
    void OnCreated() override;
    void OnFirstFrame() override;

    using UIPanel::OpenPanel;
    void OpenPanel(bool isImmediate = false, Callback onOpened = {}, float delay = 0) override;
    // Takes an open window away too, without raising OnPanelActive. The callback is never called.
    void ClosePanel(bool isImmediate = false, Callback onClosed = {}) override;

    void OpenSettingsPanel();
    void CloseSettingsPanel();

    void ToggleHaptic();
    void ToggleSound();
    void ToggleMusic();
    void SetHaptics(bool enabled);
    void SetSound(bool enabled);
    void SetMusic(bool enabled);

    // Shows the privacy message.
    void ShowGDPR();
    void SetupPrivacyButton();
    // Appends the bucket to the version.
    void SetExperimentBucket(const std::string& bucket);
    void OpenURL(const std::string& url);

    Event<bool> OnHapticSet;
    Event<bool> OnSoundSet;
    Event<bool> OnMusicSet;
    // Whether the window is now open.
    Event<bool> OnPanelActive;

    Ref<UIPanel> m_SettingsWindow;
    Ref<UILever> m_HapticsLever;
    Ref<UILever> m_SoundLever;
    Ref<UILever> m_MusicLever;
    Ref<UIButton> m_CloseButton;
    // The gear.
    Ref<UIButton> m_SettingsButton;
    Ref<UIButton> m_PrivacyButton;
    Ref<MessagePanel> m_PrivacyMessage;
    Ref<Text> m_VersionText;

private:
    void ReportWindow(bool isOpen);
    Sequence DelayedPrivacySetup();
};

}  // namespace Velmora::UI
