// Plays all particle systems that were active on and below its object when it was created.
#pragma once

#include <vector>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"

namespace Velmora::Core {

class ConfettiController : public Component {
public:
    void OnCreated() override { Initialize(); }

    void PlayConfetti() {
        for (const auto& system : particleSystems) system->Play();
    }

private:
    void Initialize() { particleSystems = Object().GetAllInChildren<ParticleSystem>(); }

    std::vector<Ref<ParticleSystem>> particleSystems;
};

}  // namespace Velmora::Core
