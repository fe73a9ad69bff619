// The save data, changed by field name. A change stays in memory until somebody saves the record.
#pragma once

#include "Game/Core/Data/GameData.h"

namespace Velmora::Core::Data::Editable {

class GameData : public Data::GameData {
public:
    explicit GameData(Raw::GameData record) {
        data = std::move(record);
        for (const Raw::Field& field : Raw::c_Fields) callbacks.try_emplace(field.name);
    }

    // Notifies only when the value differs from the stored one.
    template <class T>
    void Set(std::string_view fieldName, const T& value) {
        T& stored = data.*MemberOf<T>(fieldName);
        if (IsSame(stored, value)) return;
        stored = value;
        RaiseValueChanged(fieldName, value);
    }

    const Raw::GameData& GetData() const { return data; }

private:
    template <class T>
    static bool IsSame(const T& a, const T& b) {
        return a == b;
    }
    // Another list counts as a change, whatever it holds.
    template <class T>
    static bool IsSame(const std::vector<T>& a, const std::vector<T>& b) {
        return &a == &b;
    }
};

}  // namespace Velmora::Core::Data::Editable
