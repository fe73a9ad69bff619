/*
 * Builds a battle level under one root: scenery and siege first, then the board, the link drawn on
 * it, and last the level object with its camera and tutorial. The work lies in a function that the
 * template holds. One Framing, made from the board's size, places both the world and the camera,
 * so they agree on where things are seen. The board has to exist before the link and the tutorial,
 * since both hang objects on it.
 */
#include "Scenes/Battle/LevelTemplate.h"

#include <charconv>

#include "Game/Core/Level/LevelObject.h"
#include "Game/Pelloran/Core/ChainManager.h"
#include "Game/Pelloran/Core/LinkManager.h"
#include "Scenes/Battle/ArchedLine.h"
#include "Scenes/Battle/CommanderMarker.h"
#include "Scenes/Battle/Scenery.h"
#include "Scenes/Battle/Siege.h"
#include "Scenes/Interface/TutorialOverlay.h"
#include "Scenes/Palette.h"
#include "Scenes/Props.h"

using namespace Velmora::Core;

namespace {

constexpr float c_RunSpeed = 10.5f;

GridManager& BuildBoard(SceneObject& root, const BattleLevel& level, const BattleTemplates& templates) {
    // The board measures from the middle of its size, which is half a cell off the middle of its cells.
    SceneObject& object = root.AddChild("Board");
    object.SetLocalPosition({0.5f, 0, 0.5f});

    auto& board = object.Add<GridManager>();
    board.m_Size = level.board.Size();
    board.m_CellsParent = board.m_ItemsParent = object.AddChild("Cells");
    // Puts the origin of the cells' parent on cell (0, 0), so that a cell's indices can serve as
    // its local x and z there. HintMarker counts on this.
    board.m_CellsParent->SetLocalPosition(board.GetPosition({0, 0}));
    board.m_GridCellTemplate = templates.cell;
    board.m_PlayerTemplate = templates.commander;
    board.m_ColorChangeTemplate = templates.gem;

    board.m_Items = Grid<TemplateOf<GridItem>>(board.m_Size);
    // Items and hidden cells share one flat index: if the third piece is hidden, 2 goes into
    // m_Hidden and its template into m_Items[2]. The push must therefore come before i moves on.
    for (int i = 0; const BoardPiece& piece : level.board) {
        if (piece.isHidden) board.m_Hidden.push_back(i);
        board.m_Items[i++] = templates.For(piece);
    }

    for (const ItemColor color : level.refill.colors)
        board.m_CharacterTemplates.push_back(templates.squads.at(color));
    for (const BoardPiece& gate : level.refill.gates)
        board.m_GateTemplates.emplace_back(Template(templates.For(gate)));
    board.m_GateSpawnProbability = level.refill.gateChance;
    board.m_HiddenGateProbability = level.refill.hiddenChance;
    board.m_MaxGateCount = level.refill.maxGates;
    return board;
}

void BuildLink(GridManager& board, const BattleTemplates& templates, Ref<PulsingTextUIFX> counter) {
    auto& line = board.Object().AddChild("LinkLine").Add<ArchedLine>();
    line.Object().SetLocalRotation(Euler(90, 0, 0));
    line.m_Width = 0.19f;
    line.m_EdgeWidth = 0.045f;
    line.m_EdgeColor = Palette::c_Ink;
    line.m_RiseAtPoints = 0.42f;
    line.m_RiseBetween = 1.3f;

    auto& link = board.Object().Add<LinkManager>();
    link.m_LineRenderer = line;
    link.m_LinkColorsSO = templates.colors;
    link.m_DefaultMaterial = {c_White, Shading::Unlit};
    link.m_RainbowMaterial = {c_White, Shading::Rainbow};
    link.m_PulsingText = counter;

    auto& chain = board.Object().Add<ChainManager>();
    chain.m_Speed = c_RunSpeed;
    chain.m_GridManager = board;
}

// With no spot given, the marker follows the commander instead of standing on a fixed cell.
SceneObject& HintMarker(GridManager& board, BattleLevel::Spot spot) {
    SceneObject& marker = board.m_CellsParent->AddChild("HintMarker");
    if (spot) {
        marker.SetLocalPosition({spot->x, 0, spot->y});
    } else {
        marker.Add<CommanderMarker>().m_Board = board;
    }
    return marker;
}

// The second marker is made just for a drag; otherwise m_DragObject is null.
TutorialData TutorialStep(GridManager& board, const BattleLevel& level, const BattleLevel::Hint& hint) {
    return {
        .m_Message = hint.text,
        .m_MessageFloor = CaptionFloor(!level.footSoldiers.empty()),
        .m_TargetObject = HintMarker(board, hint.from),
        .isDrag = hint.isDrag,
        .m_DragObject = hint.isDrag ? &HintMarker(board, hint.to) : nullptr,
        .m_Delay = hint.delay,
        .isArrow = hint.showsArrow,
        .isFocus1 = hint.showsFocus1,
        .isFocus2 = hint.showsFocus2,
    };
}

// The number that the file's name begins with, or 0.
uint64_t NumberOf(std::string_view path) {
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole path
    // counts as the name.
    const std::string_view name = path.substr(path.find_last_of('/') + 1);
    uint64_t number = 0;
    // Reads digits up to the first other character, so "12_ford" gives 12. If no digit leads, or
    // the number is too large, from_chars leaves the 0 in place.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return number;
}

}  // namespace

Template LevelTemplate(const std::string& name, const BattleLevel& level, const BattleTemplates& templates,
                       Ref<PulsingTextUIFX> counter) {
    // Captures by value, so the level and the templates are copied, and the function does not
    // depend on the caller's objects staying alive.
    return {name, [=](SceneObject& root) {
                const Framing framing(level.board.Size());
                const Dusk dusk(root);
                BuildScenery(root, framing, dusk, NumberOf(name));
                BuildSiege(root, level, framing, dusk, templates.blast);
                GridManager& board = BuildBoard(root, level, templates);
                BuildLink(board, templates, counter);

                auto& object = root.Add<LevelObject>();
                object.m_MoveCountTarget = level.health;
                object.m_HardLevelModule = dusk.Module();
                object.m_LevelCameraTransform =
                    AddCameraPose(root, framing.CameraPosition(), Framing::CameraRotation());
                object.m_CameraFOV = Framing::c_FieldOfView;
                for (const auto& hint : level.tutorial)
                    object.m_TutorialData.push_back(TutorialStep(board, level, hint));
            }};
}
