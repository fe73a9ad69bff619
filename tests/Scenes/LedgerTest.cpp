#include "Game/Progression/LivesSystem/LivesManager.h"
#include "SessionFixture.h"
#include "playtest/Play/Ledger.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The ledger follows a session as a checked run of playtest does, after each frame. A price that the game gets
// wrong is made by hand, in the panel that asks it, since the game itself gets none wrong.
class LedgerTest : public SessionFixture {
protected:
    void OpenFollowed(int coins) {
        m_Ledger.reset();
        Open({{.level = Second, .softCurrency = coins}});
        m_Ledger = std::make_unique<Ledger>(Game());
    }

    void RunFrame(double seconds) override {
        SessionFixture::RunFrame(seconds);
        if (m_Ledger) m_Ledger->Check();
    }

    std::unique_ptr<Ledger> m_Ledger;
};

}  // namespace

TEST_F(LedgerTest, ThePricesThatThePlayerPaysAreTheLedgersOwn) {
    constexpr int c_Coins = 1000;
    const auto refill = [this] {
        Interface().m_LivesManager->ConsumeLife();
        TapButton("LivesCounter");
        TapButton("RefillButton");
    };
    const struct {
        const char* name;
        std::function<void()> buy;
        // None when the game took another price than its own.
        std::optional<int> coinsAfter;
    } cases[] = {
        {"a revive for coins",
         [this] {
             Lose();
             TapButton("ReviveButton");
         },
         c_Coins - 200},
        {"a revive offered at 150 coins",
         [this] {
             Lose();
             WaitForText("Level Failed");
             Interface().m_FailPanel->InitializeRevivePanel(true, 1, 150, c_Coins, false, FailReason::out_of_slots);
             TapButton("ReviveButton");
         },
         std::nullopt},
        {"a refill of one life", refill, c_Coins - 15},
        {"a refill at 20 coins a life",
         [&] {
             Interface().m_LivesRefillPanel->m_RefillLifeCost = 20;
             refill();
         },
         std::nullopt},
    };
    for (const auto& [name, buy, coinsAfter] : cases) {
        SCOPED_TRACE(name);
        OpenFollowed(c_Coins);
        const auto play = [&] {
            buy();
            Play(1);
        };
        if (coinsAfter) {
            EXPECT_NO_THROW(play());
            EXPECT_EQ(Game().GetGameData().Get<int>("softCurrency"), *coinsAfter);
        } else {
            EXPECT_THAT(play, ThrowsMessage<std::runtime_error>(HasSubstr("but play has earned")));
        }
    }
}
