/*
 * Starts a battle run to get at the campaign's list of levels, then reads the file of each to sum
 * up its board and castle; FirstLevel searches such facts with the caller's test.
 */
#include "playtest/Shots/LevelSurvey.h"

#include "Scenes/Battle/BattleLevel.h"

std::vector<LevelFacts> SurveyBattle(const Album& album) {
    HeadlessRun run(album.Setup(SceneKind::Battle, 1));
    std::vector<LevelFacts> levels;
    for (const auto& entry : HeadlessRun::Game().m_LevelManager->GetFlattenGameLevels()) {
        const BattleLevel level = ReadBattleLevel(JsonValue::Load(entry.m_LoadPath + entry.m_LevelTemplateName));
        // The size before this entry goes in, plus 1, so the first level gets 1.
        levels.push_back({.number = static_cast<int>(levels.size()) + 1,
                          .hasHints = !level.tutorial.empty(),
                          .isHard = entry.m_IsHardLevel,
                          .isBoss = entry.m_IsBossLevel,
                          .hasCastle = level.castle.has_value(),
                          .cells = static_cast<int>(std::ranges::distance(level.board)),
                          .gates = static_cast<int>(std::ranges::count_if(level.board, &BoardPiece::IsGate))});
    }
    return levels;
}

int FirstLevel(const std::vector<LevelFacts>& levels, const std::function<bool(const LevelFacts&)>& isOfKind) {
    // Searches in the order given; in a list from SurveyBattle, the match is the one with the
    // lowest number.
    const auto level = std::ranges::find_if(levels, isOfKind);
    if (level == levels.end()) throw std::runtime_error("The campaign has no level of the kind to be shown");
    return level->number;
}
