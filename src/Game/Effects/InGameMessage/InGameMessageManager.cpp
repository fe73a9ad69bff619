/*
 * Messages wait in one queue while a single sequence takes them out, starting a toast and then
 * pausing. A finished toast comes back through its callback into a second queue, from which
 * GetMessageItem reuses it before making a new one.
 */
#include "Game/Effects/InGameMessage/InGameMessageManager.h"

#include "Engine/Scene/Application.h"

namespace {
constexpr int c_ReferenceHeight = 2400;
}  // namespace

void InGameMessageManager::ShowMessage(std::string message) {
    if (const auto manager = Instance()) manager->EnqueueMessage(std::move(message));
}

void InGameMessageManager::ShowMessage(std::string message, float duration) {
    if (const auto manager = Instance()) manager->EnqueueMessage(std::move(message), duration);
}

// Multiplying first matters in whole numbers: on a screen 1200 high, 120 * 1200 / 2400 is 60,
// while 120 / 2400 would be 0.
void InGameMessageManager::OnFirstFrame() { m_YMove = m_YMove * Screen::Height() / c_ReferenceHeight; }

void InGameMessageManager::EnqueueMessage(std::string message) {
    EnqueueMessage(std::move(message), m_MessageDuration);
}

void InGameMessageManager::EnqueueMessage(std::string message, float duration) {
    m_MessageQueue.push({std::move(message), duration});
    // A running sequence picks up the new message itself; a second one would break the pace.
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
        const Message message = std::move(m_MessageQueue.front());
        m_MessageQueue.pop();

        InGameMessageItem& item = GetMessageItem();
        // The toast may finish after the manager is gone, so the callback holds a Ref and tests
        // it.
        item.Initialize(message.text, m_YMove, message.duration,
                        [manager = Ref<InGameMessageManager>(this), &item] {
                            if (manager) manager->MessageItemComplete(item);
                        });
        co_await Seconds(m_MessageTimeInterval);
    }
}
