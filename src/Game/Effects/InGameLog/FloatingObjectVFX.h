// Holds the items and the callbacks of one burst; InGameVFXExtensions moves them.
#pragma once

#include <vector>

#include "Game/Core/Pooling/PoolScript.h"

class FloatingObjectVFX : public Component {
public:
    static PoolScript& m_Pool() { return *PoolScript::Instance(); }

    std::vector<Ref<SceneObject>> CreatedItems;

    Callback onCreateStart;
    Callback onMoveStart;
    Callback onJumpMoveStart;
    Callback onCreateComplete;
    Callback onSingleMoveCompleted;
    Callback onMoveCompleted;
    Callback onSingleJumpMoveCompleted;
    Callback onJumpMoveCompleted;
    Callback onFirstObjectReached;
};
