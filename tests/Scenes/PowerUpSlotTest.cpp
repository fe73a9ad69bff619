/*
 * Takes one power-up slot through its whole life by touches: claimed, used, bought for coins, and
 * earned by an ad. The slot is built over a running battle but is given its own purse and
 * callbacks, so the game's coins play no part.
 */
#include "Scenes/Effects/Effects.h"
#include "Scenes/Interface/Widgets.h"
#include "SessionFixture.h"
#include "Support/FakeAdsLayer.h"
#include "Support/RuntimeTest.h"
#include "playtest/Gallery/PowerUpSlot.h"
#include "playtest/OnScreen.h"

namespace {

using PowerUpSlotTest = SessionFixture;

TEST_F(PowerUpSlotTest, IsClaimedUsedAndBoughtByTouches) {
    Open({{.level = Second}});
    const Template item = FlyingItemTemplate("FlyingBox", "coin");
    PoolScript::Instance()->AddObjectToPool(item, 1);
    const auto isFlying = [] {
        return std::ranges::any_of(Scene::Current().Objects(), [](auto* object) {
            return object->Name() == "FlyingBox" && object->IsActive();
        });
    };
    auto& ads = Kits::HandIn<FakeAdsLayer>();
    Ref<PowerUpUI> slot;
    Scene::Build([&] {
        const PowerUpOffer offer{
            .name = "Box", .icon = "powerup_extra_box", .unlockCount = 1, .purchaseCount = 1, .floatingItem = item};
        slot = BuildPowerUpSlot(Widgets::Layer("Hud", Sorting::c_Hud), offer, {0, -600});
    });
    int coins = 100;
    // Every use is granted at once. A price below zero takes nothing from the purse.
    slot->Initialize(
        -1, 1, [](PowerUpUI&, const auto& answer) { answer(true); },
        [&](int price, int, PowerUpType) { coins -= std::max(price, 0); }, [&] { return coins; });

    TapButton("BoxClaimButton");
    EXPECT_TRUE(PlayUntil(isFlying, 1));
    Play(1.5);
    EXPECT_TRUE(OnScreen::Shows("Tap to use it!"));
    // The claimed box is used, the next touch offers more, and one is bought for all 100 coins and
    // used. The offer is then closed once and opened again for the ad.
    for (const char* button : {"BoxButton", "BoxButton", "BoxBuyButton", "BoxButton", "BoxButton", "BoxCloseButton",
                               "BoxButton", "BoxAdButton"}) {
        TapButton(button);
        Play(1);
    }
    ads.WatchToTheEnd();
    EXPECT_EQ(coins, 0);
    EXPECT_EQ(slot->GetCount(), 1);
}

}  // namespace
