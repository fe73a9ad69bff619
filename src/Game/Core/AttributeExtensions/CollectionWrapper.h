// Wraps a collection so that a developer's tool can show it as one value.
#pragma once

#include <vector>

namespace AttributeExtensions {

struct CollectionWrapperBase {};

template <class T>
struct CollectionWrapper : CollectionWrapperBase {
    std::vector<T> Elements;
};

}  // namespace AttributeExtensions
