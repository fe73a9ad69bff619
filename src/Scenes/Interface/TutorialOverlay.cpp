#include "Scenes/Interface/TutorialOverlay.h"

#include "Engine/Motion/Tweens.h"
#include "Scenes/Interface/Widgets.h"

using namespace Widgets;

namespace {

// The battlefield keeps its place around the middle of the screen, whatever the screen's shape.
constexpr Place c_Castle{{0, 570}, {700, 440}};
constexpr Place c_HealthBar{{0, Theme::c_HealthBarRow}, {820, 170}};
constexpr float c_BoardTop = 230;
// Over the heads of the foot soldiers, who stand in the field.
constexpr float c_FootSoldiersTop = 440;

Curve Gentle() { return Curve::Smooth({{0, 0}, {1, 1}}); }

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

// The card stands on the floor that its step gives, or else just above the board, and grows upwards with its text,
// so that it hides no cell.
Text& Caption(SceneObject& overlay, const TutorialManager& tutorial) {
    static constexpr Vec2 c_Padding{96, 62};
    static constexpr float c_LipRise = 9;
    Text& text = Paragraph(overlay, "", {.size = {900, 0}});
    // The card is shown and hidden with the text's object, so it lies below that, on a layer behind it.
    Image& card =
        Picture(Layer("CaptionCard", Sorting::c_Tutorial - 1, &text.Object()), "caption", {{0, -c_LipRise}});

    text.OnPreRender.Subscribe(&card, [&text, &card, &tutorial](TextLayout&) {
        const Vec2 size = text.RenderedSize() + c_Padding;
        card.Rect().SetSize(size);
        const float floor = tutorial.TextFloor().value_or(c_BoardTop);
        text.Rect().SetAnchoredPosition({0, floor + size.y / 2 + c_LipRise});
    });
    return text;
}

SceneObject& Focus(SceneObject& parent, std::string name, const Place& place) {
    constexpr float c_Swell = 24;
    SceneObject& focus = Element(parent, std::move(name), place);
    SceneObject& frame = Background(focus, "focus", Theme::c_Gold).Object();
    Tweens::Scale(&frame, frame, Vec3(1.0f + c_Swell / place.size, 1), 0.45f)
        .SetEase(Ease::InOutSine)
        .SetLoops(c_Endless, LoopType::Yoyo);
    return Hidden(focus);
}

SceneObject& Arrow(SceneObject& parent) {
    SceneObject& arrow =
        Element(parent, "TutorialArrow", {c_HealthBar.position + Vec2(-290, 150), {}, c_HealthBar.anchor});
    Sway(Picture(arrow, "arrow").Object(), {0, 30}, 0.4f);
    return Hidden(arrow);
}

// Marks the castle as what to aim for.
SceneObject& Target(SceneObject& parent) {
    SceneObject& target = Element(parent, "TutorialTarget", {c_Castle.position});
    Sway(Picture(target, "icon_target").Object(), {0, 16}, 0.5f);
    return Hidden(target);
}

void WireCircle(TutorialManager& tutorial) {
    Image& ring = Picture(tutorial.Object(), "ring", {.size = Vec2(200)}, Theme::c_Gold);
    tutorial.m_Circle = ring.Rect();
    tutorial.m_CircleObj = ring.Object().Add<TutorialObject>();
    tutorial.m_CircleAlpha = ring.Object().Add<CanvasGroup>();
    tutorial.m_CircleScaleCurve = Gentle();
}

void WireHand(TutorialManager& tutorial) {
    UIRect& hand = PointingHand(tutorial.Object());
    tutorial.m_Hand = hand;
    tutorial.m_HandObj = hand.Object().Add<TutorialObject>();
    tutorial.m_HandAlpha = hand.Object().Add<CanvasGroup>();
    tutorial.m_HandMoveCurve = Gentle();
    tutorial.m_HandScaleCurve = Gentle();
}

}  // namespace

TutorialManager& BuildTutorialOverlay() {
    SceneObject& overlay = Layer("TutorialOverlay", Sorting::c_Tutorial);
    auto& tutorial = overlay.Add<TutorialManager>();
    // These stay behind the caption's card.
    SceneObject& markers = Layer("TutorialMarkers", Sorting::c_Tutorial - 2, &overlay);
    tutorial.m_AnimFocus1 = Focus(markers, "HealthBarFocus", c_HealthBar);
    tutorial.m_AnimFocus2 = Focus(markers, "CastleFocus", c_Castle);
    tutorial.m_ArrowAnimation = Arrow(markers);
    tutorial.m_CustomObjects = {Target(markers)};
    tutorial.m_Text = Caption(overlay, tutorial);
    WireCircle(tutorial);
    WireHand(tutorial);
    return tutorial;
}

float CaptionFloor(bool hasFootSoldiers) { return hasFootSoldiers ? c_FootSoldiersTop : c_BoardTop; }

UIRect& PointingHand(SceneObject& parent) {
    // In the sprite, from its bottom left.
    constexpr Vec2 c_Fingertip{42, 183};
    UIRect& hand = Picture(parent, "hand").Rect();
    hand.SetPivot(c_Fingertip / hand.Size());
    return hand;
}
