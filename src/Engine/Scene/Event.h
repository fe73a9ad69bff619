// A list of callbacks, called in the order in which they subscribed. Each subscription names an owner and
// ends with it, so a callback may capture its owner's `this`.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Scene/Ref.h"

using Callback = std::function<void()>;

class Subscription {
public:
    explicit Subscription(const Referable* owner) : m_Owner(owner) { ++s_Count; }
    ~Subscription() { --s_Count; }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    const Referable* Owner() const { return m_Owner.Get(); }

    // How many all events hold between them; it must not grow from level to level.
    static size_t Count() { return s_Count; }

private:
    static inline size_t s_Count = 0;
    Ref<const Referable> m_Owner;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(const Referable* owner, Handler handler) {
        auto list = ListWithout(nullptr);
        list->push_back(std::make_shared<const Entry>(owner, std::move(handler)));
        m_List = std::move(list);
    }

    template <std::derived_from<Referable> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        Subscribe(owner, Handler(std::bind_front(method, owner)));
    }

    // Removes every subscription of the owner.
    void Unsubscribe(const Referable* owner) { m_List = ListWithout(owner); }
    void Clear() { m_List.reset(); }

    // Calls those who were subscribed when the call began. An exception reaches the caller.
    void Raise(Args... args) const {
        const auto list = m_List;
        if (!list) return;
        for (const auto& entry : *list) {
            if (entry->Owner()) entry->handler(args...);
        }
    }

private:
    struct Entry : Subscription {
        Entry(const Referable* owner, Handler call) : Subscription(owner), handler(std::move(call)) {}
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    // The list is replaced, never edited, so a handler may change it in the middle of a Raise.
    std::shared_ptr<List> ListWithout(const Referable* owner) const {
        auto list = m_List ? std::make_shared<List>(*m_List) : std::make_shared<List>();
        std::erase_if(*list, [owner](const auto& entry) { return !entry->Owner() || entry->Owner() == owner; });
        return list;
    }

    std::shared_ptr<const List> m_List;
};
