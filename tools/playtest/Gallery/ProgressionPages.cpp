/*
 * Fills three pages of the gallery: power-ups, lives and ads. Each page function receives its
 * page, puts the exhibits on the page's overlay or in its world, and then describes them and
 * offers the buttons that drive them. Price and reward go through the one Wallet, so coins earned
 * or spent on one page count on the next. The power-up and lives pages also hand their game
 * objects what a level or the game would otherwise supply: a host, a source of coins and the
 * callbacks for paying.
 */
#include "Engine/Render/Animator.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/SDKs/SDKManager.h"
#include "Scenes/Effects/Effects.h"
#include "Scenes/Interface/LivesScreens.h"
#include "Scenes/Interface/Widgets.h"
#include "playtest/Gallery/Exhibit.h"
#include "playtest/Gallery/Pages.h"
#include "playtest/Gallery/PowerUpHost.h"
#include "playtest/Gallery/PowerUpSlot.h"
#include "playtest/Gallery/Wallet.h"

using namespace Velmora::Core;
using namespace Velmora::UI;
using namespace Widgets;

namespace {

constexpr int c_PocketMoney = 100;

// Registers the flying item with the scene's pool before the slots are built, since each slot's
// offer refers to that same template. The panel component is added last, when its three slots are
// already in place.
PowerUpsPanel& ThreeSlots(SceneObject& overlay) {
    const Template item = FlyingItemTemplate("FlyingPowerUp", "item_box");
    Scene::Find<PoolScript>()->SpawnDetailsList.push_back({item, 1});

    PowerUpOffer offers[] = {
        {PowerUpType::extra_slot, "Slot", "Extra Slot", "powerup_extra_slot", "Once in each level"},
        {PowerUpType::can_picker, "Picker", "Can Picker", "powerup_can_picker", "As often as you like"},
        {PowerUpType::extra_box, "Box", "Extra Box", "powerup_extra_box", "The dearest of the three"},
    };
    offers[0].isSingleUse = true;
    // The default cost of 100 becomes 200, so one tap on the earning button is not enough for this
    // slot from an empty wallet.
    offers[2].cost *= 2;

    SceneObject& panel = Cover(overlay, "PowerUpsPanel");
    int index = 0;
    for (PowerUpOffer& offer : offers) {
        offer.unlockLevel = index + 2;
        offer.floatingItem = item;
        // The index rises only here, after the unlock level is set. The slots thus unlock at
        // levels 2, 3 and 4 and stand at x = -240, 0 and 240.
        BuildPowerUpSlot(panel, offer, {240 * (index++ - 1), 0});
    }
    return panel.Add<PowerUpsPanel>();
}

void HostLives(const Ref<LivesManager>& lives, const Pages::Page& page) {
    // Shared by the two callbacks below, so that the one that uses up a refill and the one that
    // reports how many are left see the same number. It starts at 1 each time the page is built.
    const auto freeRefills = std::make_shared<int>(1);
    lives->Initialize(
        Wallet::Coins,
        [page](int price, SceneObject&) {
            Wallet::Add(-price);
            page->Report(fmt::format("Refilled for {} coins", price));
        },
        [freeRefills](SceneObject&) { --*freeRefills; }, [freeRefills] { return *freeRefills; });
    lives->m_LivesPanel->m_Button->AddListener(page.Get(), [lives] { lives->m_LivesRefillPanel->OpenPanel(); });
}

}  // namespace

void Pages::PowerUps(Page page) {
    const Ref<PowerUpHost> host = page->Object().Add<PowerUpHost>();
    host->m_Page = page;
    host->m_Panel = ThreeSlots(page->Overlay());

    page->Describe("Each level unlocks a slot. Tap a slot to use it,\nor to buy more when it is empty.");
    // The tour taps these buttons by the first name given here, and throws if one is never tapped.
    // A renamed or added button therefore needs a matching step in Tour.cpp.
    page->Offer({"StartNextLevel", "Next level"}, [host] { host->StartNextLevel(); });
    page->Offer({"ConfirmUse", "Use it"}, [host] { host->Answer(true); });
    page->Offer({"CancelUse", "Put it back"}, [host] { host->Answer(false); });
    page->Offer({"EarnCoins", fmt::format("+{} coins", c_PocketMoney)}, [] { Wallet::Add(c_PocketMoney); });
    page->Offer({"SpendCoins", "Spend all"}, [] { Wallet::Add(-Wallet::Coins()); });
}

void Pages::Lives(Page page) {
    const Ref<LivesManager> lives = BuildLives(page->Overlay());
    lives->MinutesToRecover = 1;
    // As in the game, the manager is handed its host after the creation steps.
    lives->CallAfter(0, [lives, page] { HostLives(lives, page); });
    const Ref<Animator> commander = Exhibit(page->World(), "commander", c_Zero, 3).Get<Animator>();

    page->Describe("Here a life comes back every minute.\nTap the counter for the refill pop-up.");
    page->Offer({"ConsumeLife", "Take a life"}, [=] {
        const bool isTaken = lives->ConsumeLife();
        if (isTaken) commander->Play("CommanderHit");
        // The empty text replaces an earlier complaint once a life could be taken.
        page->Report(isTaken ? "" : "No life left to take");
    });
    page->Offer({"GiveOneLife", "Give a life"}, [lives] { lives->GiveOneLife(); });
    page->Offer({"FillLives", "Fill up"}, [lives] { lives->FillLives(); });
    page->Offer({"AddLifeSlots", "Add a slot"}, [lives] { lives->AddLifeSlots(1, true); });
    page->Offer({"RemoveLifeSlot", "Take a slot"}, [lives] { lives->AddLifeSlots(-1); });
    page->Offer({"GiveInifinite", "∞ for 1 min"}, [lives] { lives->GiveInifinite(1); });
    page->Offer({"ResetPreferences", "Reset"}, [lives] { lives->ResetPreferences(); });
}

void Pages::Ads(Page page) {
    const Ref<AdManager> ads = Scene::Find<AdManager>();
    Showcase(Element(page->Overlay(), "Sign", {{0, 160}}), "icon_ad", 300, c_White);
    AdManager::OnInterRewardCollected.Subscribe(page.Get(), [page](int coins) {
        Wallet::Add(coins);
        page->Report(fmt::format("{} coins for the break", coins));
    });
    SDKManager::OnRVResulted.Subscribe(page.Get(), [page](const std::string&, bool hasPaidOut) {
        // The event is static, so it is not tied to this page's own button. The check keeps the
        // page from reporting while it is not running.
        if (page->IsRunning()) page->Report(hasPaidOut ? "The ad paid out" : "The ad did not show");
    });

    page->Describe("An ad break dims the screen before an interstitial.\nEach ad takes a moment to load again.");
    page->Offer({"ForceInterstitialSequence", "Ad break"}, [ads] { ads->ForceInterstitialSequence(0); });
    page->Offer({"ShowRV", "Rewarded ad"}, [ads] { ads->ShowRV("gallery"); });
    page->Offer({"HideBanner", "Hide banner"}, [ads] { ads->HideBanner(); });
}
