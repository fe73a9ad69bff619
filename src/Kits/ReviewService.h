// The store's in-app review service. Its operations complete on later frames.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Kits/Kit.h"

struct ReviewInfo {
    std::string ticket;
};

struct ReviewOperation {
    bool isDone = false;
    // What a request that went well brings.
    std::optional<ReviewInfo> info;
};

class ReviewService : public Kit<ReviewService> {
public:
    static std::unique_ptr<ReviewService> MakeStandIn();

    virtual std::shared_ptr<const ReviewOperation> RequestFlow() = 0;
    // Done when the flow is over.
    virtual std::shared_ptr<const ReviewOperation> LaunchFlow(const ReviewInfo& info) = 0;
};
