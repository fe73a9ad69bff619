/*
 * Drives a headless run through the gallery, page by page. TourGallery opens each page, finds its
 * entry in c_Stops by the page's title and hands a fresh Visitor to that entry's function, which
 * taps, drags and waits for the expected results. The functions share the gallery's wallet and
 * leave their changes behind, so coins are mostly compared with a balance read at the start.
 * Checks wait for a condition, while looks are taken at once, so the playing time before a look
 * decides what it shows.
 */
#include "playtest/Gallery/Tour.h"

#include "Engine/Render/Camera.h"
#include "Game/Core/Behaviours/DisableInTime.h"
#include "Game/Progression/LivesSystem/LivesManager.h"
#include "Game/Progression/PowerUpSystem/PowerUpsPanel.h"
#include "Game/UI/Tutorial/TutorialManager.h"
#include "Game/UI/Tutorial/TutorialPanel.h"
#include "Kits/Local/AdCard.h"
#include "playtest/Gallery/Gallery.h"
#include "playtest/Gallery/Visitor.h"
#include "playtest/Gallery/Wallet.h"
#include "playtest/Play/Ledger.h"

namespace {

template <class T>
Ref<T> TheOnly() {
    return Scene::Find<T>(true);
}

// The offset is in world units and is added before the projection. The result holds only for the
// camera's present view, so it has to be worked out again after the camera moves.
Vec2 ScreenPointOf(const SceneObject& object, Vec3 offset = c_Zero) {
    return Camera::Main()->WorldToScreen(object.Position() + offset);
}

// Takes shares of the screen's width and height: on a screen of 540 x 960, (0.5, 0.45) is the
// point (270, 432).
Vec2 AtShare(float x, float y) { return Vec2(Runtime::Current().Settings().screenSize) * Vec2(x, y); }

// Waits for the ad to appear before waiting for it to go. With the second wait alone, the
// condition would already hold before the ad had come up. The last half second lets the page react
// to the result.
void WatchAd(Visitor& visitor) {
    visitor.Expect("an ad", [] { return Scene::Find<AdCard>() != nullptr; });
    visitor.Expect("the end of the ad", [] { return !Scene::Find<AdCard>(); });
    visitor.run.Play(0.5);
}

void TryPowerUps(Visitor& visitor) {
    const auto expectCount = [&](PowerUpType type, int count) {
        visitor.Expect("the slot's count",
                       [=] { return TheOnly<PowerUpsPanel>()->GetPowerUpCount(type) == count; });
    };
    visitor.Tap("StartNextLevel");
    visitor.Show("unlock");
    visitor.Tap("SlotClaimButton", 1.6);
    visitor.Show("onboarding");
    visitor.Tap("SlotButton");
    visitor.Tap("CancelUse");
    // The claim gave two. Putting the power-up back must not use one up, so the count drops to 1
    // only after the confirmed use below.
    expectCount(PowerUpType::extra_slot, 2);
    visitor.Tap("SlotButton");
    visitor.Tap("ConfirmUse");
    expectCount(PowerUpType::extra_slot, 1);

    // The claim gives two pickers and the two confirmed uses empty the slot, so the last tap on it
    // opens the offer to buy instead of asking for a use.
    for (const char* button : {"StartNextLevel", "PickerClaimButton", "PickerButton", "ConfirmUse", "PickerButton",
                               "ConfirmUse", "EarnCoins", "PickerButton"}) {
        visitor.Tap(button, 0.7);
    }
    visitor.Show("buy");
    visitor.Tap("PickerBuyButton");
    // The 100 coins just earned pay for the purchase at 100, so the balance is back at the 150
    // held before. This is a fixed sum, so it depends on what the wallet starts with and on
    // earlier pages leaving it alone.
    visitor.ExpectCoins(150);
    expectCount(PowerUpType::can_picker, 3);

    // The same path to an empty slot, but with the wallet emptied first. The pop-up is closed once
    // and opened again, so that its close button is tried as well.
    for (const char* button : {"StartNextLevel", "BoxClaimButton", "BoxButton", "ConfirmUse", "BoxButton",
                               "ConfirmUse", "SpendCoins", "BoxButton", "BoxCloseButton", "BoxButton"}) {
        visitor.Tap(button, 0.7);
    }
    visitor.Show("short-of-coins");
    visitor.Tap("BoxAdButton");
    WatchAd(visitor);
    expectCount(PowerUpType::extra_box, 3);
    // Puts 100 coins into the emptied wallet, which later pages draw on.
    visitor.Tap("EarnCoins");
}

void TryLives(Visitor& visitor) {
    const auto lives = TheOnly<Velmora::UI::LivesManager>();
    const auto expectLives = [&](int count) {
        visitor.Expect("the lives", [=] { return lives->Lives() == count; });
    };
    // The short waits take half a second in all, far less than the minute after which a life comes
    // back by itself.
    for (int i = 0; i < 5; ++i) visitor.Tap("ConsumeLife", 0.1);
    expectLives(0);
    visitor.Tap("GiveOneLife");
    visitor.Tap("LivesCounter");
    visitor.Show("refill");
    visitor.Tap("RefillFreeButton");
    // One life from the gift and one from the free refill. The ad then adds a third, which leaves
    // two to be paid for.
    expectLives(2);
    visitor.Tap("RefillAdButton");
    WatchAd(visitor);
    expectLives(3);
    // Read just before paying, since the balance depends on the pages visited earlier. The price
    // is for the two lives missing out of five.
    const int coins = Wallet::Coins();
    visitor.Tap("RefillButton");
    expectLives(5);
    visitor.ExpectCoins(coins - 2 * Ledger::c_PricePerMissingLife);

    visitor.Tap("LivesCloseButton");
    // Full lives take no gift.
    visitor.Tap("GiveOneLife");
    expectLives(5);
    visitor.Tap("AddLifeSlots");
    visitor.Tap("ConsumeLife");
    visitor.Tap("FillLives");
    // The added slot raises the limit from 5 to 6, and filling up after a loss has to reach the
    // new limit.
    expectLives(6);
    visitor.Tap("GiveInifinite");
    visitor.ExpectText("∞");
    visitor.Tap("LivesCounter");
    visitor.Show("infinite");
    visitor.Tap("LivesCloseButton");
    visitor.Tap("ResetPreferences");
    expectLives(5);
    // Slots taken away take their lives with them, down to the last slot, which stays.
    for (int i = 0; i < 5; ++i) visitor.Tap("RemoveLifeSlot");
    visitor.Expect("one slot", [=] { return lives->MaxLives() == 1; });
    expectLives(1);
    visitor.Tap("ResetPreferences");
    expectLives(5);
}

void TryAds(Visitor& visitor) {
    const int coins = Wallet::Coins();
    visitor.Tap("ForceInterstitialSequence", 1);
    visitor.Show("break");
    // The reward for the break is checked before the ad is awaited, so the coins must arrive
    // without waiting for the ad to end.
    visitor.ExpectCoins(coins + 20);
    WatchAd(visitor);
    visitor.Tap("ShowRV");
    WatchAd(visitor);
    visitor.ExpectText("The ad paid out");
    visitor.Tap("HideBanner");
}

void TryCombos(Visitor& visitor) {
    const Vec2 dummy = ScreenPointOf(visitor.Exhibit("target_dummy"), c_Up);
    // Two hits with a pause of 1.8 seconds after each lead up to the third, which must bring the
    // praise. The waits after that one are short, to catch the count first and the cheer a quarter
    // of a second later.
    for (int i = 0; i < 2; ++i) {
        visitor.run.Tap(dummy);
        visitor.run.Play(1.8);
    }
    visitor.run.Tap(dummy);
    visitor.run.Play(0.35);
    visitor.Show("count");
    visitor.ExpectText("Great!");
    visitor.run.Play(0.25);
    visitor.Show("cheer");
}

void TryEffects(Visitor& visitor) {
    // Read before the first flight, so the 16 coins expected below are the gain from both flight
    // buttons together.
    const int coins = Wallet::Coins();
    visitor.Tap("CallFloatingVFX", 0.75);
    visitor.Show("coins");
    visitor.Tap("Move2D");
    visitor.ExpectCoins(coins + 16);
    visitor.Tap("PlayHitBurstParticle", 0.1);
    visitor.Tap("PlayTintedBurst", 0.15);
    visitor.Show("bursts");

    const std::pair<const char*, const char*> banners[] = {{"ShowSimpleGameLog", "banner"},
                                                           {"ShowFailedGameLog", "fail-banner"},
                                                           {"ShowGameLogWithIcon", "icon-banner"}};
    for (const auto& [button, view] : banners) {
        visitor.Tap(button, 0.8);
        visitor.Show(view);
        visitor.run.Play(2);
    }
    visitor.PressKey('a');
    visitor.ExpectText("This is a test");
    visitor.PressKey('m');
    visitor.ExpectText("Test Message Test Message \n Test Message");
    visitor.run.Play(0.5);
    visitor.Show("keys");
    visitor.run.Play(2);
}

void TrySideBar(Visitor& visitor) {
    const SceneObject& swords = visitor.Exhibit("icon_swords");
    // A copy of the height at rest, while the icon itself is a reference and is read anew at each
    // check.
    const float restingHeight = swords.Position().y;
    visitor.Tap("icon_map_button");
    visitor.Tap("icon_swords_button");
    visitor.Expect("a raised icon", [&] { return swords.Position().y > restingHeight; });
    visitor.Show("selected");
    visitor.Tap("CloseSideButton");
    visitor.Show("closed");
    visitor.Tap("OpenSideButton");
    visitor.Tap("OnSliceSelected");
    // The closed bar is recognised by its icon having moved to a negative x.
    visitor.Expect("a closed bar", [&] { return swords.Position().x < 0; });
}

void TryCounters(Visitor& visitor) {
    for (int i = 0; i < 4; ++i) visitor.Tap("SetSubLevel", 0.1);
    visitor.ExpectText("Level 3");
    for (int i = 0; i < 3; ++i) visitor.Tap("EarnSoda", 0.1);
    visitor.ExpectText("1.3k");
    // Eight taps use up all the moves, the same number that shows again after the reset below.
    for (int i = 0; i < 8; ++i) visitor.Tap("ReduceMoveCount", 0.1);
    visitor.ExpectText("Out of moves");
    visitor.Show("run-out");
    visitor.Tap("InitializeMoves");
    visitor.ExpectText("8");
    visitor.Tap("SpendSoda");
    visitor.ExpectText("0");
}

void TryTexts(Visitor& visitor) {
    const UIRect& box = visitor.Exhibit("panel_dark").Require<UIRect>();
    const float width = box.Size().x;
    for (const char* button : {"LoadScene", "SetRadius", "SetText", "SetText"}) visitor.Tap(button);
    // The width was copied before any button was tapped, so the box must grow to more than double
    // its first size.
    visitor.Expect("a wider box", [&] { return box.Size().x > 2 * width; });
    visitor.Show("changed");
}

void TryHints(Visitor& visitor) {
    const auto hints = TheOnly<TutorialManager>();
    const SceneObject& loneHand = TheOnly<TutorialPanel>()->m_Hand->Object();
    struct Hint {
        const char* button;
        const char* view;
        const SceneObject& shown;
    };
    // Pairs each button with the view's name and the object that must become active. The
    // stand-alone hint comes last, because the steps after the loop need its hand on the screen.
    const Hint all[] = {
        {"HandDrag", "drag", hints->m_Hand->Object()},        {"HandTap", "tap", hints->m_Hand->Object()},
        {"HandTapObject", "follow", hints->m_Hand->Object()}, {"Circle", "circle", hints->m_Circle->Object()},
        {"ShowText", "caption", hints->m_Text->Object()},     {"StartAnimFocus2", "castle", *hints->m_AnimFocus2},
        {"StartAnimFocus1", "health", *hints->m_AnimFocus1},  {"StartTutorial", "stand-alone", loneHand},
    };
    for (const Hint& hint : all) {
        visitor.Tap(hint.button, 0.7);
        visitor.Expect(hint.view, [&] { return hint.shown.IsActive(); });
        visitor.Show(hint.view);
    }
    // The finger stays down while the hand is expected to hide, and only lifting it may bring the
    // hand back.
    visitor.run.Press(AtShare(0.5f, 0.6f));
    visitor.Expect("the hand to step aside", [&] { return !loneHand.IsActive(); });
    visitor.run.Release();
    visitor.Expect("the hand to come back", [&] { return loneHand.IsActive(); });
    visitor.Tap("StopAll");
}

void TryDragging(Visitor& visitor) {
    // Both points are taken before the object moves. The finger is left down, so each caller has
    // to release it before the next drag.
    const auto drag = [&](const SceneObject& object, Vec3 by) {
        visitor.Slide(ScreenPointOf(object), ScreenPointOf(object, by));
    };
    const auto expectAt = [&](std::string_view what, const SceneObject& object, Vec3 place) {
        visitor.Expect(what, [&] { return glm::distance(object.Position(), place) < 0.05f; });
    };
    const SceneObject& box = visitor.Exhibit("item_box");
    const SceneObject& coin = visitor.Exhibit("coin");
    const Vec3 boxHome = box.Position();
    const Vec3 coinHome = coin.Position();

    drag(box, -2.0f * c_Up);
    visitor.run.Release();
    drag(coin, 2.0f * c_Up);
    expectAt("the coin to follow", coin, coinHome + 2.0f * c_Up);
    visitor.Show("held");
    visitor.run.Release();
    expectAt("the coin to return", coin, coinHome);
    // Checked after the coin has returned, so a box that wrongly went home as well would have had
    // time to do so.
    expectAt("the box to stay", box, boxHome - 2.0f * c_Up);

    visitor.Tap("ToggleCanTranslate");
    drag(coin, c_Up);
    // Checked with the finger still down. A released coin goes home anyway, so a later check would
    // pass even for a coin that could be moved.
    expectAt("the coin to be locked", coin, coinHome);
    visitor.run.Release();
}

void TryAiming(Visitor& visitor) {
    // A level slide to the right, which turns the cannon sideways and leaves it at its resting
    // elevation.
    visitor.Slide(AtShare(0.5f, 0.45f), AtShare(0.7f, 0.45f));
    visitor.Expect("the marker", [] {
        return std::ranges::any_of(Scene::Current().Objects(), [](const SceneObject* object) {
            return object->Name() == "HitIndicator" && object->IsActive();
        });
    });
    visitor.Show("line");
    visitor.run.Release();
    // A flying ball is recognised by its DisableInTime component, so this relies on no other
    // object in the scene having an active one.
    visitor.Expect("a ball", [] { return Scene::Find<DisableInTime>() != nullptr; });
    visitor.run.Play(0.2);
    visitor.Show("ball");
    visitor.Expect("the ball to go", [] { return !Scene::Find<DisableInTime>(); });
}

void TryRagdoll(Visitor& visitor) {
    const SceneObject& head = visitor.Exhibit("Head");
    const Vec3 upright = head.Position();
    visitor.Tap("EnableRagdoll", 2);
    // The upright position is a copy taken beforehand. Falling to under half the height counts as
    // fallen, while standing up again must restore the place to within 0.01.
    visitor.Expect("the head to fall", [&] { return head.Position().y < upright.y / 2; });
    visitor.Show("fallen");
    visitor.Tap("DisableRagdoll", 1);
    visitor.Expect("the figure to stand", [&] { return glm::distance(head.Position(), upright) < 0.01f; });
}

void TryCameras(Visitor& visitor) {
    const auto expectView = [&](const char* name) {
        visitor.Expect(name, [&] {
            // Both positions are read at each check, so the wait lasts until the gliding camera is
            // within 0.1 of the named view.
            return glm::distance(Camera::Main()->Object().Position(), visitor.Exhibit(name).Position()) < 0.1f;
        });
    };
    visitor.Tap("StartFollowing", 1.5);
    expectView("FollowView");
    visitor.Show("following");
    visitor.Tap("InitializeCameras");
    expectView("StartView");
}

// The title has to equal the name of the page's object, and the name becomes part of every view's
// name.
struct Stop {
    std::string_view title;
    const char* name;
    void (*tryOut)(Visitor&);
};

// Searched by title, so the order here does not set the order of the visit. A new page needs an
// entry, or the tour throws when it gets there.
constexpr Stop c_Stops[] = {
    {"Power-ups", "power-ups", TryPowerUps},
    {"Lives", "lives", TryLives},
    {"Ads", "ads", TryAds},
    {"Combos", "combos", TryCombos},
    {"Effects", "effects", TryEffects},
    {"Side bar", "side-bar", TrySideBar},
    {"Counters", "counters", TryCounters},
    {"Texts", "texts", TryTexts},
    {"Hints", "hints", TryHints},
    {"Dragging", "dragging", TryDragging},
    {"Aiming", "aiming", TryAiming},
    {"Ragdoll", "ragdoll", TryRagdoll},
    {"Cameras", "cameras", TryCameras},
};

}  // namespace

