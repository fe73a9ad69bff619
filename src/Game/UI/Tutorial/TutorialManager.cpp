#include "Game/UI/Tutorial/TutorialManager.h"

#include "Engine/Motion/Ramps.h"
#include "Engine/Render/Camera.h"

namespace {

// Where a tapping hand comes from and returns to, in pixels from its target.
constexpr Vec3 c_TapOffset{30, -60, 0};

void Hide(TutorialObject& host) {
    host.StopAllSequences();
    host.Object().SetActive(false);
}

void ShowTransparent(TutorialObject& host, CanvasGroup& group) {
    host.StopAllSequences();
    group.m_Alpha = 0;
    host.Object().SetActive(true);
}

}  // namespace

void TutorialManager::RegisterInstance() {
    SingletonComponent::RegisterInstance();
    StopHand();
    StopCircle();
    StopText();
}

void TutorialManager::HandDrag(Vec3 from, Vec3 to, SpaceType fromSpace, SpaceType toSpace, float delay,
                               float moveDuration, float scaleDuration, float alphaDuration, bool repeat,
                               float gap) {
    StartHand(HandDragSequence({from, fromSpace}, {to, toSpace}, 1 / moveDuration,
                               {delay, 1 / scaleDuration, 1 / alphaDuration, gap, repeat}));
}

void TutorialManager::HandTap(Vec3 to, SpaceType space, float delay, float scaleDuration, float alphaDuration,
                              bool repeat, float gap) {
    StartHand(HandTapSequence(Spot{to, space}, {delay, 1 / scaleDuration, 1 / alphaDuration, gap, repeat}));
}

void TutorialManager::HandTap(SceneObject& to, float delay, float scaleDuration, float alphaDuration, bool repeat,
                              float gap) {
    StartHand(HandTapSequence(Ref<SceneObject>(to), {delay, 1 / scaleDuration, 1 / alphaDuration, gap, repeat}));
}

void TutorialManager::Circle(Vec3 to, SpaceType space, float delay, float scaleDuration, float alphaDuration,
                             float duration) {
    ShowTransparent(*m_CircleObj, *m_CircleAlpha);
    m_Circle->Object().SetPosition(GetScreenPoint(to, space));
    m_CircleObj->StartSequence(CircleSequence(delay, 1 / scaleDuration, 1 / alphaDuration, duration));
}

void TutorialManager::ShowText(std::string_view text, std::optional<float> floor) {
    m_Text->SetText(text);
    // The same caption may be shown again at another floor, which its layout has to hear of.
    if (std::exchange(m_TextFloor, floor) != floor) m_Text->ForceLayout();
    m_Text->Object().SetActive(true);
}

void TutorialManager::ShowCustomObject(int index) {
    m_CustomObjects.at(static_cast<size_t>(index))->SetActive(true);
}

void TutorialManager::StartArrowAnimation() { m_ArrowAnimation->SetActive(true); }

void TutorialManager::StartAnimFocus1() { m_AnimFocus1->SetActive(true); }

void TutorialManager::StartAnimFocus2() { m_AnimFocus2->SetActive(true); }

void TutorialManager::StopText() { m_Text->Object().SetActive(false); }

void TutorialManager::StopHand() { Hide(*m_HandObj); }

void TutorialManager::StopCircle() { Hide(*m_CircleObj); }

void TutorialManager::StopCustomObjects() {
    for (const auto& object : m_CustomObjects) object->SetActive(false);
}

void TutorialManager::StopAll() {
    m_ArrowAnimation->SetActive(false);
    StopHand();
    StopCircle();
    StopText();
    StopCustomObjects();
    m_AnimFocus1->SetActive(false);
    m_AnimFocus2->SetActive(false);
}

Vec3 TutorialManager::GetScreenPoint(Vec3 point, SpaceType space) {
    if (space == SpaceType::Screen) return point;
    return space == SpaceType::World ? Camera::Main()->WorldToScreen(point)
                                     : Camera::Main()->ViewportToScreen(point);
}

void TutorialManager::StartHand(Sequence sequence) {
    ShowTransparent(*m_HandObj, *m_HandAlpha);
    // The hint before may have been stopped in the middle of a press.
    m_Hand->Object().SetLocalScale(m_HandUpScale);
    m_HandObj->StartSequence(std::move(sequence));
}

Sequence TutorialManager::HandDragSequence(Spot from, Spot to, float moveSpeed, HandTiming timing) {
    co_await Seconds(timing.delay);
    do {
        m_Hand->Object().SetPosition(from.OnScreen());
        co_await FadeInAndPressSequence(timing);
        co_await MoveSequence(from.OnScreen(), to.OnScreen(), moveSpeed);
        co_await ReleaseSequence(timing);
        co_await FadeOutSequence(timing);
    } while (timing.repeats);
    StopHand();
}

