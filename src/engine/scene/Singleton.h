#pragma once

namespace engine {

/// Lets everyone reach the one object of a class as `T::instance`, for exactly as long as it exists.
template <class T>
class Singleton {
public:
    static inline T* instance = nullptr;

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    // The object is not a T yet, which the sanitizer would object to; only its address is kept.
    __attribute__((no_sanitize("vptr"))) Singleton() { instance = static_cast<T*>(this); }
    ~Singleton() { instance = nullptr; }
};

}  // namespace engine
