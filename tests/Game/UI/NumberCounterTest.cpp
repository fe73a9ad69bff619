/*
 * Drives a number counter and compares the text it shows with the value it holds. The value
 * changes at once, while a rise reaches the text in steps over many frames. The fixture samples
 * the text frame by frame, so a test can check the first step, the last one and how many there
 * were.
 */
#include <climits>

#include "Engine/Scene/Time.h"
#include "Game/UI/ElementTest.h"
#include "Game/UI/NumberCounter.h"

namespace {

using Velmora::UI::NumberCounter;

class NumberCounterTest : public ElementTest {
protected:
    const std::string& Shown() const { return m_Counter.Text->GetText(); }

    // Every new text of the next two seconds.
    std::vector<std::string> Watch() {
        // Only changes are kept, so a count that has ended, or that never starts, gives an empty
        // list.
        std::vector<std::string> texts;
        for (int frame = 0; frame < 200; ++frame) {
            const std::string before = Shown();
            Frames();
            if (Shown() != before) texts.push_back(Shown());
        }
        return texts;
    }

    // No test assigns the counter's Text field; adding a Text to the same object while it is wired
    // is what fills it.
    NumberCounter& m_Counter = MakeElement<NumberCounter>([](NumberCounter& made) { made.Object().Add<Text>(); });
};

TEST_F(NumberCounterTest, AbbreviatesLargeValues) {
    // Below 10000 the decimal is cut, not rounded, and a zero is dropped: 1999 gives 1.9k and 1099
    // gives 1k. From 10000 the thousands are rounded whole, so 12500 gives 13k and 999999 gives
    // 1000k. Negative numbers stay unabbreviated.
    const std::pair<int, const char*> cases[] = {
        {-5000, "-5000"},  {999, "999"},    {1000, "1k"},      {1099, "1k"},      {1100, "1.1k"},
        {1999, "1.9k"},    {9999, "9.9k"},  {12345, "12k"},    {12500, "13k"},    {99999, "100k"},
        {999999, "1000k"}, {1000000, "1m"}, {1234567, "1.2m"}, {INT_MAX, "2.1b"},
    };
    for (const auto& [score, text] : cases) EXPECT_EQ(NumberCounter::ScoreShow(score), text);
}

TEST_F(NumberCounterTest, ARiseCountsUpInRealTimeAfterItsDelay) {
    Time::SetScale(0);
    m_Counter.SetValue(100, 0.5f);
    EXPECT_EQ(m_Counter.Value(), 100);
    Play(0.45);
    EXPECT_EQ(Shown(), "");

    const auto texts = Watch();
    // A rise of 100 in steps of 4 makes 25 texts, at one per frame.
    ASSERT_EQ(texts.size(), 25);
    EXPECT_EQ(texts.front(), "4");
    EXPECT_EQ(texts.back(), "100");
}

TEST_F(NumberCounterTest, ANewRiseCountsOnFromTheOldTargetAndDoesNotOverflow) {
    m_Counter.SetValue(100);
    Play(0.3);
    m_Counter.SetValue(200);
    EXPECT_EQ(Watch().front(), "104");

    // A step past INT_MAX would overflow, so the count has to end exactly on it.
    // SetProgressionValue shows the number in full, where SetValue would abbreviate it.
    m_Counter.SetProgressionValue(INT_MAX, 0);
    EXPECT_EQ(Watch().back(), "2147483647");
}

TEST_F(NumberCounterTest, AFallOrAHiddenChangeShowsAtOnceAndEndsTheCount) {
    m_Counter.SetValue(5000);
    Play(0.2);
    // The fall ignores its delay of one second and also ends the running count, which would
    // otherwise write over 1.2k.
    m_Counter.SetValue(1200, 1);
    EXPECT_EQ(Shown(), "1.2k");
    EXPECT_THAT(Watch(), testing::IsEmpty());

    m_Counter.Object().SetActive(false);
    m_Counter.SetProgressionValue(3000, 0, 1);
    EXPECT_EQ(Shown(), "3000");
}

TEST_F(NumberCounterTest, SettingTheValueCountsWithoutADelayInEitherDirection) {
    m_Counter.Value(1200);
    EXPECT_EQ(m_Counter.Value(), 1200);
    Play(0.1);
    EXPECT_NE(Shown(), "");
    EXPECT_EQ(Watch().back(), "1.2k");

    // SetValueInstantly changes the text but not the held 1200. Setting 1200 again therefore has
    // no distance to count, and the next frame restores the text.
    m_Counter.SetValueInstantly(7);
    m_Counter.Value(1200);
    EXPECT_EQ(Shown(), "7");
    Frames();
    EXPECT_EQ(Shown(), "1.2k") << "the value held is shown again";

    m_Counter.Value(900);
    EXPECT_EQ(Shown(), "900");
    m_Counter.Object().SetActive(false);
    m_Counter.Value(5000);
    EXPECT_EQ(Shown(), "5k");
    EXPECT_EQ(m_Counter.Value(), 5000);
}

}  // namespace
