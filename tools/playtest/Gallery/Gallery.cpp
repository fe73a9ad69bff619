/*
 * Assembles the gallery's scene and turns its pages. The shared parts, from the camera to the
 * services, are made first, because the page builders rely on them; then come the header and the
 * pages. Every page is built up front and hidden, so turning is just switching one object off and
 * another on. The first frame opens page 0, by which time the header's texts and the list of pages
 * must both be filled.
 */
#include "playtest/Gallery/Gallery.h"

#include "Engine/Render/VirtualCamera.h"
#include "Game/Core/HapticManager.h"
#include "Game/UI/ButtonFeedback.h"
#include "Scenes/Effects/Effects.h"
#include "Scenes/GameScene.h"
#include "Scenes/Interface/TutorialOverlay.h"
#include "Scenes/Interface/Widgets.h"
#include "Scenes/Props.h"
#include "Scenes/Services.h"
#include "playtest/Gallery/Pages.h"
#include "playtest/Gallery/Wallet.h"

using namespace Theme;
using namespace Widgets;

namespace {

constexpr int c_StartingCoins = 150;

struct PageRecipe {
    const char* title;
    void (*build)(Pages::Page);
};

// The order here is the order of the pages. A title also becomes the name of the page's object,
// and the ribbon reads it from there.
constexpr PageRecipe c_Pages[] = {
    {"Power-ups", Pages::PowerUps}, {"Lives", Pages::Lives},     {"Ads", Pages::Ads},
    {"Combos", Pages::Combos},      {"Effects", Pages::Effects}, {"Side bar", Pages::SideBar},
    {"Counters", Pages::Counters},  {"Texts", Pages::Texts},     {"Hints", Pages::Hints},
    {"Dragging", Pages::Dragging},  {"Aiming", Pages::Aiming},   {"Ragdoll", Pages::Ragdoll},
    {"Cameras", Pages::Cameras},
};

// The world's origin lies in the middle of what the header and a page's panel leave free. A page that has a point
// of view of its own outranks this one.
Camera& BuildCamera() {
    auto& home = SceneObject::Create("HomeView").Add<VirtualCamera>();
    home.m_Priority = -1;
    home.Object().SetPosition({0, 11.5f, -19.5f});
    home.Object().SetRotation(Euler(30, 0, 0));

    Camera& camera = BuildMainCamera();
    camera.m_FieldOfView = 35;
    camera.m_Background = c_Sky;
    // The real camera takes over the same pose, so that it starts at the home view and not at its
    // default place.
    camera.Object().SetPosition(home.Object().Position());
    camera.Object().SetRotation(home.Object().Rotation());
    return camera;
}

void BuildMeadow() {
    struct Plant {
        const char* model;
        Vec3 position;
        float scale;
    };
    constexpr Plant c_Plants[] = {
        {"tree_round", {-5.1f, 0, 6.5f}, 1.4f}, {"tree_pine", {5.2f, 0, 6}, 1.5f}, {"bush", {-4.2f, 0, 3}, 1.3f},
        {"rock", {4.1f, 0, 2.5f}, 1.5f},        {"bush", {3.7f, 0, -2.5f}, 1},     {"rock", {-3.4f, 0, -3}, 1},
        {"tree_round", {-8, 0, 5}, 1.5f},       {"tree_pine", {8, 0, 4}, 1.5f},
    };
    SceneObject& meadow = SceneObject::Create("Meadow");
    // A little below zero, so that the grass does not share a plane with flat things lying at
    // height 0.
    AddModel(meadow, "quad", {0, -0.02f, 0}, 120).SetMaterial({Palette::c_Grass});
    for (const auto& [model, position, scale] : c_Plants) {
        AddShadow(AddModel(meadow, model, position, scale).Object(), Vec2(0.9f));
    }
}

Wallet& BuildWallet() {
    // The offset is to the pill's middle, hence half its width: its right edge ends up one margin
    // from the screen's.
    const Place place{{-c_Margin - c_Pill.x / 2, c_SecondRow}, c_Pill, Anchor::c_TopRight};
    const Counter pill = CounterPill(Layer("WalletLayer", Sorting::c_Counters), "Wallet", "icon_coin", place);
    auto& wallet = pill.object.Add<Wallet>();
    wallet.m_Counter = pill.text.Object().Add<Velmora::UI::NumberCounter>();
    wallet.m_Icon = pill.icon.Rect();
    return wallet;
}

}  // namespace

void Gallery::Open() {
    Scene::Build([] {
        Camera& camera = BuildCamera();
        BuildMeadow();
        BuildAudio();
        SceneObject::Create("Haptics").Add<Velmora::Core::HapticManager>();
        // The pool and the wallet are both made inside this call's arguments. C++ leaves their
        // order open, so neither may depend on the other.
        BuildEffects(camera, SceneObject::Create("Pool").Add<PoolScript>(), *BuildWallet().m_Icon);
        BuildTutorialOverlay();
        BuildServices();

        auto& gallery = Layer("Gallery", Sorting::c_Counters).Add<Gallery>();
        gallery.BuildHeader();
        gallery.BuildPages();
    });
}

size_t Gallery::PageCount() { return std::size(c_Pages); }

void Gallery::OnFirstFrame() {
    Scene::Find<Velmora::Core::SDKManager>()->Initialize();
    Wallet::Add(c_StartingCoins);
    // Page 0 already counts as the open one, but it was built hidden. This switches it on and
    // fills the header.
    TurnTo(0);
}

void Gallery::BuildHeader() {
    const float inset = c_Margin + c_SquareButton.x / 2;
    const auto addTurner = [this](const char* name, const char* icon, const Place& place, size_t step) {
        IconButton(Object(), name, icon, ButtonColor::Green, place).AddListener(this, [this, step] {
            Velmora::UI::PlayButtonFeedback();
            TurnTo(m_OpenIndex + step);
        });
    };
    // The index is unsigned, so a step back is a step forward by one less than the count. With 13
    // pages the step is 12: from page 5 it gives 17 % 13 = 4, and from 0 it gives 12, the last.
    addTurner("PreviousPageButton", "icon_previous", {{inset, c_FirstRow}, {}, Anchor::c_TopLeft}, PageCount() - 1);
    addTurner("NextPageButton", "icon_next", {{-inset, c_FirstRow}, {}, Anchor::c_TopRight}, 1);

    m_Title =
        TitleRibbon(Object(), "", "ribbon", {{0, c_FirstRow - 8}, {700, 0}, Anchor::c_Top}).GetInChildren<Text>();
    m_PageNumber = Label(Object(), "", c_SmallSize, {{0, c_SecondRow + 20}, {}, Anchor::c_Top});
}

void Gallery::BuildPages() {
    for (const auto& [title, build] : c_Pages) {
        auto& page = SceneObject::Create(title).Add<GalleryPage>();
        build(page);
        // Hidden only after its builder has run. The list keeps the table's order, so one index
        // serves both.
        page.Object().SetActive(false);
        m_Pages.emplace_back(page);
    }
}

// Takes an index past the end as well, and wraps it. The old page must be switched off before the
// index changes, since OpenPage() goes by that index.
void Gallery::TurnTo(size_t index) {
    OpenPage().Object().SetActive(false);
    m_OpenIndex = index % PageCount();
    OpenPage().Object().SetActive(true);
    m_Title->SetText(OpenPage().Object().Name());
    m_PageNumber->SetText(fmt::format("{} / {}", m_OpenIndex + 1, PageCount()));
}
