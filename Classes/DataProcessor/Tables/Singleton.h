// The one instance of a class, built on first use.
#pragma once

template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T instance;
        return &instance;
    }
};
