// Describes a button that a developer's tool shows for an operation.
#pragma once

#include <string>
#include <utility>

namespace AttributeExtensions {

class ButtonAttribute {
public:
    explicit ButtonAttribute(const std::string& methodName) : ButtonAttribute(methodName, methodName) {}
    ButtonAttribute(std::string methodName, std::string displayName)
        : m_MethodName(std::move(methodName)), m_DisplayName(std::move(displayName)) {}

    const std::string& MethodName() const { return m_MethodName; }
    const std::string& DisplayName() const { return m_DisplayName; }

private:
    std::string m_MethodName;
    std::string m_DisplayName;
};

}  // namespace AttributeExtensions
