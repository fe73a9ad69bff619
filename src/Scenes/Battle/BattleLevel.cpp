/*
 * Turns a level's JSON into a BattleLevel, or refuses it at the first broken rule that it meets.
 * ReadBattleLevel goes through the sections in turn and hands each reader its own JSON value, so
 * that a refusal is raised on the entry at fault where there is one. Board cells and refill
 * entries go through the same ReadPiece and so share one spelling. The board is read before the
 * tutorial, whose cell names are checked against its size. Nothing is kept between calls.
 */
#include "Scenes/Battle/BattleLevel.h"

#include <sstream>

#include "Engine/Text/WholeNumber.h"

namespace {

using Kind = BoardPiece::Kind;

// ReadSpot names a column by a single letter, so a side could not grow past 26. The upper limit
// for a refill's maxGates is this number squared.
constexpr int c_LongestSide = 10;
constexpr int c_LargestGate = 20;
constexpr int c_MostHealth = 99;
constexpr int c_MostCastleHealth = 999;
constexpr size_t c_MostFootSoldiers = 10;
constexpr size_t c_LongestList = 32;
constexpr size_t c_LongestText = 200;

// The first hint waits for the camera; a later one for the move that came before it.
constexpr float c_FirstHintDelay = 0.6f;
constexpr float c_LaterHintDelay = 3.4f;
constexpr float c_LongestHintDelay = 60;

std::string ShortText(const JsonValue& json) {
    std::string text = json.AsString();
    if (text.size() > c_LongestText) json.Refuse(fmt::format("expected at most {} characters", c_LongestText));
    return text;
}

// A list that is too long is refused on the list itself, not on one of its entries.
std::vector<JsonValue> ShortList(const JsonValue& json, std::string_view key, size_t longest = c_LongestList) {
    auto items = json.ItemsOf(key);
    if (items.size() > longest) json[key].Refuse(fmt::format("expected at most {} entries", longest));
    return items;
}

// True for the first choice.
bool IsFirstOf(const JsonValue& json, std::string_view first, std::string_view second) {
    const std::string word = json.AsString();
    // A third word is refused here, so false can only mean the second choice.
    if (word != first && word != second) json.Refuse(fmt::format(R"(expected "{}" or "{}")", first, second));
    return word == first;
}

[[noreturn]] void RefuseUnknown(const JsonValue& place, std::string_view token) {
    place.Refuse(fmt::format("unknown token {:?}", token));
}

// Reads one token: an optional ?, one character that picks the table entry, then digits for a
// gate. "?x12" gives a hidden multiplier of 12. The table's number also marks an entry as a gate,
// since IsGate() tests for a value above 0; a gate entered there with 0 would be taken for a plain
// piece.
BoardPiece ReadPiece(const JsonValue& place, std::string_view token) {
    static constexpr std::pair<char, BoardPiece> c_Pieces[] = {
        {'r', {Kind::Squad, ItemColor::red}},
        {'g', {Kind::Squad, ItemColor::green}},
        {'b', {Kind::Squad, ItemColor::blue}},
        {'o', {Kind::Squad, ItemColor::orange}},
        {'C', {Kind::Commander}},
        {'#', {Kind::Boulder}},
        {'*', {Kind::Gem}},
        {'+', {Kind::AddGate, ItemColor::NA, 1}},
        {'x', {Kind::MultiplyGate, ItemColor::NA, 2}},
        {'-', {Kind::SubtractGate, ItemColor::NA, 1}},
    };
    const bool isHidden = token.starts_with('?');
    const std::string_view name = token.substr(isHidden ? 1 : 0);
    const auto* entry =
        std::ranges::find_if(c_Pieces, [name](const auto& pair) { return name.starts_with(pair.first); });
    // An empty token and a lone ? end here too, so the name has at least one character from here
    // on.
    if (entry == std::end(c_Pieces)) RefuseUnknown(place, token);

    BoardPiece piece = entry->second;
    const std::string_view digits = name.substr(1);
    // Only gates take a number: "r2" is unknown, not a squad of two.
    if (!piece.IsGate() && !digits.empty()) RefuseUnknown(place, token);
    if (isHidden && !piece.IsGate()) place.Refuse(fmt::format("{:?}: only a gate can be hidden", token));
    if (piece.IsGate()) {
        // Checked apart from the range so that the two mistakes read differently: "+a" is an
        // unknown token, while "x1" is told to use a number from 2 to 20.
        const bool isNumber =
            !digits.empty() && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
        if (!isNumber) RefuseUnknown(place, token);
        // The table holds each gate's lowest number.
        const auto value = WholeNumberIn(digits, piece.value, c_LargestGate);
        if (!value) {
            place.Refuse(fmt::format("{:?}: expected a number from {} to {} after the {}", token, piece.value,
                                     c_LargestGate, entry->first));
        }
        piece.value = *value;
    }
    piece.isHidden = isHidden;
    return piece;
}

std::vector<BoardPiece> ReadRow(const JsonValue& row) {
    std::vector<BoardPiece> pieces;
    // Tokens are split at any run of blanks, so the spaces that line up the columns in a level
    // file have no meaning.
    std::istringstream tokens(ShortText(row));
    for (std::string token; tokens >> token;) pieces.push_back(ReadPiece(row, token));
    // A blank row is refused as well. ReadBoard relies on this when it takes an empty list of
    // pieces to mean the first row.
    if (pieces.empty() || std::ssize(pieces) > c_LongestSide) {
        row.Refuse(fmt::format("expected 1 to {} cells", c_LongestSide));
    }
    return pieces;
}

// Boulders never move and the commander always has the way he came, so only his first move can be barred.
void CheckCommander(const JsonValue& place, const Grid<BoardPiece>& board) {
    const auto commanders = std::ranges::count(board, Kind::Commander, &BoardPiece::kind);
    if (commanders != 1) place.Refuse(fmt::format("expected one commander, found {}", commanders));

    // The grid is stored row by row: on a board 5 wide, index 7 is column 2 of row 1.
    const auto flat = std::ranges::find(board, Kind::Commander, &BoardPiece::kind) - board.begin();
    const Vec2i start(flat % board.Size().x, flat / board.Size().x);
    // The search covers the neighbours on all eight sides, cut off at the board's edge. From (2,
    // 0) on a board of 5 by 3 it runs from (1, 0) to (3, 1). Whatever is not a boulder counts as a
    // way out, gates and gems included. A board of one cell has none and is refused.
    const Vec2i first = glm::max(start - 1, 0);
    const Vec2i last = glm::min(start + 1, board.Size() - 1);
    for (Vec2i cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            if (cell != start && board[cell].kind != Kind::Boulder) return;
        }
    }
    place.Refuse("the commander is walled in");
}

