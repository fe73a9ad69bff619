// Asks the store to show its rating flow after a win: at most once in a run, and not in its first moments.
#pragma once

#include "Engine/Scene/PerRun.h"
#include "Kits/ReviewService.h"

class ReviewPromt : public Component {
public:
    // The first one created; it outlasts its scene, and later ones remove themselves.
    static Ref<ReviewPromt> Instance() { return s_Instance; }

    void OnCreated() override { RegisterInstance(); }

    void ShowReview();
    // Starts the flow whatever the time, and also a second time.
    void TryGetReview();

    // In seconds of game time.
    float m_MinShowTime = 20;

private:
    void RegisterInstance();
    static Sequence AndroidReview();

    static inline Ref<ReviewPromt> s_Instance;
    static inline SequenceHandle _currentReview;
    static inline Ref<ReviewService> _reviewManager;
    static inline PerRun<std::optional<ReviewInfo>> _reviewInfo;

    bool m_ShownInSession = false;
};
