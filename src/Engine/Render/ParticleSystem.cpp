/*
 * Advance moves the particles in world space, emits new ones and drops the expired, while AddQuads
 * only reads them and lays each out as a turned quad. Play merely sets the clock and the burst;
 * the first particles appear in a later Advance. That runs from OnEnabled to OnDisabled.
 */
#include "Engine/Render/ParticleSystem.h"

#include "Engine/Render/SpriteQuad.h"
#include "Engine/Render/View.h"

void ParticleSystem::Play() {
    // A running loop carries on undisturbed, while a one-shot effect starts over and keeps the
    // particles already in the air.
    if (m_IsPlaying && m_Loops) return;
    m_IsPlaying = true;
    m_IsBurstDue = true;
    m_Time = -Pick(m_StartDelay);
    m_Owed = 0;
}

void ParticleSystem::AddQuads(QuadList& quads, Vec3 right, Vec3 up) const {
    if (m_Particles.empty()) return;
    static const Sprite& s_Plain = *Sprite::Load("white");
    const Sprite& sprite = m_Sprite ? *m_Sprite : s_Plain;
    // The longer side becomes 1, so a particle's size is the length of that side: a sprite of 64
    // by 32 gives 1 by 0.5.
    const Vec2 shape = sprite.size / std::max(sprite.size.x, sprite.size.y);

    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const Vec2 half = shape * (particle.size * m_SizeOverLife.Evaluate(life) / 2);
        const float angle = glm::radians(particle.angle + particle.spin * particle.age);
        const float cosine = std::cos(angle);
        const float sine = std::sin(angle);
        Color color = particle.color * m_Material.color;
        color.a *= m_AlphaOverLife.Evaluate(life);
        quads.Add(SpriteQuad(sprite, particle.position, (right * cosine + up * sine) * half.x,
                             (up * cosine - right * sine) * half.y, color));
    }
}

void ParticleSystem::Draw(View& view) {
    if (m_IsSeenByCameras) AddQuads(m_IsOnTop ? view.quadsOnTop : view.quads, view.right, view.up);
}

void ParticleSystem::OnEnabled() {
    Drawable::OnEnabled();
    StartAdvancing();
    if (m_PlaysWhenEnabled) Play();
}

void ParticleSystem::OnDisabled() {
    Drawable::OnDisabled();
    StopAdvancing();
    Stop();
    m_Particles.clear();
}

void ParticleSystem::Advance(float seconds) {
    // Without the lower bound, a strong drag or a long step would turn the velocity round. A drag
    // of 2 over 0.1 seconds keeps 0.8 of the speed.
    const float keptSpeed = std::max(0.0f, 1 - m_Drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - c_Up * (particle.gravity * seconds)) * keptSpeed;
        particle.position += particle.velocity * seconds;
    }
    // Emitting waits for this step, because an effect is often placed and tinted after it has been started.
    if (m_IsPlaying) EmitFor(seconds);
    // Coming after the emission, this also removes a new particle with no lifetime before AddQuads
    // could divide by it.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    // The part of a step that falls into the delay earns nothing: from -0.05, a step of 0.1 counts
    // only 0.05 seconds.
    const float from = std::max(m_Time, 0.0f);
    m_Time += seconds;
    if (m_Time < 0) return;

    if (std::exchange(m_IsBurstDue, false)) m_Owed += static_cast<float>(m_BurstCount);
    // At a rate of 10, a step of 0.25 seconds earns 2.5 particles: two start now and the half is
    // carried over. A one-shot effect stops earning at its duration, but a loop earns the whole
    // step, since its clock restarts from 0 below.
    m_Owed += m_Rate * ((m_Loops ? m_Time : std::min(m_Time, m_Duration)) - from);
    for (; m_Owed >= 1; --m_Owed) m_Particles.push_back(NewParticle());

    if (m_Time < m_Duration) return;
    // A loop begins its next round with a new burst but without the start delay, because the clock
    // returns to 0 and not to a negative time.
    m_IsPlaying = m_Loops;
    m_IsBurstDue = true;
    m_Time = 0;
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    // An even spread over the cone's cap is an even spread of heights.
    const float height = Dice().Range(std::cos(glm::radians(m_ConeAngle)), 1.0f);
    const float around = Dice().Range(0.0f, 2 * c_Pi);
    const float width = std::sqrt(std::max(0.0f, 1 - height * height));
    const Vec3 direction{width * std::cos(around), height, width * std::sin(around)};

    // The x scale stands for all three axes. It is applied once, at birth, so scaling the object
    // later leaves living particles as they are.
    const float scale = std::abs(Object().Scale().x);
    const bool spins = m_Spin.min != 0 || m_Spin.max != 0;
    const Color tint = m_Palette.empty() ? c_White : m_Palette[Dice().Range(0, static_cast<int>(m_Palette.size()))];
    return {.position = Object().ToWorld(Dice().InsideUnitSphere() * m_Radius),
            .velocity = Object().Rotation() * direction * (Pick(m_StartSpeed) * scale),
            .color = tint * m_StartColor,
            .size = Pick(m_StartSize) * scale,
            .gravity = m_Gravity * scale,
            .angle = spins ? Dice().Range(0.0f, 360.0f) : 0,
            .spin = Pick(m_Spin),
            .lifetime = Pick(m_Lifetime)};
}
