#include "Engine/Physics/Simulation/PhysicsBody.h"

#include <array>
#include <bit>

#include <btBulletDynamicsCommon.h>

#include "Engine/Physics/Simulation/BulletMath.h"
#include "Engine/Physics/Simulation/PhysicsWorld.h"
#include "Engine/Runtime.h"

namespace {

// Below these speeds, in units and radians a second, a body counts as resting.
constexpr float c_RestingSpeed = 0.1f;
constexpr float c_RestingSpin = 0.15f;
// Re-parenting leaves rounding errors of up to about this size, which are not moves.
constexpr float c_PlacementNoise = 1e-5f;
// The sweep is thinner than the body, which therefore stops overlapping its obstacle: the next step finds an
// ordinary contact, at full speed.
constexpr float c_SweptShare = 0.8f;
// The cosine between a motion and a surface's normal from which the motion is along the surface, not into it.
constexpr float c_Grazing = -0.02f;
constexpr float c_LightestMass = 1e-4f;

PhysicsWorld& World() { return Runtime::System<PhysicsWorld>(); }

template <class T>
bool Differ(const T& a, const T& b) {
    return glm::dot(a - b, a - b) > c_PlacementNoise * c_PlacementNoise;
}

// Unlike ==, holds for a NaN too, which would otherwise be put in its place again and again without end.
template <class T>
bool HaveSameBits(const T& a, const T& b) {
    using Bits = std::array<std::byte, sizeof(T)>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

// Bullet wants the share of the speed that is lost in a second.
float DampingOf(float drag) { return 1 - std::exp(-drag); }

std::unique_ptr<btCollisionShape> ShapeOf(const Solid& solid) {
    if (solid.isSphere) return std::make_unique<btSphereShape>(solid.halfSize.x);
    return std::make_unique<btBoxShape>(ToBullet(solid.halfSize));
}

class ObstacleSearch : public btCollisionWorld::ClosestConvexResultCallback {
public:
    ObstacleSearch(const PhysicsBody& mover, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), m_Mover(mover), m_Direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const PhysicsBody& other = PhysicsBody::Of(*static_cast<btCollisionObject*>(proxy->m_clientObject));
        return &other != &m_Mover && m_Mover.CanTouch(other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool isNormalInWorld) override {
        if (result.m_hitNormalLocal.dot(m_Direction) > c_Grazing) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, isNormalInWorld);
    }

private:
    const PhysicsBody& m_Mover;
    btVector3 m_Direction;
};

}  // namespace

PhysicsBody::PhysicsBody() = default;
PhysicsBody::~PhysicsBody() = default;

PhysicsBody& PhysicsBody::Of(const btCollisionObject& object) {
    return *static_cast<PhysicsBody*>(object.getUserPointer());
}

void PhysicsBody::RequestRebuild() {
    if (!std::exchange(m_IsRebuildDue, true)) World().RebuildSoon(*this);
}

void PhysicsBody::Rebuild() {
    m_IsRebuildDue = false;
    const bool wasDynamic = IsDynamic();
    if (wasDynamic) FollowPose();
    Leave();
    if (!IsRunning()) return;

    for (const auto& component : Object().Components()) {
        if (!component->IsRunning()) continue;
        if (auto* body = dynamic_cast<RigidBody*>(component.get()); body && !body->IsKinematic())
            m_RigidBody = body;
        auto* collider = dynamic_cast<Collider*>(component.get());
        if (collider && !collider->m_IsTouchTarget) m_Colliders.push_back(collider);
    }
    if (!IsDynamic() && m_Colliders.empty()) return;

    // A body that stays in motion goes on from its true pose, which is ahead of its object's.
    NoteObject();
    if (!wasDynamic || !IsDynamic()) m_Pose = m_PreviousPose = m_PlacedPose = m_SeenPose;
    Enter();
}

