/*
 * Checks when the review prompt turns to the store, by playing time forward, calling ShowReview
 * and comparing the journal lines that follow.
 */
#include "Game/SDKs/ReviewPromt.h"
#include "Kits/Local/LocalReview.h"
#include "Support/JournalReader.h"
#include "Support/RuntimeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ReviewPromtTest : public RuntimeTest {
protected:
    JournalReader::Lines WinAfter(double seconds) {
        Play(seconds);
        ReviewPromt::Instance()->ShowReview();
        Play(0.5);
        return m_Journal.Take();
    }

    Ref<ReviewPromt> m_Prompt = Make<ReviewPromt>();
    JournalReader m_Journal;
};

TEST_F(ReviewPromtTest, AsksOnceInARunAndNotEarlyEvenWhenTheSceneIsLoadedAgain) {
    EXPECT_THAT(WinAfter(19), IsEmpty());
    // WinAfter plays half a second more after each call, so the two calls come at 19 and 20.5
    // seconds, and the prompt becomes willing in between.
    EXPECT_THAT(WinAfter(1), ElementsAre("review request", "review launch ticket=local"));

    // The first prompt outlives the unload and remembers that it has asked, while the second one
    // removes itself.
    Scene::Current().Unload();
    const Ref<ReviewPromt> second = Make<ReviewPromt>();
    EXPECT_THAT(WinAfter(1), IsEmpty());
    EXPECT_FALSE(second);
    EXPECT_TRUE(m_Prompt);
}

TEST_F(ReviewPromtTest, AFailedRequestLaunchesNothingAndANewOneReplacesTheOneUnderWay) {
    auto& store = Kits::HandIn<LocalReview>();
    store.m_Requesting = Answer::Fails;
    EXPECT_THAT(WinAfter(21), ElementsAre("review request"));

    store.m_Requesting = Answer::Succeeds;
    m_Prompt->TryGetReview();
    // This call comes before the first is answered: two requests go out, but one launch follows.
    m_Prompt->TryGetReview();
    EXPECT_THAT(WinAfter(1), ElementsAre("review request", "review request", "review launch ticket=local"));
}

}  // namespace
