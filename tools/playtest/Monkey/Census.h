// Finds what grows from level to level. Each count is taken in the main menu at rest, where no level exists and the
// same things should be alive every time.
#pragma once

#include <map>
#include <string_view>

class Census {
public:
    // Throws std::runtime_error when a count has kept rising.
    void Take();

private:
    struct Record {
        size_t highest = 0;
        int rises = 0;
    };

    void Note(std::string_view what, size_t count, int risesAllowed);

    std::map<std::string_view, Record> m_Records;
};
