#include "Scenes/Battle/BattleTemplates.h"

#include "Game/Pelloran/Core/BattleFeedback.h"
#include "Game/Pelloran/EnemySystem/Arrow.h"
#include "Game/Pelloran/GridItems/GateAddition.h"
#include "Game/Pelloran/GridItems/GateMultiply.h"
#include "Game/Pelloran/GridItems/GateSubtraction.h"
#include "Game/Pelloran/GridItems/Obstacle.h"
#include "Scenes/Battle/BattleParticles.h"
#include "Scenes/Battle/CheckeredCell.h"
#include "Scenes/Battle/DuckingGate.h"
#include "Scenes/Battle/SpentGate.h"
#include "Scenes/Battle/Stage.h"
#include "Scenes/Battle/TurnedByPlace.h"
#include "Scenes/Palette.h"

using namespace Stage;

namespace {

// Small enough that a diagonal drag passes well clear of the two cells beside it.
constexpr float c_TouchRadius = 0.38f;
constexpr float c_TouchHeight = 0.15f;
// The commander is a target only before a link starts, so he can be a generous one.
constexpr float c_CommanderTouchRadius = 0.62f;
constexpr float c_CommanderTouchHeight = 0.4f;

constexpr float c_LineRadius = 0.32f;
constexpr float c_SlideSecondsPerCell = 0.08f;
// Leaves air between neighbours, and enough of each tile showing for its glow to be seen.
constexpr float c_SquadScale = 0.83f;
constexpr float c_CommanderScale = 0.88f;
// He is a head taller than the squads, so he stands at the near side of his cell: his crown would otherwise cover
// the foot of a gate in the cell behind him, or the tip of a gem there.
constexpr Vec3 c_CommanderStep{0, 0, -0.22f};
constexpr Vec2 c_FigureShadow{0.9f, 0.75f};
// The gem hovers at the near side of its cell; there, and at full size, its tip rested on the crest of a gate in
// the cell in front.
constexpr Vec3 c_GemStep{0, 0, 0.1f};
constexpr float c_GemScale = 0.82f;
constexpr Color c_GlowingTile = Color::Hex(0xFFE467);

constexpr float c_SoldierScale = 1.1f;
constexpr float c_SoldierRadius = 0.18f;
constexpr float c_BlastPaleness = 0.7f;
// The link must stand out from the squads that it runs over.
constexpr float c_LinkPaleness = 0.35f;
// A paler orange would be lost on the glowing tiles, so this one is deeper instead.
constexpr Color c_OrangeLink = Color::Hex(0xFF7D0A);
// The soldiers that a multiplier adds to a squad stand a little shorter than its leader.
constexpr float c_RecruitScale = 1.25f;

// A gate swells while it is linked, and must not cover its neighbours then.
constexpr float c_GateScale = 0.92f;
// Clears the arch, the link and the helmet in front of it.
constexpr float c_GateLabelLift = 0.6f;

constexpr int c_SoldiersPerColor = 24;
constexpr int c_Blasts = 24;
constexpr int c_Splashes = 12;

std::shared_ptr<const LinkColorsSO> LinkColors() {
    const auto pale = [](Color color) { return Lerp(color, c_White, c_LinkPaleness); };
    auto colors = std::make_shared<LinkColorsSO>();
    colors->m_LinkColorData = {
        {"red", ItemColor::red, pale(Palette::c_RedSquad)},
        {"green", ItemColor::green, pale(Palette::c_GreenSquad)},
        {"blue", ItemColor::blue, pale(Palette::c_BlueSquad)},
        {"orange", ItemColor::orange, c_OrangeLink},
    };
    return colors;
}

SphereCollider& AddTouchTarget(SceneObject& object, float radius = c_TouchRadius, float height = c_TouchHeight) {
    object.SetLayer(c_TouchLayer);
    auto& collider = object.Add<SphereCollider>(radius);
    collider.m_Center = c_Up * height;
    collider.m_IsTouchTarget = true;
    return collider;
}

Outline& AddOutline(SceneObject& object) {
    auto& outline = object.Add<Outline>();
    outline.SetEnabled(false);
    return outline;
}

Template CellTemplate() {
    return {"Cell", [](SceneObject& object) {
                auto& cell = object.Add<GridCell>();
                cell.m_Renderer = AddModel(object, "tile");
                cell.m_DefaultMaterial = {Palette::c_Tile};
                cell.m_GlowMaterial = {c_GlowingTile, Shading::Unlit};
                cell.m_Renderer->SetMaterial(cell.m_DefaultMaterial);
                cell.m_ItemParent = object.AddChild("Items");
                cell.m_Collider = AddTouchTarget(object);
                object.Add<CheckeredCell>().m_OddMaterial = {Palette::c_DarkTile};
            }};
}

Template SoldierTemplate(const std::string& model, Color color, const Template& blast) {
    return {model, [=](SceneObject& object) {
                object.SetLayer(c_SoldierLayer);
                auto& soldier = object.Add<AttackSoldier>();
                soldier.m_Animator = AddModel(object, model, c_Zero, c_SoldierScale).Object().Get<Animator>();
                AddShadow(object, Vec2(0.5f), c_GrassHeight);

                soldier.m_Collider = object.Add<SphereCollider>(c_SoldierRadius);
                soldier.m_Collider->m_Center = c_Up * c_SoldierRadius;
                soldier.m_Rigidbody = object.Add<RigidBody>();
                soldier.m_Rigidbody->m_FreezesRotation = true;
                soldier.m_Rigidbody->SetKinematic(true);

                soldier.m_MoveSpeed = 2.6f;
                soldier.m_JumpDuration = 0.7f;
                soldier.m_JumpHeight = 2.2f;
                soldier.m_BlastParticle = blast;
                soldier.m_Color = Lerp(color, c_White, c_BlastPaleness);
            }};
}

Template RecruitTemplate(const std::string& model) {
    return {"Recruit", [model](SceneObject& object) {
                AddModel(object, model, c_Zero, c_RecruitScale).Object().Require<Animator>().m_DefaultState = "Run";
                AddShadow(object, Vec2(0.55f));
            }};
}

void AddFigure(Character& character, const std::string& model, float scale) {
    character.m_ModelParent = character.Object().AddChild("Models");
    SceneObject& figure = AddModel(*character.m_ModelParent, model, c_Zero, scale).Object();
    AddShadow(figure, c_FigureShadow);
    character.m_Animator = figure.Get<Animator>();
    character.m_Outline = AddOutline(*character.m_ModelParent);
    character.m_Radius = c_LineRadius;
    character.m_MoveDuration = c_SlideSecondsPerCell;
}

Template SquadTemplate(const LinkColorsSO::LinkColorData& color, const Template& soldier,
                       const std::shared_ptr<const LinkColorsSO>& colors) {
    return {"Squad", [=, recruit = RecruitTemplate(soldier.Name())](SceneObject& object) {
                auto& squad = object.Add<Character>();
                AddFigure(squad, "squad_" + color.name, c_SquadScale);
                squad.m_Collider = AddTouchTarget(object);
                squad.m_Color = color.m_ItemColor;
                squad.m_LinkColorsSO = colors;
                squad.m_ModelTemplate = recruit;
                squad.m_AttackSoldierTemplate = soldier;
            }};
}

Template CommanderTemplate() {
    return {"Commander", [](SceneObject& object) {
                auto& commander = object.Add<CharacterPlayer>();
                AddFigure(commander, "commander", c_CommanderScale);
                commander.m_Animator->Object().SetLocalPosition(c_CommanderStep);
                commander.m_Collider = AddTouchTarget(object, c_CommanderTouchRadius, c_CommanderTouchHeight);
            }};
}

// Returns the label, whose parent is the face.
WorldLabel& AddGateFace(SceneObject& gate, const std::string& model, const std::string& text) {
    SceneObject& face = gate.AddChild("Face");
    const ModelRenderer& arch = AddModel(face, model, c_Zero, c_GateScale);
    AddShadow(arch.Object(), {1, 0.7f});
    const float fontSize = text.size() > 2 ? 0.41f : 0.54f;
    WorldLabel& label = AddLabel(face, text, arch.GetModel()->NodePosition("Label") * c_GateScale, fontSize);
    label.m_Lift = c_GateLabelLift;
    return label;
}

template <class Gate>
Template GateTemplate(const std::string& model, char sign, int Gate::* number, int value) {
    return {"Gate", [=](SceneObject& object) {
                auto& gate = object.Add<Gate>();
                gate.*number = value;
                SceneObject& faces = object.AddChild("Faces").Add<DuckingGate>().Object();
                gate.m_Text = AddGateFace(faces, model, fmt::format("{}{}", sign, value));
                gate.m_Face = gate.m_Text->Object().Parent();
                gate.m_Hidden = AddGateFace(faces, "gate_hidden", "?").Object().Parent();
                gate.m_Hidden->SetActive(false);
                if constexpr (std::is_same_v<Gate, GateSubtraction>) object.Add<SpentGate>().m_Gate = gate;
            }};
}

Template GemTemplate() {
    return {"Gem", [](SceneObject& object) {
                auto& gem = object.Add<GateColorChange>();
                // The face pops in to its full size, so the jewel is made smaller below it.
                gem.m_Face = object.AddChild("Face");
                AddShadow(AddModel(*gem.m_Face, "gem", c_GemStep, c_GemScale).Object(), Vec2(0.65f));
                gem.m_Hidden = object.AddChild("Hidden");
                gem.m_Outline = AddOutline(*gem.m_Face);
            }};
}

Template BoulderTemplate() {
    return {"Boulder", [](SceneObject& object) {
                object.Add<Obstacle>();
                AddModel(object, "boulder").Object().Add<TurnedByPlace>();
                AddShadow(object, Vec2(1.1f));
            }};
}

Template ArrowTemplate() {
    return {Arrow::c_PoolName, [](SceneObject& object) {
                AddModel(object, "arrow", c_Zero, 1.2f);
                auto& trail = object.Add<TrailRenderer>();
                trail.m_Color = c_White.WithAlpha(0.85f);
                trail.m_Seconds = 0.2f;
                trail.SetEnabled(false);
                object.Add<Arrow>().m_Trail = trail;
            }};
}

}  // namespace

