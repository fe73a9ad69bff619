/*
 * Gathers the effect, sound and vibration calls of the battle into plain functions that keep no
 * state of their own.
 */
#include "Game/Pelloran/Core/BattleFeedback.h"

#include "Engine/Scene/Random.h"
#include "Engine/Scene/Scene.h"
#include "Game/Core/AudioManager.h"
#include "Game/Core/HapticManager.h"
#include "Game/Core/Particles/CustomParticleController.h"
#include "Game/Core/Pooling/PoolScript.h"
#include "Game/Effects/RisingTextUIFX.h"

using namespace Velmora::Core;

namespace {

constexpr int c_CastleHitClips = 3;

}  // namespace

void BattleFeedback::Burst(SceneObject& effect, Vec3 position, Color tint) {
    effect.SetPosition(position);
    effect.Require<CustomParticleController>().Initialize(tint);
}

// Pooled effects are looked for below the pool's object, rising texts in the whole scene. Both are
// deactivated rather than destroyed, which leaves them for reuse.
void BattleFeedback::ClearEffects() {
    for (const auto& effect : PoolScript::Instance()->Object().GetAllInChildren<CustomParticleController>()) {
        effect->Object().SetActive(false);
    }
    for (const auto& text : Scene::FindAll<RisingTextUIFX>()) text->Object().SetActive(false);
}

void BattleFeedback::Sound(const std::string& clip) { AudioManager::PlayOneShot(clip); }

// The upper bound of Range is exclusive, hence the + 1: "CastleHit" with a count of 3 gives
// CastleHit1, CastleHit2 or CastleHit3.
std::string BattleFeedback::AnyClip(std::string_view stem, int count) {
    return fmt::format("{}{}", stem, Random::Range(1, count + 1));
}

std::string BattleFeedback::AnyCastleHitClip() { return AnyClip("CastleHit", c_CastleHitClips); }

void BattleFeedback::LightHaptic() { HapticManager::SetVibration(Haptics::LightImpact); }
