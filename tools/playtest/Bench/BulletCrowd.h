// The yardstick for a siege: spheres that press towards one point on a floor, in Bullet and nothing else.
#pragma once

#include <deque>
#include <span>

#include <btBulletDynamicsCommon.h>

#include "Engine/Scene/Math.h"

class BulletCrowd {
public:
    // The places are those of the spheres' lowest points. The floor is at the height of the goal.
    BulletCrowd(std::span<const Vec3> places, float radius, Vec3 goal, float speed);

    void Step();

private:
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    btSequentialImpulseConstraintSolver m_Solver;
    btSphereShape m_Sphere;
    btBoxShape m_FloorShape;
    btRigidBody m_Floor{0, nullptr, &m_FloorShape};
    std::deque<btRigidBody> m_Bodies;
    // Last, because it reads the bodies as it ends.
    btDiscreteDynamicsWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Solver, &m_Configuration};
    btVector3 m_Goal;
    float m_Speed;
};
