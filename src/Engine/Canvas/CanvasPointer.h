// Turns touches and the wheel into clicks on buttons and drags of scroll views.
#pragma once

#include <vector>

#include "Engine/Canvas/Button.h"
#include "Engine/Canvas/ScrollView.h"
#include "Engine/Input/Input.h"

class CanvasPointer {
public:
    void Step();

private:
    // A touch that began on the interface.
    struct Press {
        int finger = 0;
        Vec2 start{0};
        // Given up as soon as the touch scrolls.
        Ref<Button> button;
        Ref<ScrollView> view;
        bool isScrolling = false;
    };

    void Begin(const Touch& touch);
    static void Follow(Press& press, const Touch& touch);
    static void End(const Press& press, const Touch& touch);

    std::vector<Press> m_Presses;
};
