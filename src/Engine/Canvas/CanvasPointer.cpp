/*
 * Follows each finger from its press to its release and decides whether it taps a button or
 * scrolls a view. Begin records a press only where the interface is hit, Follow may turn it from a
 * tap into a scroll, and End clicks if the button is still there to be clicked.
 */
#include "Engine/Canvas/CanvasPointer.h"

#include "Engine/Canvas/Canvas.h"

namespace {

// In canvas units: a finger that moves less than this is still tapping.
constexpr float c_DragThreshold = 20;

// Only the nearest view counts: if it is not running, one further out is not tried.
ScrollView* ViewAround(const SceneObject* element) {
    auto* view = element ? element->GetInParents<ScrollView>() : nullptr;
    return view && view->IsRunning() ? view : nullptr;
}

}  // namespace

void CanvasPointer::Step() {
    for (const Touch& touch : Input::Touches()) {
        const auto press = std::ranges::find(m_Presses, touch.finger, &Press::finger);
        if (touch.phase == TouchPhase::Began) {
            Begin(touch);
        } else if (press != m_Presses.end() && touch.IsHeld()) {
            Follow(*press, touch);
        } else if (press != m_Presses.end()) {
            // A touch that began beside the interface has no press and is ignored until it ends.
            End(*press, touch);
            m_Presses.erase(press);
        }
    }

    if (Input::Wheel() == 0) return;
    if (ScrollView* view = ViewAround(Canvas::HitTest(Input::PointerPosition()))) view->TurnWheel(Input::Wheel());
}

void CanvasPointer::Begin(const Touch& touch) {
    const SceneObject* element = Canvas::HitTest(touch.position);
    if (!element) return;

    Press& press = m_Presses.emplace_back(Press{touch.finger, touch.position});
    // A view follows one finger at a time; a second finger on it can still press a button.
    if (ScrollView* view = ViewAround(element); view && !view->IsHeld()) {
        press.view = view;
        // A touch that catches gliding content was not aimed at what happens to pass under it.
        press.isScrolling = view->IsGliding();
        view->Hold();
    }
    if (auto* button = element->Get<Button>(); button && button->CanBeClicked() && !press.isScrolling) {
        press.button = button;
        button->SetHeld(true);
    }
}

void CanvasPointer::Follow(Press& press, const Touch& touch) {
    if (press.view) {
        const bool wasScrolling = press.isScrolling;
        // Once set, this stays set, even if the finger returns to its start. At a scale factor of
        // 1.5 the threshold is 30 pixels.
        press.isScrolling |= std::abs(touch.position.y - press.start.y) > c_DragThreshold * Canvas::ScaleFactor();
        // The first drag is measured from the start of the press, so the content catches up with
        // the distance spent on reaching the threshold.
        const auto heightOf = [&](Vec2 point) { return press.view->Object().ToLocal({point, 0}).y; };
        if (press.isScrolling)
            press.view->Drag(heightOf(touch.position) - heightOf(wasScrolling ? touch.previous : press.start));
    }

    if (!press.button) return;
    const bool isOnButton = press.button->Object().Require<UIRect>().ContainsScreenPoint(touch.position);
    // Must come before the button is given up, or its face would stay shrunk.
    press.button->SetHeld(isOnButton && !press.isScrolling && press.button->CanBeClicked());
    if (press.isScrolling) press.button = nullptr;
}

void CanvasPointer::End(const Press& press, const Touch& touch) {
    if (press.view) press.view->LetGo();
    if (!press.button) return;

    Button& button = *press.button;
    button.SetHeld(false);
    // Hit-tested again, because something may have come to lie over the button since the press. A
    // touch that ends in another phase never clicks.
    if (touch.phase == TouchPhase::Ended && button.CanBeClicked() &&
        Canvas::HitTest(touch.position) == &button.Object()) {
        Guarded(button.Object().Name(), [&] { button.OnClick.Raise(); });
    }
}
