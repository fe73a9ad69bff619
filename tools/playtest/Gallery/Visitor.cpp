/*
 * Carries out the tour's touches and keys through the run and waits for what should follow, naming
 * the page in each wait. Tapped buttons are remembered for the final check that none was left out.
 */
#include "playtest/Gallery/Visitor.h"

#include "Engine/Input/InputQueue.h"
#include "playtest/Gallery/Wallet.h"
#include "playtest/OnScreen.h"

void Visitor::Tap(std::string_view button, double seconds) {
    run.TapButton(button);
    m_Tapped.emplace(button);
    run.Play(seconds);
}

void Visitor::PressKey(char key) {
    Runtime::System<InputQueue>().PressKey(key);
    run.Frames();
}

void Visitor::Slide(Vec2 from, Vec2 to) {
    constexpr int c_Steps = 10;
    run.Press(from);
    // Moves in ten equal steps, ending exactly at the target, so the game sees a drag and not one
    // jump.
    for (int step = 1; step <= c_Steps; ++step) run.Drag(Lerp(from, to, static_cast<float>(step) / c_Steps));
}

void Visitor::Expect(std::string_view what, const std::function<bool()>& condition) {
    run.Await(fmt::format("{} on the page {}", what, m_Page->Object().Name()), condition);
}

void Visitor::ExpectText(std::string_view text) {
    // The debug format quotes the text and escapes line breaks, which keeps the message on one
    // line.
    Expect(fmt::format("{:?}", text), [text] { return OnScreen::Shows(text); });
}

void Visitor::ExpectCoins(int coins) {
    Expect(fmt::format("{} coins", coins), [coins] { return Wallet::Coins() == coins; });
}

void Visitor::ExpectAllTried() const {
    for (const auto& action : m_Page->Actions().Elements) {
        // Relies on a button being named after its action's method.
        if (!m_Tapped.contains(action.MethodName())) {
            throw std::runtime_error(fmt::format("The tour never taps {}", action.MethodName()));
        }
    }
}
