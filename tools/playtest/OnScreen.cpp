/*
 * Decides what is within a player's reach or sight by testing the middle of each button and text
 * against the canvas. Buttons and FindButton share TapPointOf, while Texts and Shows rest on
 * IsVisible. Nothing is kept between calls, so an answer describes only the moment it was asked
 * for.
 */
#include "playtest/OnScreen.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/Text.h"

namespace {

int SortingOrderOf(const SceneObject& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

// Multiplies the group alphas all the way up the parents: 0.5 inside 0.5 gives 0.25, and a single
// 0 hides everything below it.
float AlphaOf(const SceneObject& object) {
    const CanvasGroup* group = object.Get<CanvasGroup>();
    return (group ? group->m_Alpha : 1) * (object.Parent() ? AlphaOf(*object.Parent()) : 1);
}

bool IsVisible(const Text& text) {
    const SceneObject& object = text.Object();
    if (!text.IsRunning() || text.GetText().empty()) return false;
    if (text.m_Color.a * AlphaOf(object) <= 0 || object.Scale().x <= 0) return false;

    const Vec2 middle = text.Rect().ScreenBounds().Center();
    if (!Bounds2{Vec2(0), Vec2(Screen::Size())}.Contains(middle)) return false;
    const SceneObject* cover = Canvas::HitTest(middle);
    // A hit on the same canvas order does not count as a cover, so a label on its own button stays
    // visible, while one of order 0 under a pop-up of order 10 does not.
    return !cover || SortingOrderOf(*cover) <= SortingOrderOf(object);
}

std::optional<Vec2> TapPointOf(const Button& button) {
    if (!button.CanBeClicked()) return {};
    const Vec2 middle = button.Object().Require<UIRect>().ScreenBounds().Center();
    const SceneObject* touched = Canvas::HitTest(middle);
    // The hit may be a child of the button, so the nearest Button above it is compared.
    return touched && touched->GetInParents<Button>() == &button ? std::optional(middle) : std::nullopt;
}

}  // namespace

std::vector<OnScreen::SeenButton> OnScreen::Buttons() {
    std::vector<SeenButton> buttons;
    for (const auto& button : Scene::FindAll<Button>()) {
        if (const auto middle = TapPointOf(*button)) buttons.push_back({button->Object().Name(), *middle});
    }
    return buttons;
}

std::optional<Vec2> OnScreen::FindButton(std::string_view name) {
    for (const auto& button : Scene::FindAll<Button>()) {
        if (button->Object().Name() != name) continue;
        // Several objects may share the name, so one that is out of reach does not end the search.
        if (const auto middle = TapPointOf(*button)) return middle;
    }
    return {};
}

std::vector<std::string> OnScreen::Texts() {
    std::vector<std::string> texts;
    for (const auto& text : Scene::FindAll<Text>()) {
        if (IsVisible(*text)) texts.push_back(text->GetText());
    }
    return texts;
}

// The whole text must be equal, not just a part of it.
bool OnScreen::Shows(std::string_view text) { return std::ranges::count(Texts(), text) > 0; }
