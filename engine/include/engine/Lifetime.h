// Owning a node, and pointing at something that may die first.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
using Ref = std::shared_ptr<T>;

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

/// Base of whatever a `Weak` should notice the death of. Every node is one.
class Mortal {
public:
    Mortal() = default;
    Mortal(const Mortal&) = delete;
    Mortal& operator=(const Mortal&) = delete;
    virtual ~Mortal() = default;

    std::weak_ptr<void> life() const {
        if (!m_life) m_life = std::make_shared<char>();
        return m_life;
    }

private:
    mutable std::shared_ptr<char> m_life;
};

/// A plain pointer that turns null when its object dies: the way to store a delegate. `T` may be any interface of
/// the object. An object that is no `Mortal` is taken to live for ever.
template <class T>
class Weak {
public:
    Weak(T* object = nullptr) : m_object(object) {
        if (const auto* mortal = dynamic_cast<const Mortal*>(object)) {
            m_life = mortal->life();
            m_watched = true;
        }
    }

    T* get() const { return m_watched && m_life.expired() ? nullptr : m_object; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    T* m_object;
    std::weak_ptr<void> m_life;
    bool m_watched = false;
};

/// Wraps a callback so that it does nothing once its owner has died.
template <class Callback>
auto whileAlive(const Mortal* owner, Callback callback) {
    return [life = owner->life(), callback = std::move(callback)](auto&&... arguments) {
        if (!life.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine
