/*
 * Turns a catalogue's JSON into level groups that hold one level each. The entries are read first,
 * because their count bounds the two level numbers read after them.
 */
#include "Scenes/Catalogue.h"

using namespace Velmora::Core;

namespace {

// A sprite that won't load is reported against the icon's own JSON value.
const Sprite* ReadIcon(const JsonValue& icon) {
    const std::string name = icon.AsString();
    try {
        return Sprite::Load(name);
    } catch (const std::exception& error) {
        icon.Refuse(error.what());
    }
}

GameLevel ReadEntry(const JsonValue& entry, const std::string& levelFolder) {
    entry.AllowOnly({"file", "reward", "boss", "hard", "tutorial", "icon"});
    const auto icon = entry.Find("icon");
    return GameLevel(entry["reward"].AsInt(0), entry.Flag("boss"), entry.Flag("hard"), entry.Flag("tutorial"),
                     icon ? ReadIcon(*icon) : nullptr, {}, entry["file"].AsString(), levelFolder);
}

}  // namespace

Catalogue ReadCatalogue(const JsonValue& json, const std::string& levelFolder) {
    json.AllowOnly({"lastTutorialLevel", "loopStart", "levels"});
    Catalogue catalogue;
    for (const JsonValue& entry : json["levels"].Items()) {
        catalogue.chapters.m_LevelGroups.push_back({.m_SubLevels = {ReadEntry(entry, levelFolder)}});
    }
    const int count = catalogue.chapters.LevelGroupCount();
    if (count == 0) json["levels"].Refuse("there must be at least one level");
    // The file counts from 1 and the code from 0: a 2 becomes index 1, and a 0, for no tutorial
    // level, becomes -1.
    catalogue.chapters.m_FinalTutorialLevel = json["lastTutorialLevel"].AsInt(0, count) - 1;
    catalogue.loopStartIndex = json["loopStart"].AsInt(1, count) - 1;
    return catalogue;
}
