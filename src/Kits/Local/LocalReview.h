// Stands in for the store's review service: each call becomes a line of the journal, and the player sees nothing.
#pragma once

#include "Kits/Local/Answer.h"
#include "Kits/ReviewService.h"

class LocalReview : public ReviewService {
public:
    std::shared_ptr<const ReviewOperation> RequestFlow() override;
    std::shared_ptr<const ReviewOperation> LaunchFlow(const ReviewInfo& info) override;

    Answer m_Requesting = Answer::Succeeds;
    Answer m_Launching = Answer::Succeeds;

private:
    std::shared_ptr<const ReviewOperation> Begin(Answer answer, std::optional<ReviewInfo> info);
};
