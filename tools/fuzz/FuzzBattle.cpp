/*
 * Holds each battle level that the reader accepts to exactly one commander, some refill colour,
 * and a castle or foot soldiers.
 */
#include "Fuzz.h"
#include "Scenes/Battle/BattleLevel.h"

void Try(std::string_view input) {
    TryContent(input, [](const JsonValue& json) {
        const BattleLevel level = ReadBattleLevel(json);
        Require(std::ranges::count(level.board, BoardPiece::Kind::Commander, &BoardPiece::kind) == 1 &&
                    !level.refill.colors.empty() && (level.castle || !level.footSoldiers.empty()),
                "a level that is taken can be played");
    });
}
