// Stands in for the secondary analytics kit: each call becomes a line of the journal.
#pragma once

#include "Kits/SecondaryAnalytics.h"

class LocalSecondaryAnalytics : public SecondaryAnalytics {
public:
    void Start() override;
    void ReportEvent(const std::string& name, const std::string& parameters) override;
};
