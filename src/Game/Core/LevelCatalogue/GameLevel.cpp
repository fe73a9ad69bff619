/*
 * Loads the entry's template by its path, makes a live copy of it and prepares that for play, and
 * later has the copy remove itself. The entry refers to its newest copy only.
 */
#include "Game/Core/LevelCatalogue/GameLevel.h"

#include "Engine/Assets/Assets.h"

namespace Velmora::Core {

GameLevel::GameLevel(int currencyReward, bool isBossLevel, bool isHardLevel, bool isTutorialLevel,
                     const Sprite* newElementIcon, TemplateOf<LevelObject> levelTemplate,
                     std::string levelTemplateName, std::string loadPath)
    : m_CurrencyReward(currencyReward),
      m_IsBossLevel(isBossLevel),
      m_IsHardLevel(isHardLevel),
      m_IsTutorialLevel(isTutorialLevel),
      m_NewElementIcon(newElementIcon),
      m_LevelTemplate(std::move(levelTemplate)),
      m_LevelTemplateName(std::move(levelTemplateName)),
      m_LoadPath(std::move(loadPath)) {}

void GameLevel::Load(bool isInstant, bool isHardLevel) {
    // If this throws, m_LevelInstance still refers to the earlier copy.
    const TemplateOf<LevelObject> source = Assets::LoadTemplate(m_LoadPath + m_LevelTemplateName);
    m_LevelInstance = source.Instantiate();
    if (!m_LevelTemplate) m_LevelTemplate = source;
    try {
        m_LevelInstance->Initialize(isHardLevel, isInstant);
    } catch (...) {
        // The level in play stays, and a half-dressed one is not left beside it.
        m_LevelInstance->UnloadLevel({}, isInstant);
        throw;
    }
}

void GameLevel::Unload(const Callback& onUnloaded, bool /*immediate*/) {
    if (m_LevelInstance) {
        // The callback may load this same entry and so replace m_LevelInstance. The old copy still
        // goes, because UnloadLevel removes its own object.
        m_LevelInstance->UnloadLevel(onUnloaded, false);
    } else if (onUnloaded) {
        // With nothing to remove, the callback still has to run, since the next level is loaded in
        // it.
        onUnloaded();
    }
}

}  // namespace Velmora::Core
