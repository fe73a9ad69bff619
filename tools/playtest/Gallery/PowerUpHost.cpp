/*
 * Keeps at most one use waiting for its verdict, and pays for purchases from the wallet. A new
 * level or another use first settles the waiting one as put back.
 */
#include "playtest/Gallery/PowerUpHost.h"

#include "playtest/Gallery/Wallet.h"

void PowerUpHost::StartNextLevel() {
    Answer(false);
    ++m_Level;
    StartLevel();
}

void PowerUpHost::Answer(bool isUsed) {
    if (!m_PendingAnswer) return;
    // The member is emptied before the call, so a callback that leads back here finds nothing
    // pending and is not answered twice.
    std::exchange(m_PendingAnswer, {})(isUsed);
    m_Page->Report(isUsed ? "Used" : "Put back");
}

void PowerUpHost::StartLevel() {
    m_Panel->Initialize(
        m_Panel->GetPowerUpData(), m_Level, [this](PowerUpUI&, auto answer) { Use(std::move(answer)); },
        [this](int price, int count, PowerUpType) { Pay(price, count); }, Wallet::Coins);
    m_Page->Report(fmt::format("Level {}", m_Level + 1));
}

void PowerUpHost::Use(std::function<void(bool)> answer) {
    Answer(false);
    m_PendingAnswer = std::move(answer);
    m_Page->Report("Use it, or put it back?");
}

void PowerUpHost::Pay(int price, int count) {
    if (price == PowerUpUI::c_PaidByAd) {
        m_Page->Report(fmt::format("{} for an ad", count));
        return;
    }
    Wallet::Add(-price);
    m_Page->Report(fmt::format("{} for {} coins", count, price));
}
