// The rolling number of the HUD, written into the text of its own object. A rise counts up in real time; a fall, or
// any change while it is hidden, shows at once.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Text/Text.h"

namespace Velmora::UI {

class NumberCounter : public Component {
public:
    void OnCreated() override;

    // The value last asked for, which the text may not have reached yet.
    int Value() const { return _value; }
    // On screen it counts to the value without a delay, a fall included; hidden it shows it at once.
    void Value(int value);
    // These abbreviate. The instant one changes only what is shown.
    void SetValue(int value, float delay = 0);
    void SetValueInstantly(int value);
    // The same in plain digits.
    void SetProgressionValue(int value, int targetValue, float delay = 0);
    void SetProgressionValueInstantly(int value, int targetValue);
    // Shows the value at once, and counts the next change from it: for a number that starts anew.
    void ResetProgressionValue(int value);
    void SetColor(Color color);

    // 999, 1.2k, 12k, 1.2m and so on.
    static std::string ScoreShow(int score);

    // Looked up at creation.
    Ref<::Text> Text;
    int CountFPS = 30;
    float Duration = 1;

private:
    using Format = std::string (*)(int);

    bool CountsUpTo(int value) const;
    void UpdateText(int newValue, float delay = 0);
    void UpdateProgressionText(int newValue, int targetValue, float delay = 0);
    Sequence CountText(int newValue, float delay = 0);
    Sequence CountProgressionText(int newValue, int targetValue, float delay = 0);
    Sequence CountUpSequence(int newValue, float delay, Format format);
    void StartCount(Sequence count);
    void ShowAtOnce(std::string_view text);

    int _value = 0;
    SequenceHandle CountingSequence;
};

}  // namespace Velmora::UI
