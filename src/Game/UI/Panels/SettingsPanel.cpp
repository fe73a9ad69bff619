/*
 * Connects the gear, the cross, the levers and the privacy button to what they control. Each
 * toggle reads the present state from the haptics kit or the audio manager and passes the opposite
 * to its setter, which moves the lever, stores the state and then raises its event. Opening and
 * closing the window both go through ReportWindow, which keeps the gear, the cross and the
 * listeners in step.
 */
#include "Game/UI/Panels/SettingsPanel.h"

#include "Engine/Scene/Application.h"
#include "Game/UI/ButtonFeedback.h"
#include "Kits/AdMediation.h"
#include "Kits/HapticsKit.h"
#include "Kits/Kits.h"

using Velmora::Core::AudioManager;

namespace Velmora::UI {

void SettingsPanel::OnCreated() {
    UIPanel::OnCreated();
    // The configuration is not used. Its arrival just starts the wait after which the privacy
    // button can be pressed.
    Kits::Get<AdMediation>().OnInitialized.Subscribe(
        this, [this](const MediationConfiguration&) { StartSequence(DelayedPrivacySetup()); });
}

void SettingsPanel::OnFirstFrame() {
    m_CloseButton->AddListener(this, [this] { CloseSettingsPanel(); });
    m_SettingsButton->AddListener(this, [this] { OpenSettingsPanel(); });
    m_HapticsLever->AddListener(this, [this] { ToggleHaptic(); });
    m_SoundLever->AddListener(this, [this] { ToggleSound(); });
    m_MusicLever->AddListener(this, [this] { ToggleMusic(); });
    m_PrivacyButton->AddListener(this, [this] { ShowGDPR(); });
    m_PrivacyMessage->m_OkButton->AddListener(this, [this] {
        PlayButtonFeedback();
        m_PrivacyMessage->ClosePanel(false, [this] {
            // ShowGDPR took the cross away. It returns only if the window is still there, or it
            // would stand on the screen alone.
            if (m_SettingsWindow->IsActive()) m_CloseButton->OpenPanel();
        });
    });
    // The window may have no backdrop. Where there is one, pressing it closes the window just as
    // the cross does.
    if (const auto backdrop = m_SettingsWindow->GetTransparentBackgroundController()) {
        backdrop->AddListener(this, [this] { CloseSettingsPanel(); });
    }
    SetExperimentBucket("");
}

void SettingsPanel::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    // The callback and the delay go to the gear, since the gear is what this panel opens.
    m_SettingsButton->OpenPanel(isImmediate, std::move(onOpened), delay);
}

void SettingsPanel::ClosePanel(bool isImmediate, Callback /*onClosed*/) {
    m_SettingsButton->ClosePanel();
    m_SettingsWindow->ClosePanel(isImmediate);
    m_PrivacyMessage->ClosePanel(isImmediate);
}

void SettingsPanel::OpenSettingsPanel() {
    // Below every pop-up that takes a number of its own.
    constexpr int c_WindowSortingOrder = 400;
    PlayButtonFeedback();
    m_SettingsWindow->OpenPanel(false, c_WindowSortingOrder);
    // The privacy message may have been taken away with the window, and the cross with it.
    m_CloseButton->OpenPanel(true);
    ReportWindow(true);
}

void SettingsPanel::CloseSettingsPanel() {
    // The privacy message is not closed here, which is why its OK button checks the window before
    // it brings back the cross.
    PlayButtonFeedback();
    m_SettingsWindow->ClosePanel();
    ReportWindow(false);
}

void SettingsPanel::ReportWindow(bool isOpen) {
    OnPanelActive.Raise(isOpen);
    m_SettingsButton->SetActive(!isOpen);
    // The cross stops taking presses as soon as closing starts, so a second press on it does not
    // report another close.
    m_CloseButton->SetInteractibility(isOpen);
}

void SettingsPanel::ToggleHaptic() { SetHaptics(!Kits::Get<HapticsKit>().IsEnabled()); }

void SettingsPanel::ToggleSound() { SetSound(!AudioManager::SoundOn()); }

void SettingsPanel::ToggleMusic() { SetMusic(!AudioManager::MusicOn()); }

void SettingsPanel::SetHaptics(bool enabled) {
    m_HapticsLever->SetOnOff(enabled);
    auto& haptics = Kits::Get<HapticsKit>();
    // The kit is switched on before it is asked to play, so the Success feedback comes from a kit
    // that is already enabled.
    haptics.SetEnabled(enabled);
    haptics.Play(enabled ? HapticPreset::Success : HapticPreset::Warning);
    OnHapticSet.Raise(enabled);
}

void SettingsPanel::SetSound(bool enabled) {
    m_SoundLever->SetOnOff(enabled);
    AudioManager::SetSoundOn(enabled);
    OnSoundSet.Raise(enabled);
}

void SettingsPanel::SetMusic(bool enabled) {
    m_MusicLever->SetOnOff(enabled);
    AudioManager::SetMusicOn(enabled);
    // Switching music on also asks for the looping track, even if music was on before. It comes
    // after SetMusicOn, so the manager already has the new state.
    if (enabled) AudioManager::Play("MainMusic", true);
    OnMusicSet.Raise(enabled);
}

// The message covers the window but for its cross, which would stand beside the message as if it were its own.
void SettingsPanel::ShowGDPR() {
    PlayButtonFeedback();
    m_CloseButton->ClosePanel();
    m_PrivacyMessage->OpenPanel();
}

void SettingsPanel::SetupPrivacyButton() { m_PrivacyButton->SetInteractibility(true); }

// The ad kit is given a moment to learn what consent it needs.
Sequence SettingsPanel::DelayedPrivacySetup() {
    constexpr float c_Delay = 0.5f;
    co_await Seconds(c_Delay);
    SetupPrivacyButton();
}

void SettingsPanel::SetExperimentBucket(const std::string& bucket) {
    // Builds the whole text anew, so a later bucket replaces the earlier one instead of following
    // it.
    m_VersionText->SetText("v" + Application::Version() + bucket);
}

void SettingsPanel::OpenURL(const std::string& url) { Application::OpenUrl(url); }

}  // namespace Velmora::UI