RunSetup GallerySetup(RunSetup setup) {
    setup.otherScene = Gallery::Open;
    return setup;
}

void TourGallery(HeadlessRun& run, const std::function<void(const std::string&)>& look) {
    // Long enough for the camera to glide to a page's point of view.
    constexpr double c_FirstLook = 1.5;
    const Ref<Gallery> gallery = Scene::Find<Gallery>();
    // The loop begins with a step forward. Without this step back the tour would start on the page
    // after the one now open.
    run.TapButton("PreviousPageButton");

    for (size_t number = 1; number <= Gallery::PageCount(); ++number) {
        run.TapButton("NextPageButton");
        run.Play(c_FirstLook);
        const std::string& title = gallery->OpenPage().Object().Name();
        const auto* stop = std::ranges::find(c_Stops, title, &Stop::title);
        if (stop == std::end(c_Stops))
            throw std::runtime_error(fmt::format("The tour leaves out the page {}", title));

        const std::string name = fmt::format("{:02}-{}", number, stop->name);
        look(name);
        // A new visitor for each page starts with no taps recorded, so a button tapped on another
        // page does not count for this one. Its views extend the page's name, as in "02-lives" and
        // "02-lives-refill".
        Visitor visitor(run, gallery->OpenPage(), [&](const std::string& view) { look(name + "-" + view); });
        stop->tryOut(visitor);
        visitor.ExpectAllTried();
    }
}
