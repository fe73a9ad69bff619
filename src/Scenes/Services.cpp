/*
 * Creates the ad, report and start-up components on one root object and wires them to each other.
 * The ad manager also gets a backdrop and a notice, which share a layer of their own. The returned
 * references point at components that the root object owns.
 */
#include "Scenes/Services.h"

#include "Game/SDKs/ReviewPromt.h"
#include "Scenes/Interface/Widgets.h"

using namespace Velmora::Core;
using namespace Widgets;

namespace {

CanvasGroup& AdBreakOverlay(SceneObject& layer) {
    SceneObject& overlay = Cover(layer, "AdBreak");
    Showcase(Element(overlay, "Sign", {{0, 150}}), "icon_ad", 300, Palette::c_AdButton);
    TitleRibbon(overlay, "Ad break", "ribbon_gold", {{0, -130}, {700, 0}});
    Label(overlay, "Back in a moment", Theme::c_BodySize, {{0, -270}});
    overlay.SetActive(false);

    // The notice starts both inactive and fully transparent, so it must be activated and its alpha
    // raised before it can be seen.
    auto& group = overlay.Add<CanvasGroup>();
    group.m_Alpha = 0;
    return group;
}

}  // namespace

Services BuildServices() {
    SceneObject& root = SceneObject::Create("Services");
    root.Add<AdSettings>();

    auto& ads = root.Add<AdManager>();
    SceneObject& layer = Layer("AdBreakLayer", Sorting::c_Ads);
    ads.m_TransparentBackgroundController = Backdrop(layer);
    ads.m_AdBreakGroup = AdBreakOverlay(layer);

    auto& reporter = root.Add<SDKEventManager>();
    auto& sdks = root.Add<SDKManager>();
    sdks.m_SDKEventManager = reporter;
    sdks.m_AdManager = ads;

    // On an object of its own, since that object outlasts the scene.
    SceneObject::Create("ReviewPrompt").Add<ReviewPromt>();
    return {sdks, reporter};
}
