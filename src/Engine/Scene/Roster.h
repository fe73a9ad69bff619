// The running components of one kind, for the system that visits them each frame. Members join in OnEnabled
// and leave in OnDisabled, which keeps the plain pointers sound. They may do both in the middle of a visit.
#pragma once

#include <algorithm>
#include <vector>

template <class T>
class Roster {
public:
    void Join(T& member) {
        CloseGaps();
        m_Members.push_back(&member);
    }

    void Leave(T& member) {
        const auto place = std::ranges::find(m_Members, &member);
        if (place == m_Members.end()) return;
        *place = nullptr;
        m_HasGaps = true;
    }

    // Visits, in the order of joining, those who were members when the visit began and still are.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        const VisitScope scope(m_Visits);
        for (size_t i = 0, count = m_Members.size(); i < count; ++i) {
            if (T* member = m_Members[i]) visit(*member);
        }
    }

private:
    struct VisitScope {
        explicit VisitScope(int& count) : visits(++count) {}
        ~VisitScope() { --visits; }
        int& visits;
    };

    void CloseGaps() {
        if (!m_HasGaps || m_Visits > 0) return;
        std::erase(m_Members, nullptr);
        m_HasGaps = false;
    }

    std::vector<T*> m_Members;
    int m_Visits = 0;
    bool m_HasGaps = false;
};
