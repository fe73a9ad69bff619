// The arguments of a command: "--name value" pairs and plain words. A command takes those that it knows, and then
// refuses the rest. Whatever is wrong with them is thrown as a UsageError.
#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Scenes/GameScene.h"

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Options {
public:
    struct Range {
        int first = 0;
        int last = 0;
    };

    explicit Options(std::vector<std::string> arguments) : m_Arguments(std::move(arguments)) {}

    std::optional<std::string> Take(std::string_view name);
    // An option without a value.
    bool TakeFlag(std::string_view name) { return std::erase(m_Arguments, name) > 0; }
    // The first choice when the option is left out.
    std::string TakeChoice(std::string_view name, std::initializer_list<std::string_view> choices);
    // A whole number from 0 up.
    int TakeNumber(std::string_view name, int fallback);
    // "A-B", or "A" alone, counted from 1.
    std::optional<Range> TakeRange(std::string_view name);
    // "WxH", in pixels.
    std::optional<Vec2i> TakeSize(std::string_view name);
    // --scene battle|shooter
    SceneKind TakeScene();
    // The first argument left, so the named options are taken before it. `what` is for the message.
    std::string TakeWord(std::string_view what);

    void RefuseTheRest() const;

private:
    std::vector<std::string> m_Arguments;
};
