/*
 * Plays at random to upset the game: MakeMischief picks one act from a weighted list, and CalmDown
 * brings back a state that can be played. Touches go straight into the input queue, and the Watch
 * runs the frames between them. A finger may stay down from one act to the next, with its last
 * point kept in m_Finger, so acts overlap as they would in careless hands. Choices are drawn from
 * m_Dice, and most acts leave a note in a short log of the latest ones.
 */
#include "playtest/Monkey/Hands.h"

#include "Engine/Input/InputQueue.h"
#include "Engine/Scene/Application.h"
#include "Kits/Kits.h"
#include "Kits/Local/LocalAdMediation.h"
#include "playtest/Play/LevelPlay.h"

namespace {

constexpr size_t c_ActsRemembered = 30;
constexpr int c_FirstFinger = 0;
constexpr int c_SecondFinger = 1;

constexpr Vec2i c_PlayableSizes[] = {{540, 960}, {1080, 2400}, {320, 480}, {768, 1024}, {1280, 720}, {400, 1100}};
constexpr Vec2i c_AbsurdSizes[] = {{0, 0}, {2, 2000}, {4000, 3}};
// Seconds per frame, from 250 frames a second to a stall of 0.7 s. The usual rates are listed
// twice to come up more often.
constexpr float c_Paces[] = {0.004f, 1.0f / 75, 1.0f / 60, 1.0f / 60, 1.0f / 30, 1.0f / 30, 0.07f, 0.7f};
constexpr Answer c_AdAnswers[] = {Answer::Succeeds, Answer::Succeeds, Answer::Succeeds, Answer::Fails,
                                  Answer::Never};

InputQueue& Queue() { return Runtime::System<InputQueue>(); }

// Each entry is equally likely, so repeating one raises its odds. The upper end of the range is
// exclusive, and the choices must not be empty.
auto AnyOf(const auto& choices, RandomStream& dice) {
    return choices[static_cast<size_t>(dice.Range(0, static_cast<int>(std::size(choices))))];
}

}  // namespace

void Hands::Note(std::string_view act) {
    // Drops the oldest act once 30 are held, so the log stays short however long the run is.
    if (m_LatestActs.size() == c_ActsRemembered) m_LatestActs.pop_front();
    const auto& clock = Runtime::Current().Clock();
    m_LatestActs.push_back(fmt::format("frame {} ({:.2f} s): {}", clock.frame, clock.now, act));
}

void Hands::Dawdle() {
    // Plays 0 to 2 frames. With none, two touch events reach the game within the same frame.
    for (int frames = m_Dice.Range(0, 3); frames > 0; --frames) m_Watch.Frame();
}

void Hands::Press(Vec2 point) {
    // An earlier act may have left the finger down, so it is lifted at its last point before it
    // goes down elsewhere.
    Queue().Release(c_FirstFinger, m_Finger);
    Queue().Press(c_FirstFinger, m_Finger = point);
    Dawdle();
}

void Hands::Drag(Vec2 point) {
    Queue().Move(c_FirstFinger, m_Finger = point);
    Dawdle();
}

void Hands::Release() {
    Note("let go");
    Queue().Release(c_FirstFinger, m_Finger);
    Dawdle();
}

void Hands::Tap(std::string_view what, Vec2 point) {
    Note(fmt::format("tap {}", what));
    Press(point);
    Queue().Release(c_FirstFinger, point);
    Dawdle();
}

void Hands::Draw(const Link& link) {
    // Looked up first, since the board may be gone before the finger is through.
    std::vector<Vec2> points;
    for (const Vec2i cell : link) points.push_back(ScreenPointOf(cell));
    Note(fmt::format("draw through {} cells", points.size()));
    // The link must have at least one cell. The finger stays down at the end, and a later act
    // decides whether the link is let go, cancelled or dragged on.
    Press(points.front());
    for (const Vec2 point : std::span(points).subspan(1)) Drag(point);
}

void Hands::MakeMischief(bool mayLeaveLevel) {
    // An act that is listed more often is more likely.
    static constexpr void (Hands::* c_Acts[])() = {
        &Hands::TapAnyButton,
        &Hands::TapAnyButton,
        &Hands::TapAnyButton,
        &Hands::TapAnyButton,
        &Hands::HoldAnyButton,
        &Hands::TapAnywhere,
        &Hands::DragWildly,
        &Hands::StartLink,
        &Hands::Release,
        &Hands::CancelTouch,
        &Hands::TouchWithSecondFinger,
        &Hands::ChangeFocus,
        &Hands::Pause,
        &Hands::Resize,
        &Hands::ChangePace,
        &Hands::ChangeAds,
        &Hands::Wait,
        &Hands::Wait,
        &Hands::Wait,
    };
    // Set before the act runs, because AnyButton reads it to leave out the home and restart
    // buttons.
    m_MayLeaveLevel = mayLeaveLevel;
    (this->*AnyOf(c_Acts, m_Dice))();
}

