#include "playtest/Play/StateHash.h"

#include <bit>

#include "Engine/Physics/RigidBody.h"
#include "Engine/Render/Camera.h"
#include "Game/Effects/SceneInstance.h"
#include "Game/Pelloran/EnemySystem/Arrow.h"
#include "Game/Pelloran/EnemySystem/Enemy.h"
#include "Game/Pelloran/GridItems/Character.h"
#include "Game/Pelloran/GridItems/GateAddition.h"
#include "Game/Pelloran/GridItems/GateMultiply.h"
#include "Game/Pelloran/GridItems/GateSubtraction.h"
#include "Game/Session/GameManager.h"
#include "Game/UI/Panels/HealthBarPanel.h"

using namespace Velmora::Core;

namespace {
// Each part is marked, so that a squad never hashes like a body that happens to stand where it stands.
enum Mark : uint32_t { c_Body = 1, c_Squad, c_Enemy, c_Game, c_Gate, c_Arrow, c_Camera };

// So that a +2 never hashes like a x2; the gem is the gate of no kind.
uint32_t KindOf(const GateItem& gate) {
    if (dynamic_cast<const GateAddition*>(&gate)) return 1;
    if (dynamic_cast<const GateMultiply*>(&gate)) return 2;
    if (dynamic_cast<const GateSubtraction*>(&gate)) return 3;
    return 0;
}

}  // namespace

void StateHash::Add() {
    for (const SceneObject* object : Scene::Current().Objects()) {
        if (!object->IsActive()) continue;
        if (const auto* body = object->Get<RigidBody>()) {
            AddWord(c_Body);
            AddVector(object->Position());
            AddRotation(object->Rotation());
            AddVector(body->Velocity());
        }
        if (const auto* squad = object->Get<Character>()) {
            AddWord(c_Squad);
            AddVector(object->Position());
            AddRotation(object->Rotation());
            AddWord(static_cast<uint32_t>(squad->m_Color));
            AddWord(static_cast<uint32_t>(squad->m_ModelParent->Children().size()));
        }
        if (const auto* enemy = object->Get<Enemy>()) {
            AddWord(c_Enemy);
            AddVector(object->Position());
            AddWord(static_cast<uint32_t>(enemy->GetHealth()));
        }
        // Its value and whether it is hidden are what the link's counter reads; its size, as it pops up or leaves,
        // is what the player sees of it.
        if (const auto* gate = object->Get<GateItem>()) {
            AddWord(c_Gate);
            AddWord(KindOf(*gate));
            AddWord(static_cast<uint32_t>(gate->GetValue()));
            AddWord(gate->IsHidden() ? 1 : 0);
            AddVector(object->Position());
            AddRotation(object->Rotation());
            AddVector(object->Scale());
        }
        if (object->Get<Arrow>()) {
            AddWord(c_Arrow);
            AddVector(object->Position());
            AddRotation(object->Rotation());
        }
    }
    if (const Ref<Camera> camera = Camera::Main()) {
        AddWord(c_Camera);
        AddVector(camera->Object().Position());
        AddRotation(camera->Object().Rotation());
        AddNumber(camera->m_FieldOfView);
    }
    const Ref<GameManager> game = SceneInstance<GameManager>();
    if (!game || !game->m_UIManager || !game->m_UIManager->m_HealthBarPanel) return;
    AddWord(c_Game);
    AddWord(static_cast<uint32_t>(game->GetGameData().Get<int>("softCurrency")));
    AddWord(static_cast<uint32_t>(game->Level()));
    AddWord(static_cast<uint32_t>(game->m_UIManager->GetHealth()));
}

std::string StateHash::Text() const { return fmt::format("{:016x}", m_Value); }

void StateHash::AddWord(uint32_t word) {
    constexpr uint64_t c_Prime = 0x100000001b3U;
    for (int shift = 0; shift < 32; shift += 8) m_Value = (m_Value ^ ((word >> shift) & 0xffU)) * c_Prime;
}

// Processors differ in the bits of the NaN that they make.
void StateHash::AddNumber(float value) { AddWord(std::isnan(value) ? UINT32_MAX : std::bit_cast<uint32_t>(value)); }

void StateHash::AddVector(Vec3 vector) {
    for (int i = 0; i < 3; ++i) AddNumber(vector[i]);
}

void StateHash::AddRotation(Quat rotation) {
    for (int i = 0; i < 4; ++i) AddNumber(rotation[i]);
}
