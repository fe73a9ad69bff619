// Throws small pictures from its object. Deactivating the object wipes them.
#pragma once

#include <vector>

#include "Engine/Assets/Sprite.h"
#include "Engine/Motion/Curve.h"
#include "Engine/Render/Animated.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/QuadList.h"

// Each use draws a value between the two.
struct Span {
    float min = 0;
    float max = 0;
};

class ParticleSystem : public Drawable, private Animated {
public:
    void Play();
    // Emits no more; the particles in the air live on.
    void Stop() { m_IsPlaying = false; }
    // From Play until Stop or the end of its duration.
    bool IsPlaying() const { return m_IsPlaying; }
    size_t ParticleCount() const { return m_Particles.size(); }

    // Adds the live particles, spread along `right` and `up`, in world space.
    void AddQuads(QuadList& quads, Vec3 right, Vec3 up) const;
    void Draw(View& view) override;

    void OnEnabled() override;
    void OnDisabled() override;

    const Sprite* m_Sprite = nullptr;
    Material m_Material{c_White, Shading::Unlit};
    Color m_StartColor = c_White;
    // When not empty, each particle takes one of these, multiplied by the start colour.
    std::vector<Color> m_Palette;

    bool m_PlaysWhenEnabled = false;
    bool m_Loops = false;
    Span m_StartDelay;
    float m_Duration = 1;
    // At the start, and per second from then on.
    int m_BurstCount = 0;
    float m_Rate = 0;

    // Lengths are in the object's own units. Particles start within m_Radius and leave within m_ConeAngle degrees
    // of the object's +y (180 is every direction).
    float m_Radius = 0;
    float m_ConeAngle = 180;
    Span m_StartSpeed{1, 1};
    Span m_StartSize{0.2f, 0.2f};
    Span m_Lifetime{1, 1};
    // Degrees per second; with any spin a particle also starts at a random angle.
    Span m_Spin;
    // Positive pulls down.
    float m_Gravity = 0;
    // The share of its speed that a particle loses per second.
    float m_Drag = 0;
    Curve m_SizeOverLife = Curve::Constant(1);
    Curve m_AlphaOverLife = Curve::Constant(1);

    bool m_IsOnTop = false;
    // Off for a system that a canvas draws.
    bool m_IsSeenByCameras = true;

private:
    // In world space.
    struct Particle {
        Vec3 position{0};
        Vec3 velocity{0};
        Color color;
        float size = 0;
        float gravity = 0;
        float angle = 0;
        float spin = 0;
        float lifetime = 0;
        float age = 0;
    };

    static float Pick(Span span) { return Dice().Range(span.min, span.max); }

    void Advance(float seconds) override;
    void EmitFor(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> m_Particles;
    // Into the duration; negative during the start delay.
    float m_Time = 0;
    // The part of a particle that the rate has earned so far.
    float m_Owed = 0;
    bool m_IsPlaying = false;
    bool m_IsBurstDue = false;
};
