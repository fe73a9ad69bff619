/*
 * Ends a node's tweens before easing it to scale 1, so that no endless pulse pulls against the
 * return.
 */
#include "Game/Pelloran/GridItems/GridItem.h"

#include "Engine/Motion/Tweens.h"

void GridItem::Settle(SceneObject& node) {
    Tweens::Kill(node, true);
    Tweens::Scale(this, node, 1, c_SwellDuration).SetEase(Ease::InOutSine);
}
