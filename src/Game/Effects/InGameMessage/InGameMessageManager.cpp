#include "Game/Effects/InGameMessage/InGameMessageManager.h"

#include "Engine/Scene/Application.h"

namespace {
constexpr int c_ReferenceHeight = 2400;
}  // namespace

void InGameMessageManager::ShowMessage(std::string message) {
    if (const auto manager = Instance()) manager->EnqueueMessage(std::move(message));
}

void InGameMessageManager::OnFirstFrame() { m_YMove = m_YMove * Screen::Height() / c_ReferenceHeight; }

void InGameMessageManager::EnqueueMessage(std::string message) {
    m_MessageQueue.push(std::move(message));
    if (!m_ShowMessagesSequence.IsRunning()) m_ShowMessagesSequence = StartSequence(ShowMessagesSequence());
}

InGameMessageItem& InGameMessageManager::GetMessageItem() {
    if (m_MessageItemQueue.empty()) return m_InGameMessageTemplate.Instantiate(m_MessageParent.Get());
    const auto item = m_MessageItemQueue.front();
    m_MessageItemQueue.pop();
    return *item;
}

void InGameMessageManager::MessageItemComplete(InGameMessageItem& messageItem) {
    m_MessageItemQueue.emplace(messageItem);
}

Sequence InGameMessageManager::ShowMessagesSequence() {
    while (!m_MessageQueue.empty()) {
        const std::string message = std::move(m_MessageQueue.front());
        m_MessageQueue.pop();

        InGameMessageItem& item = GetMessageItem();
        item.Initialize(message, m_YMove, m_MessageDuration, [manager = Ref<InGameMessageManager>(this), &item] {
            if (manager) manager->MessageItemComplete(item);
        });
        co_await Seconds(m_MessageTimeInterval);
    }
}
