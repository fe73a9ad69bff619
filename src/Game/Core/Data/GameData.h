// The save data, read and watched by field name. An unknown name throws std::invalid_argument, and a T that is not
// the field's type throws std::bad_cast.
#pragma once

#include <any>
#include <map>
#include <typeinfo>

#include "Engine/Scene/Event.h"
#include "Game/Core/Data/Editable/Raw/GameData.h"

namespace Velmora::Core::Data {

class GameData {
public:
    template <class T>
    const T& Get(std::string_view fieldName) const {
        return data.*MemberOf<T>(fieldName);
    }

    // A field has one callback, which this replaces. Whatever `action` captures must outlive the view.
    template <class T>
    void OnValueChanged(std::string_view fieldName, std::function<void(T)> action) {
        CallbackOf(fieldName) = std::move(action);
    }

    // With the name of the field that changed.
    Event<const GameData&, std::string_view> PropertyChanged;

protected:
    using Record = Editable::Raw::GameData;

    template <class T>
    static T Record::* MemberOf(std::string_view fieldName) {
        const auto* member = std::get_if<T Record::*>(&FieldOf(fieldName).member);
        if (!member) throw std::bad_cast();
        return *member;
    }

    template <class T>
    void RaiseValueChanged(std::string_view fieldName, const T& newValue) {
        PropertyChanged.Raise(*this, fieldName);
        const std::any& callback = CallbackOf(fieldName);
        if (!callback.has_value()) return;
        if (const auto action = std::any_cast<std::function<void(T)>>(callback)) action(newValue);
    }

    Record data;
    std::map<std::string_view, std::any> callbacks;

private:
    static const Editable::Raw::Field& FieldOf(std::string_view fieldName);
    std::any& CallbackOf(std::string_view fieldName);
};

}  // namespace Velmora::Core::Data
