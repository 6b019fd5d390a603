/*
 * Creates the one registry on first use, so static registrations from other source files can come
 * in any order, and finds a class's first layout by its type.
 */
#include "QXNodeLoaderLibrary.h"

#include <algorithm>

QXNodeLoaderLibrary& QXNodeLoaderLibrary::getSigleton() {
    static QXNodeLoaderLibrary library;
    return library;
}

std::string_view QXNodeLoaderLibrary::usualLayout(std::type_index type) const {
    const auto entry = std::ranges::find(m_entries, type, &Entry::type);
    // A class entered without layouts, as QXNoTouchLayer is, fails this check too.
    if (!ENGINE_CHECK(entry != m_entries.end() && !entry->layouts.empty())) return {};
    return entry->layouts.front();
}