// Lifts the finger and returns the focus, then resizes until the size is a playable one. It has to
// loop, since Resize can pick an absurd size again.
void Hands::CalmDown() {
    Release();
    if (!m_HasFocus) ChangeFocus();
    while (std::ranges::count(c_PlayableSizes, Screen::Size()) == 0) Resize();
}

// Also a little beyond the edges, as a mouse can go.
Vec2 Hands::AnyPoint() {
    const float x = m_Dice.Range(-0.1f, 1.1f);
    return Vec2(x, m_Dice.Range(-0.1f, 1.1f)) * Vec2(Screen::Size());
}

// Gives nothing when no permitted button is on the screen, which callers have to handle.
std::optional<OnScreen::SeenButton> Hands::AnyButton() {
    std::vector<OnScreen::SeenButton> buttons = OnScreen::Buttons();
    std::erase_if(buttons, [this](const auto& button) {
        return !m_MayLeaveLevel && (button.name == "HomeButton" || button.name == "RestartButton");
    });
    if (buttons.empty()) return {};
    return AnyOf(buttons, m_Dice);
}

void Hands::TapAnyButton() {
    const auto button = AnyButton();
    if (!button) return;
    // One to three taps at the point found at first. The button may be gone after the first tap,
    // and the rest then land on whatever has taken its place.
    for (int taps = m_Dice.Range(1, 4); taps > 0; --taps) Tap(button->name, button->middle);
}

void Hands::HoldAnyButton() {
    const auto button = AnyButton();
    if (!button) return;
    Note("hold " + button->name);
    Press(button->middle);
}

void Hands::TapAnywhere() { Tap("anywhere", AnyPoint()); }

void Hands::DragWildly() {
    Note("drag wildly");
    // Half of the time there is no new press, so the strokes carry on from the last touch, or move
    // a finger that is not down.
    if (m_Dice.Range(0, 2) == 0) Press(AnyPoint());
    for (int strokes = m_Dice.Range(1, 6); strokes > 0; --strokes) Drag(AnyPoint());
    Queue().TurnWheel(m_Dice.Range(-5.0f, 5.0f));
}

// Whether or not it is the player's turn.
void Hands::StartLink() {
    if (GridManager::Instance()) Draw(Casual(m_Dice.Bits())(BoardView::Look()));
}

void Hands::CancelTouch() {
    Note("cancel the touch");
    Queue().Cancel(c_FirstFinger);
    Dawdle();
}

void Hands::TouchWithSecondFinger() {
    const auto button = AnyButton();
    const Vec2 point = button ? button->middle : AnyPoint();
    Note(fmt::format("second finger on {}", button ? button->name : "anything"));
    // The first finger is not lifted, so the game may have two touches at once.
    Queue().Press(c_SecondFinger, point);
    Dawdle();
    Queue().Release(c_SecondFinger, point);
}

void Hands::ChangeFocus() {
    m_HasFocus = !m_HasFocus;
    Note(m_HasFocus ? "give the focus back" : "take the focus away");
    Runtime::Current().SetFocus(m_HasFocus);
    // Checked before any further frame is played, so the save must be complete by the time the
    // loss of focus has been handled.
    if (!m_HasFocus) m_Watch.GetLedger().CheckSaveFile();
    Dawdle();
}

// A paused game gets no frames.
void Hands::Pause() {
    Note("pause and resume");
    Runtime::Current().SetPaused(true);
    Runtime::Current().SetPaused(false);
    m_Watch.GetLedger().Check();
}

void Hands::Resize() {
    // One time in five the size is an absurd one, such as 0 x 0.
    const Vec2i size = m_Dice.Range(0, 5) == 0 ? AnyOf(c_AbsurdSizes, m_Dice) : AnyOf(c_PlayableSizes, m_Dice);
    Note(fmt::format("resize to {} x {}", size.x, size.y));
    Runtime::Current().SetScreenSize(size);
    Dawdle();
}

void Hands::ChangePace() { m_Watch.SetPace(AnyOf(c_Paces, m_Dice)); }

void Hands::ChangeAds() {
    // The cast is to a reference, so it throws if the ads in use are not the local ones.
    auto& ads = dynamic_cast<LocalAdMediation&>(Kits::Get<AdMediation>());
    for (Answer* answer : {&ads.m_Starting, &ads.m_Loading, &ads.m_Showing}) *answer = AnyOf(c_AdAnswers, m_Dice);
    // Kept rare, because no further ad can be asked for after one that was lost on its way to the screen.
    if (ads.m_Showing == Answer::Never && m_Dice.Range(0, 4) > 0) ads.m_Showing = Answer::Fails;
    Note("change how ads answer");
}

void Hands::Wait() { m_Watch.PlayUpTo(3); }
