/*
 * Keeps the canvases and walks their hierarchies to draw them or to find what a touch hits. Both
 * uses share one walk, which hands each object the order, fading, touch rules and clip gathered
 * from those above it, so what is drawn and what is touched follow the same nesting. LayOut
 * settles sizes and scroll positions, which the walk then reads.
 */
#include "Engine/Canvas/CanvasSystem.h"

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/CanvasGroup.h"
#include "Engine/Canvas/CanvasPainter.h"
#include "Engine/Canvas/CanvasRaycaster.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Canvas/VerticalLayout.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Text/Text.h"

namespace {

template <class T>
const T* RunningOn(const SceneObject& object) {
    const T* component = object.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

// The margin is for what hangs out of an element's rectangle.
bool IsFarOutside(const SceneObject& object, const Bounds2& clip) {
    const auto* rect = object.Get<UIRect>();
    if (!rect) return false;
    // Allows one more view height on each side: for a view from 0 to 800, an element at 1800 with
    // a reach of 150 is skipped, as 1650 lies above 1600. Only the vertical direction is tested.
    const float margin = clip.Size().y;
    const Vec3 position = object.Position();
    const Bounds2 bounds = rect->LocalBounds();
    // Holds however the element is turned, and is much cheaper than its screen bounds.
    const float reach = glm::length(glm::max(glm::abs(bounds.min), glm::abs(bounds.max)) * Vec2(object.Scale()));
    return position.y - reach > clip.max.y + margin || position.y + reach < clip.min.y - margin;
}

// Buttons and scroll views stop touches whatever their graphics say; a button does so even when it
// is not interactable.
bool StopsTouches(const SceneObject& object) {
    return RunningOn<Button>(object) || RunningOn<ScrollView>(object) ||
           std::ranges::any_of(object.Components(), [](const auto& component) {
               const auto* graphic = dynamic_cast<const Graphic*>(component.get());
               return graphic && graphic->IsRunning() && graphic->m_BlocksTouches;
           });
}

}  // namespace

template <class Visit>
void CanvasSystem::Walk(Visit visit) {
    for (const auto& canvas : m_Canvases) {
        // Nested canvases are left out here, as the walk from their root reaches them.
        if (canvas && canvas->IsRunning() && canvas->IsRoot()) Walk(canvas->Object(), {}, visit);
    }
}

// The setting is taken by value, so what an object changes reaches its descendants but not its
// siblings.
template <class Visit>
void CanvasSystem::Walk(SceneObject& object, Setting setting, Visit& visit) {
    if (const auto* canvas = object.Get<Canvas>()) {
        // Leaves out everything below as well, including nested canvases that are running.
        if (!canvas->IsRunning()) return;
        setting.sortingOrder = canvas->SortingOrder();
        setting.canvasTakesTouches = RunningOn<CanvasRaycaster>(object) != nullptr;
    }
    if (const auto* group = RunningOn<CanvasGroup>(object)) {
        // Nested groups multiply: 0.5 inside 0.5 shows at 0.25.
        setting.alpha *= Clamp01(group->m_Alpha);
        setting.groupsBlockTouches &= group->m_BlocksTouches;
    }
    // Comes before the clip is narrowed, so a scroll view's own graphics are not cut by its own
    // clip.
    visit(object, setting);

    if (RunningOn<ScrollView>(object)) {
        const Bounds2 view = object.Require<UIRect>().ScreenBounds();
        const Bounds2 outer = setting.clip.value_or(view);
        const Vec2 min = glm::max(view.min, outer.min);
        // Views that do not meet give an empty clip, not an inverted one: 0 to 100 inside 200 to
        // 300 becomes 200 to 200.
        setting.clip = {min, glm::max(min, glm::min(view.max, outer.max))};
    }
    for (SceneObject* child : object.Children()) {
        if (child->IsActive() && !(setting.clip && IsFarOutside(*child, *setting.clip)))
            Walk(*child, setting, visit);
    }
}

void CanvasSystem::Add(Canvas& canvas) {
    // Clears out the references that have become empty.
    std::erase(m_Canvases, Ref<Canvas>());
    m_Canvases.emplace_back(canvas);
}

void CanvasSystem::FitScreen() {
    for (const auto& canvas : m_Canvases) {
        if (canvas) canvas->FitScreen();
    }
}

void CanvasSystem::LayOut() {
    m_IsRebuilding = true;
    Text::LayOutChanged();
    // A stack that changes its height unsettles the one around it.
    for (bool hasChanged = true; std::exchange(hasChanged, false);) {
        Runtime::System<Roster<VerticalLayout>>().ForEach(
            [&](VerticalLayout& layout) { hasChanged |= layout.ArrangeIfChanged(); });
    }
    // Comes last, because the stacks may just have changed the height of the content.
    Runtime::System<Roster<ScrollView>>().ForEach([](ScrollView& view) { view.Settle(); });
    m_IsRebuilding = false;
}

void CanvasSystem::Draw(QuadList& quads) {
    m_Drawings.clear();
    Walk([this](const SceneObject& object, const Setting& setting) {
        // Only drawing skips faded objects; a hit test takes no account of alpha.
        if (setting.alpha <= 0) return;
        for (const auto& component : object.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsRunning()) m_Drawings.push_back({graphic, setting, m_Drawings.size()});
        }
    });
    // Not a stable sort, which would allocate.
    std::ranges::sort(m_Drawings, {},
                      [](const Drawing& drawing) { return std::pair(drawing.setting.sortingOrder, drawing.turn); });

    m_IsRebuilding = true;
    for (const Drawing& drawing : m_Drawings) {
        const SceneObject& object = drawing.graphic->Object();
        CanvasPainter painter(quads, object, drawing.setting.alpha, drawing.setting.clip);
        Guarded(object.Name(), [&] { drawing.graphic->Draw(painter); });
    }
    m_IsRebuilding = false;
}

SceneObject* CanvasSystem::HitTest(Vec2 screenPoint) {
    SceneObject* topmost = nullptr;
    int topmostOrder = 0;
    Walk([&](SceneObject& object, const Setting& setting) {
        if (!setting.canvasTakesTouches || !setting.groupsBlockTouches) return;
        // An equal order passes, so that the later object wins, as it does in drawing.
        if ((topmost && setting.sortingOrder < topmostOrder) ||
            (setting.clip && !setting.clip->Contains(screenPoint)))
            return;
        if (!StopsTouches(object) || !object.Require<UIRect>().ContainsScreenPoint(screenPoint)) return;
        topmost = &object;
        topmostOrder = setting.sortingOrder;
    });
    return topmost;
}