Grid<BoardPiece> ReadBoard(const JsonValue& json) {
    const auto rows = json.Items();
    if (rows.empty() || std::ssize(rows) > c_LongestSide) {
        json.Refuse(fmt::format("expected 1 to {} rows", c_LongestSide));
    }

    std::vector<BoardPiece> pieces;
    size_t width = 0;
    for (const JsonValue& row : rows) {
        const auto cells = ReadRow(row);
        if (pieces.empty()) width = cells.size();
        if (cells.size() != width) row.Refuse(fmt::format("has {} cells, the first row {}", cells.size(), width));
        // The file begins with the far row, but row 0 of the grid is the near one, so each row
        // goes in ahead of those before it: A, B, C is stored as C, B, A. Appending would turn the
        // board upside down and put the tutorial's cells in the wrong rows.
        pieces.insert(pieces.begin(), cells.begin(), cells.end());
    }

    Grid<BoardPiece> board(Vec2i(width, rows.size()), std::move(pieces));
    CheckCommander(json, board);
    return board;
}

BattleLevel::Castle ReadCastle(const JsonValue& json) {
    json.AllowOnly({"health", "kind"});
    const auto kind = json.Find("kind");
    // A castle without a "kind" is a keep.
    return {json["health"].AsInt(1, c_MostCastleHealth), kind && !IsFirstOf(*kind, "keep", "citadel")};
}

