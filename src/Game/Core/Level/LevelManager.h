// Turns a level number into a chapter of the catalogue, looping past its end, and replaces the live level.
#pragma once

#include <span>
#include <vector>

#include "Game/Core/LevelCatalogue/ChapteredLevelContainer.h"
#include "Game/Core/Manager.h"

namespace Velmora::Core {

class LevelManager : public Manager<LevelManager> {
public:
    // Calls back before it returns. When the level cannot be loaded it throws, and the old one stays.
    void LoadLevel(int level, int subLevel, const Callback& onComplete, bool isInstant);
    void UnloadPreviousLevel(const Callback& onUnloaded, bool isInstant);
    void UnloadLevel();
    void ReloadLevel();

    // Null before the first load.
    const GameLevel* GetCurrentGameLevel() const { return m_CurrentLevel; }
    // The live level, or else its template's prototype. Empty before the first load.
    Ref<const LevelObject> GetCurrentLevelObject() const;

    bool IsBossLevel() const { return m_CurrentLevel && m_CurrentLevel->m_IsBossLevel; }
    int GetLevelMoveCount() const { return GetCurrentLevelObject()->GetLevelMoveCountTarget(); }
    Ref<SceneObject> GetCameraTransform() const { return GetCurrentLevelObject()->GetLevelCameraTransform(); }
    float GetLevelCameraFOV() const { return GetCurrentLevelObject()->GetLevelCameraFOV(); }
    // Empty past the last tutorial level. Good until the level is destroyed.
    std::span<const TutorialData> GetTutorialData() const;

    int GetSubLevelCount() const { return m_LevelGroup ? m_LevelGroup->SublevelsCount() : 0; }
    int GetMaxSubLevelCount() const {
        return m_ChapteredLevelContainer.GetMaxSubLevelCount(m_CurrentLevelGroupIndex);
    }
    std::vector<GameLevel> GetFlattenGameLevels() const {
        return m_ChapteredLevelContainer.GetFlattenGameSubLevels();
    }
    const std::vector<Chapter>& GetGameLevels() const { return m_ChapteredLevelContainer.m_LevelGroups; }

    Event<> OnLevelLoad;

    // Must not change once a level has been loaded.
    ChapteredLevelContainer m_ChapteredLevelContainer;
    // The first chapter that the random loop may pick.
    int m_LoopStartIndex = 0;
    bool m_LoopLevelsRandomly = true;
    bool m_RotateLoopLevels = true;

private:
    struct LoopPick {
        int level = 0;
        int chapter = -1;
    };

    int ChooseChapter(int level);
    int DrawLoopChapter() const;
    void LoadCurrentLevel(bool isInstant);

    int m_CurrentLevelNo = 0;
    [[maybe_unused]] int m_CurrentLevelIndex = 0;
    GameLevel* m_CurrentLevel = nullptr;
    // The entry whose level is live, which the next load removes.
    GameLevel* m_PreviousLevel = nullptr;
    Chapter* m_LevelGroup = nullptr;
    int m_CurrentLevelGroupIndex = 0;
    // Remembered, so that a retry plays the same chapter.
    LoopPick m_CurrentLoopLevel;
    [[maybe_unused]] int m_CurrentRotationCount = 0;
};

}  // namespace Velmora::Core
