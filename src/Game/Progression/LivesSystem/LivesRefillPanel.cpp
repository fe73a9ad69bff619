/*
 * Shows the lives and the matching offer, and turns button presses into calls to the host's hooks.
 * A change in lives sets the missing count, from which the visible groups, the amounts and the
 * price all follow. The panel takes no coins and adds no lives itself; it waits for the next
 * OnLivesChanged to show the outcome of a purchase.
 */
#include "Game/Progression/LivesSystem/LivesRefillPanel.h"

#include "Game/Core/AudioManager.h"
#include "Game/Core/HapticManager.h"
#include "Game/Core/SaturatingAdd.h"
#include "Game/Progression/LivesSystem/LivesPanel.h"

namespace Velmora::UI {
namespace {

// An empty provider counts as 0: no coins and no free refills.
int Ask(const CountProvider& provider) { return provider ? provider() : 0; }

void Vibrate() { Core::HapticManager::SetVibration(Core::Haptics::SoftImpact); }

}  // namespace

void LivesRefillPanel::OnCreated() {
    UIPanel::OnCreated();
    m_RefillButton_Currency->AddListener(this, [this] { OnClickCurrencyButton(); });
    m_RefillButton_RV->AddListener(this, [this] { OnClickRVButton(); });
    m_RefillButton_Free->AddListener(this, [this] { OnClickFreeLivesButton(); });
}

void LivesRefillPanel::OnEnabled() {
    m_RefillButton_Currency->SetInteractibility(true);
    m_RefillButton_RV->SetInteractibility(true);
}

void LivesRefillPanel::OnFirstFrame() {
    m_CloseButton->AddListener(this, [this] { CloseRefillPanel(); });
}

void LivesRefillPanel::Initialize(int refillLifeCost, CountProvider onGetCurrency, ButtonHook onPurchase,
                                  ButtonHook onRV, ButtonHook onFreeLives, CountProvider onGetFreeLivesLeft) {
    m_RefillLifeCost = refillLifeCost;
    OnGetCurrency = std::move(onGetCurrency);
    OnClickPurchase = std::move(onPurchase);
    OnClickRV = std::move(onRV);
    OnClickFreeLives = std::move(onFreeLives);
    OnGetFreeLivesLeft = std::move(onGetFreeLivesLeft);
}

void LivesRefillPanel::OpenPanel(bool isImmediate, Callback onOpened, float delay) {
    // The balance may have changed since the last change in lives, so the price colour is
    // refreshed before the panel shows.
    UpdateAffordability();
    UIPanel::OpenPanel(
        isImmediate,
        [this, onOpened = std::move(onOpened)] {
            if (onOpened) onOpened();
            // CloseRefillPanel switches this button off, so it has to be switched on again once
            // the panel has opened.
            m_CloseButton->SetInteractibility(true);
        },
        delay);
}

void LivesRefillPanel::CloseRefillPanel() {
    Vibrate();
    Core::AudioManager::PlayOneShot("ButtonTap");
    ClosePanel();
    m_CloseButton->SetInteractibility(false);
}

void LivesRefillPanel::OnLivesChanged(int lives) {
    // Infinite lives, or more than the maximum, leave nothing missing and therefore no offer.
    m_MissingLives = lives == c_InfiniteLives ? 0 : std::max(m_MaxLives - lives, 0);
    ShowLives(lives);
    ShowOffer();
}

void LivesRefillPanel::ShowLives(int lives) {
    const bool isInfinite = lives == c_InfiniteLives;
    m_LivesGroup->SetActive(!isInfinite);
    m_InfiniteLivesGroup->SetActive(isInfinite);
    if (isInfinite) return;
    // Fills the slots from the first on: with 3 lives, slots 0 to 2 show a life and the rest stay
    // empty.
    for (int slot = 0; const auto& icon : m_ActiveLiveIcons) icon->Initialize(slot++ < lives);
}

void LivesRefillPanel::ShowOffer() {
    const bool hasOffer = m_MissingLives > 0;
    // The host is asked only when lives are missing, and a negative count is treated as none.
    const int freeRefills = hasOffer ? std::max(Ask(OnGetFreeLivesLeft), 0) : 0;
    m_FullLivesGroup->SetActive(!hasOffer);
    m_LifeTimeCounterGroup->SetActive(hasOffer);
    m_RefillButton_Currency->SetActive(hasOffer);
    // The ad and free buttons exclude each other: the ad is offered only once no free refill is
    // left.
    m_RefillButton_RV->SetActive(hasOffer && freeRefills == 0);
    m_RefillButton_Free->SetActive(freeRefills > 0);
    if (!hasOffer) return;

    m_FreeRefillLeftText->SetText(std::to_string(freeRefills));
    for (const auto& text : m_RefillLivesAmountTexts) text->SetText(fmt::format("+{}", m_MissingLives));
    m_RefillLivesCostText->SetText(std::to_string(Price()));
    UpdateAffordability();
}

// Multiplied in 64 bits, so that a high cost times many missing lives cannot overflow before
// SaturatingAdd takes it.
int LivesRefillPanel::Price() const { return SaturatingAdd(0, int64_t{m_RefillLifeCost} * m_MissingLives); }

void LivesRefillPanel::UpdateAffordability() {
    // A balance equal to the price is enough.
    m_IsAffordable = Ask(OnGetCurrency) >= Price();
    m_RefillLivesCostText->m_Color = m_IsAffordable ? c_White : c_Red;
}

void LivesRefillPanel::OnTimeToNextLifeChanged(std::string_view remainingTimeString) {
    m_LifeTimeCounterText->SetText(remainingTimeString);
}

void LivesRefillPanel::OnClickCurrencyButton() {
    Vibrate();
    // Checked again at the press, because the balance may have changed while the panel was open.
    // If it falls short, the price turns red and the hook is not called.
    UpdateAffordability();
    if (m_IsAffordable && OnClickPurchase) OnClickPurchase(m_RefillButton_Currency->Object());
}

void LivesRefillPanel::OnClickRVButton() {
    Vibrate();
    if (OnClickRV) OnClickRV(m_RefillButton_RV->Object());
}

void LivesRefillPanel::OnClickFreeLivesButton() {
    Vibrate();
    if (OnClickFreeLives) OnClickFreeLives(m_RefillButton_Free->Object());
}

}  // namespace Velmora::UI