BattleLevel::Refill ReadRefill(const JsonValue& json) {
    json.AllowOnly({"colors", "gates", "gateChance", "hiddenChance", "maxGates"});
    BattleLevel::Refill refill;
    for (const JsonValue& color : ShortList(json, "colors")) {
        const BoardPiece squad = ReadPiece(color, ShortText(color));
        // The whole text is one token here, so "r g" in a single entry is refused.
        if (squad.kind != Kind::Squad) color.Refuse("expected r, g, b or o");
        refill.colors.push_back(squad.color);
    }
    if (refill.colors.empty()) json["colors"].Refuse("expected at least one colour");

    for (const JsonValue& entry : ShortList(json, "gates")) {
        const BoardPiece gate = ReadPiece(entry, ShortText(entry));
        if (!gate.IsGate() || gate.isHidden) entry.Refuse("expected a gate that is not hidden");
        refill.gates.push_back(gate);
    }
    // Without gates the chances and maxGates keep their zeros, and the file's values for them are
    // not looked at.
    if (refill.gates.empty()) return refill;

    refill.gateChance = json["gateChance"].AsFloat(0, 1);
    refill.maxGates = json["maxGates"].AsInt(0, c_LongestSide * c_LongestSide);
    if (const auto chance = json.Find("hiddenChance")) refill.hiddenChance = chance->AsFloat(0, 1);
    return refill;
}

// Turns a cell's name into grid coordinates counted from 0: "c2" becomes (2, 1). Capital C is the
// commander and lower-case c a column, so the case of the letter matters.
BattleLevel::Spot ReadSpot(const JsonValue& json, Vec2i boardSize) {
    const std::string name = ShortText(json);
    if (name == "C") return {};

    const int column = name.empty() ? -1 : name.front() - 'a';
    const bool hasColumn = column >= 0 && column < boardSize.x;
    // The row is read only once the column is known to be on the board, which also keeps an empty
    // name away from substr(1).
    const auto row = hasColumn ? WholeNumberIn(std::string_view(name).substr(1), 1, boardSize.y) : std::nullopt;
    if (!row) {
        const auto lastColumn = static_cast<char>('a' + boardSize.x - 1);
        json.Refuse(fmt::format("expected C or a cell from a1 to {}{}", lastColumn, boardSize.y));
    }
    return Vec2i(column, *row - 1);
}

BattleLevel::Hint ReadHint(const JsonValue& json, Vec2i boardSize, bool isFirst) {
    json.AllowOnly({"text", "from", "to", "delay", "arrow", "focus1", "focus2"});
    BattleLevel::Hint hint;
    if (const auto text = json.Find("text")) hint.text = ShortText(*text);
    hint.from = ReadSpot(json["from"], boardSize);
    if (const auto to = json.Find("to")) {
        // An empty spot means the commander's cell, so hint.to alone cannot tell a drag to him
        // from a tap. This flag does.
        hint.isDrag = true;
        hint.to = ReadSpot(*to, boardSize);
    }
    hint.delay = isFirst ? c_FirstHintDelay : c_LaterHintDelay;
    if (const auto delay = json.Find("delay")) hint.delay = delay->AsFloat(0, c_LongestHintDelay);
    hint.showsArrow = json.Flag("arrow");
    hint.showsFocus1 = json.Flag("focus1");
    hint.showsFocus2 = json.Flag("focus2");
    return hint;
}

}  // namespace

BattleLevel ReadBattleLevel(const JsonValue& json) {
    json.AllowOnly({"board", "health", "castle", "footSoldiers", "archer", "refill", "tutorial"});
    BattleLevel level;
    level.board = ReadBoard(json["board"]);
    level.health = json["health"].AsInt(1, c_MostHealth);

    if (const auto castle = json.Find("castle")) level.castle = ReadCastle(*castle);
    for (const JsonValue& health : ShortList(json, "footSoldiers", c_MostFootSoldiers)) {
        level.footSoldiers.push_back(health.AsInt(1, c_MostHealth));
    }
    // Can be judged only after both the castle and the foot soldiers have been read.
    if (!level.castle && level.footSoldiers.empty())
        json.Refuse("there is no enemy: no castle and no foot soldier");

    level.isArcherOnWall = IsFirstOf(json["archer"], "wall", "tower");
    if (level.isArcherOnWall && !level.castle) json["archer"].Refuse("there is no castle wall to stand on");

    level.refill = ReadRefill(json["refill"]);
    for (const JsonValue& hint : ShortList(json, "tutorial")) {
        // The list is still empty when the first hint is read, which is what gives that hint the
        // shorter delay.
        level.tutorial.push_back(ReadHint(hint, level.board.Size(), level.tutorial.empty()));
    }
    return level;
}
