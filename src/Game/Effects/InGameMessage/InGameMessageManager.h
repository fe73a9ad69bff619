// The queue of toasts: short messages for the player, started one after another at a steady pace.
#pragma once

#include <queue>
#include <string>

#include "Engine/Scene/Template.h"
#include "Game/Core/SingletonComponent.h"
#include "Game/Effects/InGameMessage/InGameMessageItem.h"

class InGameMessageManager : public SingletonComponent<InGameMessageManager> {
public:
    // Dropped when the scene has no manager. A message with more to read than a glance can be given a longer life.
    static void ShowMessage(std::string message);
    static void ShowMessage(std::string message, float duration);

    void EnqueueMessage(std::string message);
    void EnqueueMessage(std::string message, float duration);
    InGameMessageItem& GetMessageItem();
    void MessageItemComplete(InGameMessageItem& messageItem);

    void OnFirstFrame() override;

    TemplateOf<InGameMessageItem> m_InGameMessageTemplate;
    Ref<SceneObject> m_MessageParent;
    float m_MessageTimeInterval = 0.5f;
    float m_MessageDuration = 1;
    // In pixels of a screen 2400 high; rescaled to the real one before the first frame.
    int m_YMove = 120;

private:
    struct Message {
        std::string text;
        float duration = 0;
    };

    Sequence ShowMessagesSequence();

    std::queue<Message> m_MessageQueue;
    std::queue<Ref<InGameMessageItem>> m_MessageItemQueue;
    SequenceHandle m_ShowMessagesSequence;
};
