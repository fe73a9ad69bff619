/*
 * Picks a chapter for the level number, then has the previous level unloaded with a callback that
 * loads the new one. m_CurrentLevel is the entry that was chosen, while m_PreviousLevel moves on
 * only after a load has succeeded. Both point into the catalogue, as does m_LevelGroup, which
 * ReloadLevel uses to start the same chapter again.
 */
#include "Game/Core/Level/LevelManager.h"

#include <stdexcept>

#include "Engine/Scene/Random.h"

namespace Velmora::Core {
namespace {

constexpr int c_FewestLoopChapters = 3;
constexpr int c_MostDraws = 50;

bool HoldsAny(const Chapter& chapter, bool GameLevel::* flag) {
    return std::ranges::any_of(chapter.m_SubLevels, flag);
}

}  // namespace

void LevelManager::LoadLevel(int level, int subLevel, const Callback& onComplete, bool isInstant) {
    m_CurrentLevelNo = level;
    m_CurrentLevelGroupIndex = ChooseChapter(level);
    m_LevelGroup = &m_ChapteredLevelContainer[m_CurrentLevelGroupIndex];
    m_CurrentLevel = &(*m_LevelGroup)[subLevel];
    UnloadPreviousLevel(
        [&] {
            LoadCurrentLevel(isInstant);
            if (onComplete) onComplete();
        },
        isInstant);
}

int LevelManager::ChooseChapter(int level) {
    const int count = m_ChapteredLevelContainer.LevelGroupCount();
    if (count == 0) throw std::out_of_range("The catalogue holds no level");
    if (level < count) return level;
    // Without the random loop, or with fewer than 3 chapters to draw from, the catalogue repeats
    // in order: of 10 chapters, level 23 plays chapter 3.
    if (!m_LoopLevelsRandomly || count - m_LoopStartIndex < c_FewestLoopChapters) return level % count;
    if (m_CurrentLoopLevel.chapter == -1 || m_CurrentLoopLevel.level != level) {
        m_CurrentLoopLevel = {level, DrawLoopChapter()};
    }
    return m_CurrentLoopLevel.chapter;
}

int LevelManager::DrawLoopChapter() const {
    for (int draw = 1;; ++draw) {
        const int chapter = Random::Range(m_LoopStartIndex, m_ChapteredLevelContainer.LevelGroupCount());
        // The 50th draw is taken even if it holds a tutorial, so the loop ends when every chapter
        // in range has one.
        if (draw == c_MostDraws || !HoldsAny(GetGameLevels().at(chapter), &GameLevel::m_IsTutorialLevel))
            return chapter;
    }
}

void LevelManager::LoadCurrentLevel(bool isInstant) {
    // One hard entry makes every level of its chapter load as hard.
    m_CurrentLevel->Load(isInstant, HoldsAny(*m_LevelGroup, &GameLevel::m_IsHardLevel));
    m_PreviousLevel = m_CurrentLevel;
}

void LevelManager::UnloadPreviousLevel(const Callback& onUnloaded, bool isInstant) {
    if (m_PreviousLevel) {
        m_PreviousLevel->Unload(onUnloaded, isInstant);
    } else if (onUnloaded) {
        onUnloaded();
    }
}

void LevelManager::UnloadLevel() {
    if (m_PreviousLevel) std::exchange(m_PreviousLevel, nullptr)->Unload({}, true);
    if (m_CurrentLevel) std::exchange(m_CurrentLevel, nullptr)->Unload({}, true);
}

void LevelManager::ReloadLevel() {
    if (!m_LevelGroup) throw std::logic_error("No level has been loaded that could be reloaded");
    UnloadLevel();
    // Starts at the chapter's first entry, whichever sub-level was played.
    m_CurrentLevel = &(*m_LevelGroup)[0];
    LoadCurrentLevel(true);
}

Ref<const LevelObject> LevelManager::GetCurrentLevelObject() const {
    if (!m_CurrentLevel) return {};
    if (const auto live = m_CurrentLevel->LevelInstance()) return live;
    if (!m_CurrentLevel->m_LevelTemplate) return {};
    return m_CurrentLevel->m_LevelTemplate.Prototype();
}

std::span<const TutorialData> LevelManager::GetTutorialData() const {
    // Compares the requested number, not the chapter: with a final tutorial level of 2 and 10
    // chapters, level 11 may play chapter 1 but shows no steps.
    if (m_CurrentLevelNo > m_ChapteredLevelContainer.m_FinalTutorialLevel) return {};
    const auto level = GetCurrentLevelObject();
    if (!level) return {};
    return level->GetTutorialData();
}

}  // namespace Velmora::Core
