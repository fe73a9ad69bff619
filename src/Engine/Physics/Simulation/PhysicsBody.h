// Stands for its object in the simulation; the first collider or RigidBody on an object adds one. It holds a Bullet
// body only while there is something to simulate, and makes that anew whenever the object's make-up changes.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"

class btCollisionObject;
class btCollisionShape;
class btRigidBody;

class PhysicsBody final : public Component {
public:
    PhysicsBody();
    ~PhysicsBody() override;

    static PhysicsBody& Of(const btCollisionObject& object);

    // The world rebuilds it before anything is simulated again, so fields set in the meantime count.
    void RequestRebuild();
    void Rebuild();

    // Takes over whatever the game has done to the object since it was last placed.
    void FollowObject();
    // Puts the object `fraction` of the way through the last step. False when it was there already.
    bool PlaceObject(float fraction);

    // Around each step of Bullet.
    void BeginStep();
    void EndStep();

    bool IsDynamic() const { return m_RigidBody != nullptr; }
    bool IsAwake() const;
    bool CanTouch(const PhysicsBody& other) const;
    // By Bullet's index for a part of its shape.
    Collider& ColliderAt(int index) const { return *m_Colliders[m_Colliders.size() > 1 ? index : 0]; }

    void OnDisabled() override { Leave(); }

private:
    struct Pose {
        Vec3 position = c_Zero;
        Quat rotation = c_NoRotation;

        bool operator==(const Pose&) const = default;
    };

    void Enter();
    void Leave();
    void MakeShape();
    void MakeBody();
    void FollowPose();
    void MoveBodyToPose();
    void NoteObject();
    void StopAtFirstObstacle();

    // Both are read only while no rebuild is due, and losing a collider or the RigidBody requests one.
    std::vector<Collider*> m_Colliders;
    RigidBody* m_RigidBody = nullptr;  // null unless physics moves the object

    std::vector<std::unique_ptr<btCollisionShape>> m_Shapes;  // the parts, then the whole
    std::unique_ptr<btRigidBody> m_Body;
    Vec3 m_CenterOfMass{0};  // from the object's origin, along its axes
    float m_InnerRadius = 0;

    // The object's true pose after the last step, and before it.
    Pose m_Pose;
    Pose m_PreviousPose;
    Pose m_PlacedPose;

    // The object as it was last seen or left.
    Pose m_SeenPose;
    Vec3 m_Scale{1};
    int m_Layer = 0;
    uint32_t m_Revision = 0;

    bool m_IsRebuildDue = false;
};
