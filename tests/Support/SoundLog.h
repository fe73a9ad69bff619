// Notes the clips that start while it lives.
#pragma once

#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Runtime.h"

class SoundLog : public Referable {
public:
    SoundLog() {
        AudioMixer::OnCommands.Subscribe(this, [this](std::span<const SoundCommand> commands) {
            for (const SoundCommand& command : commands) {
                if (command.kind == SoundCommand::Kind::Start) m_Started.push_back(command);
            }
        });
    }
    ~SoundLog() override { AudioMixer::OnCommands.Unsubscribe(this); }

    // What has started since either of these was last called, in order.
    std::vector<SoundCommand> Take() {
        Runtime::System<AudioMixer>().Flush();
        return std::exchange(m_Started, {});
    }
    std::vector<std::string> TakeNames() {
        std::vector<std::string> names;
        for (const SoundCommand& command : Take()) names.push_back(command.clip->Name());
        return names;
    }

private:
    std::vector<SoundCommand> m_Started;
};
