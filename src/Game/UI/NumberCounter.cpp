/*
 * Turns a requested number into text, either at once or through a sequence that climbs to it in
 * steps. The setters choose the way, and those that take a new value store it in _value. A count
 * takes its start from _value, so the choice and the start come before the store. Both ways stop
 * the running count first, so two counts never write to the text in turn.
 */
#include "Game/UI/NumberCounter.h"

#include "Engine/Scene/SceneObject.h"

namespace Velmora::UI {
namespace {

// For a power of 1000: none, k, m, b, t, and from there aa, ab and so on.
std::string Suffix(int power) {
    constexpr const char* c_Named[] = {"", "k", "m", "b", "t"};
    constexpr int c_Letters = 26;
    // Power 5 gives pair 0, which is aa; power 31 gives pair 26, which is ba. An int gets no
    // further than b.
    const int pair = power - static_cast<int>(std::size(c_Named));
    if (pair < 0) return c_Named[power];
    return {static_cast<char>('a' + pair / c_Letters), static_cast<char>('a' + pair % c_Letters)};
}

std::string PlainDigits(int value) { return std::to_string(value); }

}  // namespace

void NumberCounter::OnCreated() { Text = Object().Require<::Text>(); }

void NumberCounter::Value(int value) {
    // A fall also goes through UpdateText here, and CountUpSequence then writes it without steps.
    Object().IsActive() ? UpdateText(value) : SetValueInstantly(value);
    _value = value;
}

void NumberCounter::SetValue(int value, float delay) {
    // An equal value counts as no rise, so it is shown without waiting for the delay.
    CountsUpTo(value) ? UpdateText(value, delay) : SetValueInstantly(value);
    _value = value;
}

// _value stays as it was, so the next count starts from the last requested value and not from this
// one.
void NumberCounter::SetValueInstantly(int value) { ShowAtOnce(ScoreShow(value)); }

void NumberCounter::SetProgressionValue(int value, int targetValue, float delay) {
    CountsUpTo(value) ? UpdateProgressionText(value, targetValue, delay)
                      : SetProgressionValueInstantly(value, targetValue);
    _value = value;
}

void NumberCounter::SetProgressionValueInstantly(int value, int /*targetValue*/) { ShowAtOnce(PlainDigits(value)); }

void NumberCounter::ResetProgressionValue(int value) {
    ShowAtOnce(PlainDigits(value));
    _value = value;
}

void NumberCounter::SetColor(Color color) { Text->m_Color = color; }

std::string NumberCounter::ScoreShow(int score) {
    // Negative scores also leave here, so they are never abbreviated.
    if (score < 1000) return PlainDigits(score);

    auto scaled = static_cast<float>(score);
    int power = 0;
    // Each step cuts off all but one decimal.
    for (; scaled >= 1000; ++power) scaled = std::floor(scaled / 100) / 10;

    // 1999 is cut to 1.9 and reads 1.9k, while 2000 reads 2k. From 10 on the decimal is dropped by
    // rounding: 12345 becomes 12.3 and reads 12k.
    if (scaled < 10 && scaled != std::floor(scaled)) return fmt::format("{:.1f}{}", scaled, Suffix(power));
    return fmt::format("{}{}", std::lround(scaled), Suffix(power));
}

bool NumberCounter::CountsUpTo(int value) const { return Object().IsActive() && _value < value; }

void NumberCounter::UpdateText(int newValue, float delay) { StartCount(CountText(newValue, delay)); }

void NumberCounter::UpdateProgressionText(int newValue, int targetValue, float delay) {
    StartCount(CountProgressionText(newValue, targetValue, delay));
}

void NumberCounter::StartCount(Sequence count) {
    CountingSequence.Stop();
    CountingSequence = StartSequence(std::move(count));
}

void NumberCounter::ShowAtOnce(std::string_view text) {
    CountingSequence.Stop();
    Text->SetText(text);
}

Sequence NumberCounter::CountText(int newValue, float delay) { return CountUpSequence(newValue, delay, ScoreShow); }

Sequence NumberCounter::CountProgressionText(int newValue, int /*targetValue*/, float delay) {
    return CountUpSequence(newValue, delay, PlainDigits);
}

Sequence NumberCounter::CountUpSequence(int newValue, float delay, Format format) {
    // Wider than an int, since the last step may pass the largest one.
    int64_t current = _value;
    // At least one tick, so a Duration or CountFPS of zero does not divide by zero below.
    const double ticks = std::max(1.0, static_cast<double>(Duration) * CountFPS);
    // Rounding up keeps the step at 1 or more for any rise, without which the loop would not end.
    // With 30 ticks, a rise from 0 to 70 gets a step of 3.
    const auto step = static_cast<int64_t>(std::ceil(static_cast<double>(newValue - current) / ticks));
    if (newValue < current) {
        Text->SetText(format(newValue));
        co_return;
    }

    co_await RealSeconds(delay);
    if (current == newValue) Text->SetText(format(newValue));
    while (current < newValue) {
        // The last step is cut to land on the target: 69 goes to 70, not 72.
        current = std::min<int64_t>(current + step, newValue);
        Text->SetText(format(static_cast<int>(current)));
        co_await RealSeconds(1.0 / CountFPS);
    }
}

}  // namespace Velmora::UI
