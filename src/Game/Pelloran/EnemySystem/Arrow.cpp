#include "Game/Pelloran/EnemySystem/Arrow.h"

void Arrow::Initialize() {
    Object().SetParent(nullptr);
    m_Trail->SetEnabled(true);
}

void Arrow::DestroySelf() {
    m_Trail->SetEnabled(false);
    Object().SetActive(false);
    // One that is still on the bow would be destroyed with the level.
    Object().SetParent(nullptr);
}
