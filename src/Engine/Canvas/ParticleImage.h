// Draws the ParticleSystem of its object as a part of the interface, in canvas units.
#pragma once

#include "Engine/Canvas/Graphic.h"
#include "Engine/Render/ParticleSystem.h"

class ParticleImage : public Graphic {
public:
    void OnCreated() override;
    void Draw(CanvasPainter& painter) override;

private:
    Ref<ParticleSystem> m_Particles;
    QuadList m_Quads;
};
