// Visits every page of the gallery and tries all that is on it, by touches and keys.
#pragma once

#include <functional>
#include <string>

#include "playtest/Play/HeadlessRun.h"

// The same run, with the gallery in place of the game's scene.
RunSetup GallerySetup(RunSetup setup);

// Calls `look` with a name, such as "02-lives-refill", whenever there is something to see. Throws when an exhibit
// does not do what its page says, or when the tour has left out one of a page's buttons.
void TourGallery(HeadlessRun& run, const std::function<void(const std::string& view)>& look);
