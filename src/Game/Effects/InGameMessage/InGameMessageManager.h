// The queue of toasts: short messages for the player, started one after another at a steady pace.
#pragma once

#include <queue>
#include <string>

#include "Engine/Scene/Template.h"
#include "Game/Core/SingletonComponent.h"
#include "Game/Effects/InGameMessage/InGameMessageItem.h"

class InGameMessageManager : public SingletonComponent<InGameMessageManager> {
public:
    // Dropped when the scene has no manager.
    static void ShowMessage(std::string message);

    void EnqueueMessage(std::string message);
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
    Sequence ShowMessagesSequence();

    std::queue<std::string> m_MessageQueue;
    std::queue<Ref<InGameMessageItem>> m_MessageItemQueue;
    SequenceHandle m_ShowMessagesSequence;
};
