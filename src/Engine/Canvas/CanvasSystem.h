// Lays out, draws and hit-tests the canvases of a run. It walks their objects only for a drawing or a hit test, so
// a frame that has neither costs next to nothing.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Canvas/Canvas.h"
#include "Engine/Canvas/Graphic.h"
#include "Engine/Render/QuadList.h"

class CanvasSystem {
public:
    void Add(Canvas& canvas);
    void FitScreen();

    // The frame's layout step: texts, then stacks, then scroll views.
    void LayOut();
    // Adds everything that is visible, from the back to the front.
    void Draw(QuadList& quads);
    SceneObject* HitTest(Vec2 screenPoint);
    bool IsRebuilding() const { return m_IsRebuilding; }

private:
    // What an object takes over from those above it.
    struct Setting {
        int sortingOrder = 0;
        float alpha = 1;
        bool canvasTakesTouches = true;
        bool groupsBlockTouches = true;
        std::optional<Bounds2> clip;
    };

    struct Drawing {
        Graphic* graphic = nullptr;
        Setting setting;
        size_t turn = 0;
    };

    // Calls visit(object, setting) for the active objects of the canvases, in the order of the hierarchy.
    template <class Visit>
    void Walk(Visit visit);
    template <class Visit>
    static void Walk(SceneObject& object, Setting setting, Visit& visit);

    std::vector<Ref<Canvas>> m_Canvases;  // oldest first
    std::vector<Drawing> m_Drawings;
    bool m_IsRebuilding = false;
};
