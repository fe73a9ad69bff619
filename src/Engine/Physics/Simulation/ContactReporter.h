// Finds the contacts that began in a step and tells both objects of each.
#pragma once

#include <vector>

#include "Engine/Physics/Collider.h"

class btDispatcher;

class ContactReporter {
public:
    void Collect(btDispatcher& dispatcher);
    void Report();

private:
    // The serials of two colliders; it ceases to match when either is switched off and on again.
    using PairKey = uint64_t;

    struct NewContact {
        PairKey key;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 point;
    };

    static PairKey KeyOf(const Collider& a, const Collider& b);

    std::vector<PairKey> m_Touching;  // sorted
    std::vector<PairKey> m_TouchedBefore;
    std::vector<NewContact> m_Begun;
};
