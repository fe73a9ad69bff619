// The pooled effects and the sounds with which the parts of the battle answer what happens to them.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Color.h"
#include "Engine/Scene/SceneObject.h"

namespace BattleFeedback {

inline constexpr const char* c_SplashName = "SplashParticle";

// Plays an effect that has just been taken from the pool.
void Burst(SceneObject& effect, Vec3 position, Color tint);
// Wipes the splashes, bursts and rising texts that are still showing.
void ClearEffects();

void Sound(const std::string& clip);
// The name of one of the clips `stem`1 to `stem``count`, at random.
std::string AnyClip(std::string_view stem, int count);
std::string AnyCastleHitClip();

void LightHaptic();

}  // namespace BattleFeedback