Sequence TutorialManager::HandTapSequence(Spot spot, HandTiming timing) {
    co_await Seconds(timing.delay);
    do {
        const Vec3 to = spot.OnScreen();
        m_HandObj->StartSequence(MoveSequence(to + c_TapOffset, to, timing.alphaSpeed));
        co_await FadeInAndTapSequence(timing);
        m_HandObj->StartSequence(MoveSequence(to, to + c_TapOffset, timing.alphaSpeed));
        co_await FadeOutSequence(timing);
    } while (timing.repeats);
    StopHand();
}

// The hint ends when its object is destroyed.
Sequence TutorialManager::HandTapSequence(Ref<SceneObject> to, HandTiming timing) {
    const auto restingPoint = [&] { return GetScreenPoint(to->Position(), SpaceType::World) + c_TapOffset; };
    co_await Seconds(timing.delay);
    while (to) {
        m_HandObj->StartSequence(MoveSequence(restingPoint(), to, timing.alphaSpeed));
        co_await FadeInAndTapSequence(timing);
        if (to) m_HandObj->StartSequence(MoveSequence(restingPoint(), timing.alphaSpeed));
        co_await FadeOutSequence(timing);
        if (!timing.repeats) break;
    }
    StopHand();
}

Sequence TutorialManager::FadeInAndPressSequence(HandTiming timing) {
    co_await AlphaSequence(m_HandAlpha, 0, 1, timing.alphaSpeed);
    co_await Seconds(timing.gap);
    co_await ScaleSequence(m_Hand, m_HandUpScale, m_HandDownScale, &m_HandScaleCurve, timing.scaleSpeed);
}

Sequence TutorialManager::ReleaseSequence(HandTiming timing) {
    co_await ScaleSequence(m_Hand, m_HandDownScale, m_HandUpScale, &m_HandScaleCurve, timing.scaleSpeed);
    co_await Seconds(timing.gap);
}

Sequence TutorialManager::FadeInAndTapSequence(HandTiming timing) {
    co_await FadeInAndPressSequence(timing);
    co_await NextFrame();
    co_await ReleaseSequence(timing);
}

Sequence TutorialManager::FadeOutSequence(HandTiming timing) {
    co_await AlphaSequence(m_HandAlpha, 1, 0, timing.alphaSpeed);
    co_await Seconds(timing.gap);
}

Sequence TutorialManager::CircleSequence(float delay, float scaleSpeed, float alphaSpeed, float duration) {
    co_await Seconds(delay);
    m_CircleObj->StartSequence(AlphaSequence(m_CircleAlpha, 0, 1, alphaSpeed));
    m_CircleObj->StartSequence(
        ScaleSequence(m_Circle, m_CircleUpScale, m_CircleDownScale, &m_CircleScaleCurve, scaleSpeed));
    if (duration <= 0) co_return;

    co_await Seconds(duration);
    m_CircleObj->StartSequence(AlphaSequence(m_CircleAlpha, 1, 0, alphaSpeed));
    co_await ScaleSequence(m_Circle, m_CircleDownScale, m_CircleUpScale, &m_CircleScaleCurve, scaleSpeed);
    StopCircle();
}

Sequence TutorialManager::MoveSequence(Vec3 from, Vec3 to, float speed) {
    co_await RampSequence(speed, [&](float t) { PlaceHand(from, to, t); });
    m_Hand->Object().SetPosition(to);
}

Sequence TutorialManager::MoveSequence(Vec3 from, Ref<SceneObject> to, float speed) {
    Vec3 lastSeen = from;
    const auto target = [&] {
        if (to) lastSeen = GetScreenPoint(to->Position(), SpaceType::World);
        return lastSeen;
    };
    co_await RampSequence(speed, [&](float t) { PlaceHand(from, target(), t); });
    m_Hand->Object().SetPosition(target());
}

Sequence TutorialManager::MoveSequence(Vec3 to, float speed) {
    co_await RampSequence(speed, [&](float t) { PlaceHand(m_Hand->Object().Position(), to, t); });
    m_Hand->Object().SetPosition(to);
}

void TutorialManager::PlaceHand(Vec3 from, Vec3 to, float t) {
    m_Hand->Object().SetPosition(Lerp(from, to, m_HandMoveCurve.Evaluate(t)));
}

Sequence TutorialManager::ScaleSequence(Ref<UIRect> rect, float from, float to, const Curve* curve, float speed) {
    co_await RampSequence(speed,
                          [&](float t) { rect->Object().SetLocalScale(Lerp(from, to, curve->Evaluate(t))); });
    rect->Object().SetLocalScale(to);
}

Sequence TutorialManager::AlphaSequence(Ref<CanvasGroup> group, float from, float to, float speed) {
    return RampSequence(speed, [=](float t) { group->m_Alpha = Lerp(from, to, Clamp01(t)); });
}
