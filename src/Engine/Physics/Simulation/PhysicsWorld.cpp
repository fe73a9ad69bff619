/*
 * Steps Bullet and carries poses both ways between it and the scene. Step and PlaceObjects both
 * begin with FollowScene, so due rebuilds and the game's own changes to objects reach the bodies
 * before physics puts objects in place. Add and Remove change the roster and Bullet's world
 * together, and wake sleeping neighbours whose support may have changed.
 */
#include "Engine/Physics/Simulation/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "Engine/Scene/Time.h"

namespace {

constexpr float c_Gravity = 9.81f;

struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return PhysicsBody::Of(*static_cast<btCollisionObject*>(a->m_clientObject))
            .CanTouch(PhysicsBody::Of(*static_cast<btCollisionObject*>(b->m_clientObject)));
    }
};

struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        static_cast<btCollisionObject*>(proxy->m_clientObject)->activate();
        return true;
    }
};

btScalar MeanFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return std::sqrt(a->getFriction() * b->getFriction());
}

btScalar GreaterBounciness(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

}  // namespace

struct PhysicsWorld::Machinery {
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Stays last: it takes pointers to the members above, so it must be made after them and
    // destroyed before them.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : m_Machinery(std::make_unique<Machinery>()) {
    gCalculateCombinedFrictionCallback = MeanFriction;
    gCalculateCombinedRestitutionCallback = GreaterBounciness;
    Bullet().setGravity({0, -c_Gravity, 0});
    // Bullet now refreshes the boxes of active bodies only, so one moved by hand needs NoteMoved.
    Bullet().setForceUpdateAllAabbs(false);
    Bullet().getPairCache()->setOverlapFilterCallback(&m_Machinery->filter);
}

PhysicsWorld::~PhysicsWorld() = default;

btDiscreteDynamicsWorld& PhysicsWorld::Bullet() { return m_Machinery->world; }

void PhysicsWorld::Step() {
    FollowScene();
    bool isAnyAwake = false;
    m_Bodies.ForEach([&](PhysicsBody& body) {
        body.BeginStep();
        isAnyAwake |= body.IsAwake();
    });
    if (!isAnyAwake) return;

    // With 0 substeps Bullet takes the time given as a single step and keeps no remainder.
    Bullet().stepSimulation(Time::c_PhysicsStep, 0);
    m_Bodies.ForEach([](PhysicsBody& body) { body.EndStep(); });
    m_Contacts.Collect(m_Machinery->dispatcher);
    PlaceFollowedObjects(1);
    m_Contacts.Report();
}

void PhysicsWorld::PlaceObjects(float fraction) {
    FollowScene();
    PlaceFollowedObjects(fraction);
}

void PhysicsWorld::FollowScene() {
    RebuildWhatIsDue();
    m_Bodies.ForEach([](PhysicsBody& body) { body.FollowObject(); });
    RebuildWhatIsDue();
}

void PhysicsWorld::RebuildWhatIsDue() {
    for (const auto& body : m_AwaitingRebuild) {
        if (body) body->Rebuild();
    }
    m_AwaitingRebuild.clear();
}

// Placing an object drags along the bodies below it, which the next pass puts back.
void PhysicsWorld::PlaceFollowedObjects(float fraction) {
    // Goes on until a pass moves nothing: a child placed before its parent is dragged off in the
    // first pass and put back in the second, and the third ends the loop.
    for (bool isAnyPlaced = true; std::exchange(isAnyPlaced, false);) {
        m_Bodies.ForEach([&](PhysicsBody& body) { isAnyPlaced |= body.PlaceObject(fraction); });
    }
}

void PhysicsWorld::SetLayersCollide(int layer, int otherLayer, bool collide) {
    if (LayersCollide(layer, otherLayer) == collide) return;
    // The early return proves that the bit differs, so flipping it sets it right. For a layer with
    // itself a second flip would undo the first.
    m_IgnoredLayers.at(layer) ^= MaskOf(otherLayer);
    if (otherLayer != layer) m_IgnoredLayers.at(otherLayer) ^= MaskOf(layer);
    m_Bodies.ForEach([](PhysicsBody& body) { body.RequestRebuild(); });
}

void PhysicsWorld::Add(PhysicsBody& body, btRigidBody& bulletBody) {
    m_Bodies.Join(body);
    Bullet().addRigidBody(&bulletBody);
    if (!body.IsDynamic()) WakeAround(bulletBody);
}

void PhysicsWorld::Remove(PhysicsBody& body, btRigidBody& bulletBody) {
    // Comes before the removal, which destroys the proxy that holds the box to search.
    WakeAround(bulletBody);
    Bullet().removeRigidBody(&bulletBody);
    m_Bodies.Leave(body);
}

void PhysicsWorld::NoteMoved(btRigidBody& bulletBody) {
    // WakeAround searches the stored box, so that has to be brought up to date first.
    Bullet().updateSingleAabb(&bulletBody);
    WakeAround(bulletBody);
}

void PhysicsWorld::WakeAround(btRigidBody& bulletBody) {
    const btBroadphaseProxy& proxy = *bulletBody.getBroadphaseHandle();
    Waker waker;
    m_Machinery->broadphase.aabbTest(proxy.m_aabbMin, proxy.m_aabbMax, waker);
}