BattleTemplates::BattleTemplates(PoolScript& pool)
    : colors(LinkColors()),
      commander(CommanderTemplate()),
      gem(GemTemplate()),
      boulder(BoulderTemplate()),
      cell(CellTemplate()),
      blast(BlastTemplate()) {
    const auto lend = [&pool](const Template& source, int count) {
        pool.SpawnDetailsList.push_back({source, count, pool.Object()});
    };
    lend(blast, c_Blasts);
    lend(SplashTemplate(), c_Splashes);
    lend(ArrowTemplate(), 1);

    for (const auto& color : colors->m_LinkColorData) {
        const Template soldier = SoldierTemplate("soldier_" + color.name, color.m_LinkColor, blast);
        lend(soldier, c_SoldiersPerColor);
        squads[color.m_ItemColor] = SquadTemplate(color, soldier, colors);
    }
}

TemplateOf<GridItem> BattleTemplates::For(const BoardPiece& piece) const {
    using enum BoardPiece::Kind;
    switch (piece.kind) {
        case Squad: return Template(squads.at(piece.color));
        case Commander: return Template(commander);
        case Gem: return Template(gem);
        case AddGate: return GateTemplate("gate_add", '+', &GateAddition::m_Addition, piece.value);
        case MultiplyGate: return GateTemplate("gate_multiply", 'x', &GateMultiply::m_Multiplier, piece.value);
        case SubtractGate: return GateTemplate("gate_subtract", '-', &GateSubtraction::m_Subtraction, piece.value);
        case Boulder: break;
    }
    return boulder;
}
