// Weak references. Whatever is kept across frames is kept as a Ref, which reads as empty once its target
// has been destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// The base of everything that a Ref can name, and so of everything that can own a subscription or a tween.
class Referable {
public:
    // A counter that outlives its holder and moves on when the holder is destroyed.
    struct Slot {
        uint64_t generation = 0;
        Slot* nextFree = nullptr;
    };

    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    const Slot* LifetimeSlot() const { return m_Slot; }

private:
    Slot* m_Slot;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : m_Target(target) {
        if (!target) return;
        m_Slot = target->LifetimeSlot();
        m_Generation = m_Slot->generation;
    }
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // Null when empty. The pointer is good until the end of the frame.
    T* Get() const { return m_Slot && m_Slot->generation == m_Generation ? m_Target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    // Following an empty reference throws std::logic_error.
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef(typeid(T*));
        return target;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* m_Target = nullptr;
    const Referable::Slot* m_Slot = nullptr;
    uint64_t m_Generation = 0;
};