void PhysicsBody::Enter() {
    m_Scale = Object().Scale();
    m_Layer = Object().Layer();
    std::erase_if(m_Colliders, [](const Collider* collider) { return !collider->WorldSolid().HasBulk(); });
    MakeShape();
    MakeBody();
    MoveBodyToPose();
    World().Add(*this, *m_Body);
}

void PhysicsBody::Leave() {
    if (m_Body) World().Remove(*this, *m_Body);
    m_Body.reset();
    m_Shapes.clear();
    m_Colliders.clear();
    m_RigidBody = nullptr;
}

void PhysicsBody::MakeShape() {
    m_CenterOfMass = c_Zero;
    m_InnerRadius = 0;
    for (const Collider* collider : m_Colliders) {
        m_Shapes.push_back(ShapeOf(collider->WorldSolid()));
        m_CenterOfMass += collider->m_Center * m_Scale / static_cast<float>(m_Colliders.size());
        m_InnerRadius = std::max(m_InnerRadius, collider->WorldSolid().InnerRadius());
    }

    if (m_Colliders.empty()) {
        // It touches nothing, but still needs an inertia for torques to act on.
        m_Shapes.push_back(std::make_unique<btSphereShape>(0.5f));
    } else if (m_Colliders.size() > 1) {
        auto whole = std::make_unique<btCompoundShape>(false);
        for (size_t i = 0; i < m_Colliders.size(); ++i) {
            const Vec3 offset = m_Colliders[i]->m_Center * m_Scale - m_CenterOfMass;
            whole->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(offset)), m_Shapes[i].get());
        }
        m_Shapes.push_back(std::move(whole));
    }
}

void PhysicsBody::MakeBody() {
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, m_Shapes.back().get());
    if (!m_Colliders.empty()) {
        info.m_friction = m_Colliders.front()->m_Friction;
        info.m_restitution = m_Colliders.front()->m_Bounciness;
    }
    if (IsDynamic()) {
        info.m_mass = std::max(m_RigidBody->m_Mass, c_LightestMass);
        if (!m_RigidBody->m_FreezesRotation)
            info.m_collisionShape->calculateLocalInertia(info.m_mass, info.m_localInertia);
        info.m_linearDamping = DampingOf(m_RigidBody->m_Drag);
        info.m_angularDamping = DampingOf(m_RigidBody->m_AngularDrag);
        info.m_linearSleepingThreshold = c_RestingSpeed;
        info.m_angularSleepingThreshold = c_RestingSpin;
    }
    m_Body = std::make_unique<btRigidBody>(info);
    m_Body->setUserPointer(this);
    if (!IsDynamic()) return;

    // The gyroscopic term is costly, and divides by zero for a body that cannot turn.
    m_Body->setFlags(m_RigidBody->m_UsesGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    m_RigidBody->m_Motion.isPushed = true;
}

void PhysicsBody::FollowObject() {
    if (Object().Layer() != m_Layer) return RequestRebuild();
    if (Object().PlacementRevision() == m_Revision) return;
    if (Differ(Object().Scale(), m_Scale)) return RequestRebuild();

    const Pose before = m_Pose;
    FollowPose();
    if (m_Pose == before) return;

    // A body that is awake wakes its neighbours by touching them.
    const bool wasAwake = IsAwake();
    if (!wasAwake) World().WakeAround(*m_Body);
    MoveBodyToPose();
    if (!wasAwake) World().NoteMoved(*m_Body);
}

// Position and rotation are followed apart, so that turning a moving body does not set it back to where it is
// drawn.
void PhysicsBody::FollowPose() {
    if (Differ(Object().Position(), m_SeenPose.position)) {
        m_Pose.position = m_PreviousPose.position = m_PlacedPose.position = m_SeenPose.position =
            Object().Position();
    }
    if (Differ(Object().Rotation(), m_SeenPose.rotation)) {
        m_Pose.rotation = m_PreviousPose.rotation = m_PlacedPose.rotation = m_SeenPose.rotation =
            Object().Rotation();
    }
    m_Revision = Object().PlacementRevision();
}

