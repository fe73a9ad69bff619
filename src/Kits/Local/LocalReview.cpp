/*
 * Journals each call and hands back an operation that is filled in later through KitClock, so the
 * caller watches the object it was given.
 */
#include "Kits/Local/LocalReview.h"

#include "Kits/Local/KitClock.h"
#include "Kits/Local/KitJournal.h"

namespace {

constexpr float c_AnswerTime = 0.2f;

}  // namespace

std::unique_ptr<ReviewService> ReviewService::MakeStandIn() { return std::make_unique<LocalReview>(); }

std::shared_ptr<const ReviewOperation> LocalReview::RequestFlow() {
    KitJournal::Write("review", "request");
    return Begin(m_Requesting, ReviewInfo{"local"});
}

std::shared_ptr<const ReviewOperation> LocalReview::LaunchFlow(const ReviewInfo& info) {
    KitJournal::Write("review", "launch", {{"ticket", info.ticket}});
    return Begin(m_Launching, std::nullopt);
}

std::shared_ptr<const ReviewOperation> LocalReview::Begin(Answer answer, std::optional<ReviewInfo> info) {
    auto operation = std::make_shared<ReviewOperation>();
    // Nothing is scheduled, so the operation stays as it was made.
    if (answer == Answer::Never) return operation;
    // A failure is an answer without info. LaunchFlow passes none to begin with, so there Fails
    // and Succeeds end alike.
    if (answer == Answer::Fails) info.reset();
    KitClock::After(this, c_AnswerTime, [operation, info] { *operation = {true, info}; });
    return operation;
}
