#include "Kits/Local/AdCard.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

void AdCard::OnCreated() {
    m_CloseButton->OnClick.Subscribe(this, &AdCard::Close);
    ShowTimeLeft();
}

void AdCard::OnFrame() {
    m_Elapsed += Time::UnscaledDelta();
    if (m_Elapsed < c_Duration) return ShowTimeLeft();
    // Whatever the reward sets off, the card must not stay in the player's way.
    Guarded("Ad reward", [this] { OnWatched.Raise(); });
    Close();
}

void AdCard::ShowTimeLeft() {
    m_CountdownText->SetText(std::to_string(static_cast<int>(std::ceil(c_Duration - m_Elapsed))));
    m_Progress->m_FillAmount = m_Elapsed / c_Duration;
}

void AdCard::Close() {
    Object().SetActive(false);
    Object().Destroy();
    OnClosed.Raise();
}
