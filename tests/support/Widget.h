// Makes the widgets that have no layout of their own, as a layout would.
#pragma once

#include "engine/Layout.h"

namespace test {

template <class T>
engine::Ref<T> widget(std::vector<engine::Element::Attribute> attributes) {
    const engine::Element element{"widget", std::move(attributes), {}};
    engine::Properties properties(element, "test");
    auto node = engine::make<T>();
    node->configure(properties);
    node->onLoaded();
    return node;
}

}  // namespace test
