// A developer's key: M sends a toast.
#pragma once

#include "Engine/Scene/Component.h"

class InGameMessageTest : public Component {
public:
    void OnFrame() override;
};
