// What the local mediation kit shows in place of ads. Each is a canvas of its own over everything the game draws.
#pragma once

#include "Kits/Local/AdCard.h"

namespace Placeholders {

AdCard& MakeCard(bool isRewarded);
SceneObject& MakeBanner();

}  // namespace Placeholders
