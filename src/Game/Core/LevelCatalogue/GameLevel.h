// One entry of the catalogue: which level template to load, and what playing it means.
#pragma once

#include <string>

#include "Engine/Assets/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Game/Core/Level/LevelObject.h"

namespace Velmora::Core {

class GameLevel {
public:
    GameLevel() = default;
    GameLevel(int currencyReward, bool isBossLevel, bool isHardLevel, bool isTutorialLevel,
              const Sprite* newElementIcon, TemplateOf<LevelObject> levelTemplate, std::string levelTemplateName,
              std::string loadPath);

    // Throws when the template cannot be loaded.
    void Load(bool isInstant, bool isHardLevel);
    void Unload(const Callback& onUnloaded, bool immediate);

    // The live copy; empty when there is none.
    Ref<LevelObject> LevelInstance() const { return m_LevelInstance; }

    // Labels for whoever edits the catalogue.
    std::string name;
    int index = 0;

    int m_CurrencyReward = 0;
    bool m_IsBossLevel = false;
    bool m_IsHardLevel = false;
    // Keeps its chapter out of the random loop.
    bool m_IsTutorialLevel = false;
    // For the level map; may be null.
    const Sprite* m_NewElementIcon = nullptr;
    // Read in place of the live copy. When it is left empty, the first load fills it in.
    TemplateOf<LevelObject> m_LevelTemplate;
    // The resource path is m_LoadPath + m_LevelTemplateName.
    std::string m_LevelTemplateName;
    std::string m_LoadPath;

private:
    Ref<LevelObject> m_LevelInstance;
};

}  // namespace Velmora::Core
