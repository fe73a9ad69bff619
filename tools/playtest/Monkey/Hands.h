// All that the monkey can do to the game, with the sloppy timing of a child. It remembers the latest of it, to tell
// how a failure came about.
#pragma once

#include <deque>

#include "playtest/Monkey/Watch.h"
#include "playtest/OnScreen.h"
#include "playtest/Play/BoardView.h"

class Hands {
public:
    Hands(Watch& watch, RandomStream& dice) : m_Watch(watch), m_Dice(dice) {}

    void Tap(std::string_view what, Vec2 point);
    // Leaves the finger on the last cell.
    void Draw(const Link& link);
    void Release();

    // One random act, which may leave the finger down, the focus lost or the window absurd. Home and restart are
    // spared unless `mayLeaveLevel`, or no level would ever be finished.
    void MakeMischief(bool mayLeaveLevel);
    // Undoes what would keep anyone from playing.
    void CalmDown();

    const std::deque<std::string>& LatestActs() const { return m_LatestActs; }

private:
    void Note(std::string_view act);
    void Press(Vec2 point);
    void Drag(Vec2 point);
    // Often no frame at all, so that several events arrive together.
    void Dawdle();
    Vec2 AnyPoint();
    std::optional<OnScreen::SeenButton> AnyButton();

    void TapAnyButton();
    void HoldAnyButton();
    void TapAnywhere();
    void DragWildly();
    void StartLink();
    void CancelTouch();
    void TouchWithSecondFinger();
    void ChangeFocus();
    void Pause();
    void Resize();
    void ChangePace();
    void ChangeAds();
    void Wait();

    Watch& m_Watch;
    RandomStream& m_Dice;
    Vec2 m_Finger{0};
    bool m_MayLeaveLevel = false;
    bool m_HasFocus = true;
    std::deque<std::string> m_LatestActs;
};
