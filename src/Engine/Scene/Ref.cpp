/*
 * Gives each Referable a slot whose generation moves on at destruction, which empties the Refs
 * that recorded the old number. Slots are reused through a free list but keep counting: a Ref
 * taken at generation 0 stays empty when the next holder has 1.
 */
#include "Engine/Scene/Ref.h"

#include <deque>
#include <memory>
#include <stdexcept>
#include <utility>

#include <cxxabi.h>
#include <fmt/format.h>

namespace {

Referable::Slot* s_FirstFree = nullptr;

Referable::Slot* TakeSlot() {
    // Never freed: class-wide Refs may still be read while the process ends.
    static auto& slots = *new std::deque<Referable::Slot>;
    // A deque does not move its elements when it grows at the end, so slot pointers stay valid.
    if (!s_FirstFree) return &slots.emplace_back();
    return std::exchange(s_FirstFree, s_FirstFree->nextFree);
}

}  // namespace

Referable::Referable() : m_Slot(TakeSlot()) {}

Referable::~Referable() {
    ++m_Slot->generation;
    m_Slot->nextFree = std::exchange(s_FirstFree, m_Slot);
}

void ThrowEmptyRef(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free; when demangling fails it is
    // null and the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(
        fmt::format("Followed a reference ({}) that is unset or destroyed", name ? name.get() : type.name()));
}
