/*
 * Works by removal: each Take method erases from m_Arguments what it has understood, and
 * RefuseTheRest throws if anything is left. A command therefore takes its named options first,
 * then its plain words, and calls RefuseTheRest last.
 */
#include "playtest/Options.h"

#include "Engine/Text/WholeNumber.h"

namespace {

int NumberIn(std::string_view digits, std::string_view name) {
    const auto number = WholeNumberIn(digits, 0);
    if (!number) throw UsageError(fmt::format("{}: {:?} is not a whole number", name, digits));
    return *number;
}

}  // namespace

// Only the first occurrence is taken, so an option given twice leaves its second pair behind for
// RefuseTheRest to reject. An absent option gives nothing, but a name at the very end throws.
std::optional<std::string> Options::Take(std::string_view name) {
    const auto option = std::ranges::find(m_Arguments, name);
    if (option == m_Arguments.end()) return {};
    if (option + 1 == m_Arguments.end()) throw UsageError(fmt::format("{} needs a value", name));
    // Moved out before the erase, which invalidates the iterator. Whatever follows the name is its
    // value, even if it starts with dashes.
    std::string value = std::move(option[1]);
    m_Arguments.erase(option, option + 2);
    return value;
}

std::string Options::TakeChoice(std::string_view name, std::initializer_list<std::string_view> choices) {
    // The first choice is read even when the option is present, so the list must not be empty.
    std::string choice = Take(name).value_or(std::string(*choices.begin()));
    if (std::ranges::count(choices, choice) == 0) {
        throw UsageError(fmt::format("{}: expected {}", name, fmt::join(choices, " or ")));
    }
    return choice;
}

int Options::TakeNumber(std::string_view name, int fallback) {
    const auto digits = Take(name);
    return digits ? NumberIn(*digits, name) : fallback;
}

std::optional<Options::Range> Options::TakeRange(std::string_view name) {
    const auto text = Take(name);
    if (!text) return {};
    // Without a dash the first substr spans the whole text, so "5" gives 5 to 5. "3-7" gives 3 to
    // 7, while "0-4" and "7-3" are refused below.
    const size_t dash = text->find('-');
    const int first = NumberIn(text->substr(0, dash), name);
    const int last = dash == std::string::npos ? first : NumberIn(text->substr(dash + 1), name);
    if (first < 1 || last < first)
        throw UsageError(fmt::format("{}: expected A-B with 1 <= A <= B, or one number for a range of one", name));
    return Range{first, last};
}

std::optional<Vec2i> Options::TakeSize(std::string_view name) {
    constexpr int c_Smallest = 64;
    constexpr int c_Largest = 4096;
    const auto text = Take(name);
    if (!text) return {};
    const size_t cross = text->find('x');
    if (cross == std::string::npos) throw UsageError(fmt::format("{}: expected WxH", name));
    const Vec2i size{NumberIn(text->substr(0, cross), name), NumberIn(text->substr(cross + 1), name)};
    // Clamping changes a size only if a side is out of bounds: 50x800 becomes 64x800 and is
    // refused, while 64x4096 stays the same and passes.
    if (size != glm::clamp(size, c_Smallest, c_Largest)) {
        throw UsageError(fmt::format("{}: expected sides from {} to {}", name, c_Smallest, c_Largest));
    }
    return size;
}

SceneKind Options::TakeScene() {
    return TakeChoice("--scene", {"battle", "shooter"}) == "battle" ? SceneKind::Battle : SceneKind::Shooter;
}

std::string Options::TakeWord(std::string_view what) {
    // A leading "--" marks an option that was not taken, which must not pass for a word.
    if (m_Arguments.empty() || m_Arguments.front().starts_with("--")) {
        throw UsageError(fmt::format("expected {}", what));
    }
    std::string word = std::move(m_Arguments.front());
    m_Arguments.erase(m_Arguments.begin());
    return word;
}

void Options::RefuseTheRest() const {
    if (!m_Arguments.empty()) throw UsageError(fmt::format("unexpected argument {:?}", m_Arguments.front()));
}
