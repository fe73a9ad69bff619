// The run's simulation: it keeps Bullet in step with the scene, and the scene with Bullet.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Engine/Physics/Simulation/ContactReporter.h"
#include "Engine/Physics/Simulation/PhysicsBody.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Roster.h"

class btDiscreteDynamicsWorld;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    // One fixed step, then its contacts.
    void Step();
    // Puts the objects that physics moves `fraction` of the way through the last step: 1 is where they truly are.
    void PlaceObjects(float fraction = 1);

    void SetLayersCollide(int layer, int otherLayer, bool collide);
    bool LayersCollide(int layer, int otherLayer) const { return !(m_IgnoredLayers[layer] & MaskOf(otherLayer)); }

    // For the bodies.
    btDiscreteDynamicsWorld& Bullet();
    void RebuildSoon(PhysicsBody& body) { m_AwaitingRebuild.emplace_back(body); }
    void Add(PhysicsBody& body, btRigidBody& bulletBody);
    void Remove(PhysicsBody& body, btRigidBody& bulletBody);
    void NoteMoved(btRigidBody& bulletBody);
    // Wakes it and whatever is near enough to rest on it.
    void WakeAround(btRigidBody& bulletBody);

private:
    struct Machinery;

    void FollowScene();
    void RebuildWhatIsDue();
    void PlaceFollowedObjects(float fraction);

    std::unique_ptr<Machinery> m_Machinery;
    Roster<PhysicsBody> m_Bodies;
    std::vector<Ref<PhysicsBody>> m_AwaitingRebuild;
    ContactReporter m_Contacts;
    std::array<LayerMask, 32> m_IgnoredLayers{};
};
