// The builders of the gallery's pages. They are called inside Scene::Build, after the pool, the wallet, the effects
// and the services have been made.
#pragma once

#include "playtest/Gallery/GalleryPage.h"

namespace Pages {

using Page = Ref<GalleryPage>;

// ProgressionPages.cpp
void PowerUps(Page page);
void Lives(Page page);
void Ads(Page page);

// EffectPages.cpp
void Combos(Page page);
void Effects(Page page);

// InterfacePages.cpp
void SideBar(Page page);
void Counters(Page page);
void Texts(Page page);
void Hints(Page page);

// BehaviourPages.cpp
void Dragging(Page page);
void Aiming(Page page);
void Ragdoll(Page page);
void Cameras(Page page);

}  // namespace Pages
