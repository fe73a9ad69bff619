// A component that cameras see while it is running.
#pragma once

#include "Engine/Runtime.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Roster.h"

struct View;

class Drawable : public Component {
public:
    // Called for each camera whose culling mask holds the object's layer.
    virtual void Draw(View& view) = 0;

    void OnEnabled() override { Runtime::System<Roster<Drawable>>().Join(*this); }
    void OnDisabled() override { Runtime::System<Roster<Drawable>>().Leave(*this); }
};
