/*
 * Runs the store's rating flow in two waits, first for the review information and then for the
 * launched flow. The flow's state is static, so it does not hang on one component.
 */
#include "Game/SDKs/ReviewPromt.h"

#include "Engine/Scene/Time.h"

namespace {

Wait Completion(std::shared_ptr<const ReviewOperation> operation) {
    return Until([operation = std::move(operation)] { return operation->isDone; });
}

}  // namespace

void ReviewPromt::RegisterInstance() {
    if (s_Instance) {
        Destroy();
    } else {
        s_Instance = this;
    }
    Object().KeepAcrossScenes();
}

void ReviewPromt::ShowReview() {
    if (m_ShownInSession || Time::Now() < m_MinShowTime) return;
    // Set before the outcome is known, so a failed request also uses up the session's one prompt.
    m_ShownInSession = true;
    TryGetReview();
}

void ReviewPromt::TryGetReview() {
    _currentReview.Stop();
    if (!_reviewManager) _reviewManager = Kits::Get<ReviewService>();
    _currentReview = StartSequence(AndroidReview());
}

Sequence ReviewPromt::AndroidReview() {
    const auto request = _reviewManager->RequestFlow();
    co_await Completion(request);
    std::optional<ReviewInfo>& info = *_reviewInfo;
    info = request->info;
    // No information means the request failed, and the flow ends without a launch.
    if (!info) co_return;
    co_await Completion(_reviewManager->LaunchFlow(*info));
    info.reset();
}
