// The registry of the classes that layouts may name. Each class enters itself, so there is no list to keep.
#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Layout.h"

class QXNodeLoaderLibrary {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        /// The files whose root is of this class, the usual one first.
        std::vector<std::string> layouts;
    };

    static QXNodeLoaderLibrary& getSigleton();
    static engine::Layouts& getReader() { return engine::layouts(); }

    template <class T>
    bool RegistLib(const char* name, std::initializer_list<const char*> layouts) {
        getReader().addKind<T>(name);
        m_entries.push_back({name, typeid(T), {layouts.begin(), layouts.end()}});
        return true;
    }

    const std::vector<Entry>& entries() const { return m_entries; }
    std::string_view usualLayout(std::type_index type) const;

private:
    std::vector<Entry> m_entries;
};

/// Goes into the class's own source file, with all the layouts that it has:
/// `REGISTER_CLASS(QXFightBoy, "QXFightBoy.ccbi", "QXFightBoyRight.ccbi");`
#define REGISTER_CLASS(Class, ...)                            \
    [[maybe_unused]] static const bool k##Class##Registered = \
        QXNodeLoaderLibrary::getSigleton().RegistLib<Class>(#Class, {__VA_ARGS__})

/// A new instance, bound to its layout. Null, and logged, if that cannot be read.
template <class T>
engine::Ref<T> LoadLayout(std::string_view file = QXNodeLoaderLibrary::getSigleton().usualLayout(typeid(T))) {
    return QXNodeLoaderLibrary::getReader().read<T>(file);
}

/// The same, in a scene of its own.
template <class T>
engine::Ref<engine::Scene> LoadScene() {
    return engine::Scene::with(LoadLayout<T>());
}

/// The one instance of a dialog that lasts as long as the process. It is never destroyed: the engine goes first.
template <class T>
T* LoadForGood() {
    static auto& instance = *new engine::Ref<T>;
    if (!instance) instance = LoadLayout<T>();
    return instance.get();
}
