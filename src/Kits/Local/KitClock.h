// Lets the stand-ins answer on a later frame, as real kits do.
#pragma once

#include "Engine/Scene/Component.h"

class KitClock : public Component {
public:
    // Calls back after that much game time, on the next frame at the earliest, if the owner is still there.
    static void After(const Referable* owner, float seconds, Callback callback);
};
