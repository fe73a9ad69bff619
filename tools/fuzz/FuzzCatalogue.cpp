#include "Fuzz.h"
#include "Scenes/Catalogue.h"

void Try(std::string_view input) {
    // An icon is looked up among the real sprites.
    Runtime runtime({.assetsFolder = PELLORAN_ASSETS});
    TryContent(input, [](const JsonValue& json) {
        const Catalogue catalogue = ReadCatalogue(json, "levels/");
        Require(catalogue.loopStartIndex >= 0 && catalogue.loopStartIndex < catalogue.chapters.LevelGroupCount(),
                "the loop starts at a level");
    });
}
