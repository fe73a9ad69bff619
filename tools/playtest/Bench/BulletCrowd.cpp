/*
 * Sets equal spheres on a floor and, before each step of Bullet, turns every velocity towards the
 * goal.
 */
#include "playtest/Bench/BulletCrowd.h"

#include "Engine/Physics/Simulation/BulletMath.h"
#include "Engine/Scene/Time.h"

namespace {
constexpr Vec3 c_FloorHalfSize{40, 1, 40};
}

BulletCrowd::BulletCrowd(std::span<const Vec3> places, float radius, Vec3 goal, float speed)
    : m_Sphere(radius),
      m_FloorShape(ToBullet(c_FloorHalfSize)),
      m_Goal(ToBullet(goal + c_Up * radius)),
      m_Speed(speed) {
    // A box's origin is its middle: for a goal at height 0 it lies at -1, which puts the top at 0.
    m_Floor.getWorldTransform().setOrigin(ToBullet(goal - c_Up * c_FloorHalfSize.y));
    m_World.addRigidBody(&m_Floor);
    for (const Vec3 place : places) {
        // Without an inertia it cannot turn, like a soldier.
        btRigidBody& body = m_Bodies.emplace_back(1, nullptr, &m_Sphere);
        body.getWorldTransform().setOrigin(ToBullet(place + c_Up * radius));
        body.setFlags(0);
        // Bullet would otherwise let spheres that are stuck in the crowd fall asleep, and the step
        // would get cheaper.
        body.setActivationState(DISABLE_DEACTIVATION);
        m_World.addRigidBody(&body);
    }
}

void BulletCrowd::Step() {
    for (btRigidBody& body : m_Bodies) {
        body.setLinearVelocity((m_Goal - body.getCenterOfMassPosition()).safeNormalize() * m_Speed);
    }
    // With 0 substeps Bullet advances by exactly this time at once, instead of saving it up for
    // fixed steps.
    m_World.stepSimulation(Time::c_PhysicsStep, 0);
}
