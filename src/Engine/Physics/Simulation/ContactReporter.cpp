#include "Engine/Physics/Simulation/ContactReporter.h"

#include <btBulletCollisionCommon.h>

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Simulation/BulletMath.h"
#include "Engine/Physics/Simulation/PhysicsBody.h"
#include "Engine/Scene/SceneObject.h"

namespace {

constexpr float c_TouchingDistance = 0.001f;

// Bullet keeps points that are merely near. They begin no contact but keep one going, so that a resting body's
// trembling is not reported again and again.
bool BeginsContact(const btManifoldPoint& point) {
    return point.getDistance() <= c_TouchingDistance || point.getAppliedImpulse() > 0;
}

}  // namespace

ContactReporter::PairKey ContactReporter::KeyOf(const Collider& a, const Collider& b) {
    return PairKey{std::min(a.Serial(), b.Serial())} << 32 | std::max(a.Serial(), b.Serial());
}

void ContactReporter::Collect(btDispatcher& dispatcher) {
    m_Touching.swap(m_TouchedBefore);
    m_Touching.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            Collider& a = PhysicsBody::Of(*manifold.getBody0()).ColliderAt(point.m_index0);
            Collider& b = PhysicsBody::Of(*manifold.getBody1()).ColliderAt(point.m_index1);
            const PairKey key = KeyOf(a, b);
            if (!std::ranges::binary_search(m_TouchedBefore, key)) {
                if (!BeginsContact(point)) continue;
                m_Begun.push_back({key, a, b, FromBullet(point.getPositionWorldOnB())});
            }
            m_Touching.push_back(key);
            break;
        }
    }
    std::ranges::sort(m_Touching);
    std::ranges::sort(m_Begun, {}, &NewContact::key);
}

void ContactReporter::Report() {
    for (const auto& [key, first, second, point] : m_Begun) {
        // An earlier contact may have switched one of them off, or even back on for another use.
        if (!first->IsRunning() || !second->IsRunning() || KeyOf(*first, *second) != key) continue;
        first->Object().Send(&Component::OnContact, Contact{second, point});
        second->Object().Send(&Component::OnContact, Contact{first, point});
    }
    m_Begun.clear();
}