void PhysicsBody::MoveBodyToPose() {
    m_Body->setCenterOfMassTransform(
        btTransform(ToBullet(m_Pose.rotation), ToBullet(m_Pose.position + m_Pose.rotation * m_CenterOfMass)));
}

bool PhysicsBody::PlaceObject(float fraction) {
    if (!IsDynamic()) return false;

    Pose pose = m_Pose;
    if (fraction < 1 && m_PreviousPose != m_Pose) {
        pose.position = Lerp(m_PreviousPose.position, m_Pose.position, fraction);
        pose.rotation = Slerp(m_PreviousPose.rotation, m_Pose.rotation, fraction);
    }
    if (HaveSameBits(pose, m_PlacedPose) && Object().PlacementRevision() == m_Revision) return false;

    m_PlacedPose = pose;
    Object().SetPosition(pose.position);
    if (!m_RigidBody->m_FreezesRotation) Object().SetRotation(pose.rotation);
    NoteObject();
    return true;
}

void PhysicsBody::NoteObject() {
    m_SeenPose = {Object().Position(), Object().Rotation()};
    m_Revision = Object().PlacementRevision();
}

void PhysicsBody::BeginStep() {
    if (!IsDynamic()) return;
    m_PreviousPose = m_Pose;

    RigidBody::Motion& motion = m_RigidBody->m_Motion;
    if (!std::exchange(motion.isPushed, false)) return;
    m_Body->activate();
    m_Body->setLinearVelocity(ToBullet(motion.velocity));
    m_Body->setAngularVelocity(ToBullet(motion.spin));
    m_Body->applyCentralForce(ToBullet(std::exchange(motion.force, c_Zero)));
    m_Body->applyTorque(ToBullet(std::exchange(motion.torque, c_Zero)));
}

void PhysicsBody::EndStep() {
    if (!IsDynamic()) return;
    m_RigidBody->m_Motion.velocity = FromBullet(m_Body->getLinearVelocity());
    m_RigidBody->m_Motion.spin = FromBullet(m_Body->getAngularVelocity());
    if (!IsAwake()) return;

    if (m_RigidBody->m_IsContinuous) StopAtFirstObstacle();
    if (!m_RigidBody->m_FreezesRotation) m_Pose.rotation = FromBullet(m_Body->getOrientation());
    m_Pose.position = FromBullet(m_Body->getCenterOfMassPosition()) - m_Pose.rotation * m_CenterOfMass;
}

// Bullet's own continuous mode brakes a body ahead of its obstacle, which then gets neither the blow nor a contact.
void PhysicsBody::StopAtFirstObstacle() {
    const btTransform from(btQuaternion::getIdentity(),
                           ToBullet(m_PreviousPose.position + m_PreviousPose.rotation * m_CenterOfMass));
    const btTransform to(btQuaternion::getIdentity(), m_Body->getCenterOfMassPosition());
    if (m_Colliders.empty() || from.getOrigin().distance(to.getOrigin()) < m_InnerRadius) return;

    const btSphereShape swept(m_InnerRadius * c_SweptShare);
    ObstacleSearch search(*this, from.getOrigin(), to.getOrigin());
    World().Bullet().convexSweepTest(&swept, from, to, search);
    if (!search.hasHit()) return;
    m_Body->getWorldTransform().setOrigin(from.getOrigin().lerp(to.getOrigin(), search.m_closestHitFraction));
}

bool PhysicsBody::IsAwake() const { return IsDynamic() && m_Body->isActive(); }

bool PhysicsBody::CanTouch(const PhysicsBody& other) const {
    return (IsDynamic() || other.IsDynamic()) && !m_Colliders.empty() && !other.m_Colliders.empty() &&
           World().LayersCollide(m_Layer, other.m_Layer);
}
