#include "Game/UI/NumberCounter.h"

#include "Engine/Scene/SceneObject.h"

namespace Velmora::UI {
namespace {

// For a power of 1000: none, k, m, b, t, and from there aa, ab and so on.
std::string Suffix(int power) {
    constexpr const char* c_Named[] = {"", "k", "m", "b", "t"};
    constexpr int c_Letters = 26;
    const int pair = power - static_cast<int>(std::size(c_Named));
    if (pair < 0) return c_Named[power];
    return {static_cast<char>('a' + pair / c_Letters), static_cast<char>('a' + pair % c_Letters)};
}

std::string PlainDigits(int value) { return std::to_string(value); }

}  // namespace

void NumberCounter::OnCreated() { Text = Object().Require<::Text>(); }

void NumberCounter::SetValue(int value, float delay) { Request(value, delay, ScoreShow); }

void NumberCounter::SetValueInstantly(int value) { ShowAtOnce(value, ScoreShow); }

void NumberCounter::SetProgressionValue(int value, int /*targetValue*/, float delay) {
    Request(value, delay, PlainDigits);
}

void NumberCounter::SetProgressionValueInstantly(int value, int /*targetValue*/) { ShowAtOnce(value, PlainDigits); }

void NumberCounter::SetColor(Color color) { Text->m_Color = color; }

std::string NumberCounter::ScoreShow(int score) {
    if (score < 1000) return PlainDigits(score);

    auto scaled = static_cast<float>(score);
    int power = 0;
    // Each step cuts off all but one decimal.
    for (; scaled >= 1000; ++power) scaled = std::floor(scaled / 100) / 10;

    if (scaled < 10 && scaled != std::floor(scaled)) return fmt::format("{:.1f}{}", scaled, Suffix(power));
    return fmt::format("{}{}", std::lround(scaled), Suffix(power));
}

void NumberCounter::Request(int value, float delay, Format format) {
    if (Object().IsActive() && m_Value < value) {
        m_CountingSequence.Stop();
        m_CountingSequence = StartSequence(CountText(value, delay, format));
    } else {
        ShowAtOnce(value, format);
    }
    m_Value = value;
}

void NumberCounter::ShowAtOnce(int value, Format format) {
    m_CountingSequence.Stop();
    Text->SetText(format(value));
}

Sequence NumberCounter::CountText(int newValue, float delay, Format format) {
    // Wider than an int, since the last step may pass the largest one.
    int64_t current = m_Value;
    const double ticks = std::max(1.0, static_cast<double>(Duration) * CountFPS);
    const auto step = static_cast<int64_t>(std::ceil(static_cast<double>(newValue - current) / ticks));

    co_await RealSeconds(delay);
    while (current < newValue) {
        current = std::min<int64_t>(current + step, newValue);
        Text->SetText(format(static_cast<int>(current)));
        co_await RealSeconds(1.0 / CountFPS);
    }
}

}  // namespace Velmora::UI
