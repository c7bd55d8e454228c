// Reference counting: the base of every shared object, its smart pointer and its factories.
#pragma once

#include <atomic>
#include <concepts>
#include <utility>

namespace engine {

// An object is born with one reference, which its factory takes over. One that is static or on
// the stack keeps that reference, so holding it in a Retained never deletes it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    int getReferenceCount() const { return references.load(std::memory_order_relaxed); }

private:
    template <class T>
    friend class Retained;

    void retain() const { references.fetch_add(1, std::memory_order_relaxed); }
    void release() const;

    mutable std::atomic<int> references = 1;
};

// Keeps an object alive. It converts to and from a plain pointer, and T may be incomplete
// wherever the pointer is only held, copied or destroyed.
template <class T>
class Retained {
public:
    Retained() = default;
    Retained(std::nullptr_t) {}
    Retained(T* value) : Retained(value, value) {}
    Retained(const Retained& other) : Retained(other.pointer, other.object) {}
    Retained(Retained&& other) noexcept { swap(other); }
    template <class U>
        requires std::convertible_to<U*, T*>
    Retained(const Retained<U>& other) : Retained(other.get()) {}
    ~Retained() {
        if (object) object->release();
    }

    Retained& operator=(Retained other) noexcept {
        swap(other);
        return *this;
    }

    // Takes over the reference that a new object is born with.
    static Retained adopt(T* newborn) {
        Retained held;
        held.pointer = newborn;
        held.object = newborn;
        return held;
    }

    T* get() const { return pointer; }
    T* operator->() const { return pointer; }
    T& operator*() const { return *pointer; }
    operator T*() const { return pointer; }

private:
    Retained(T* typed, const Object* base) : pointer(typed), object(base) {
        if (object) object->retain();
    }

    void swap(Retained& other) noexcept {
        std::swap(pointer, other.pointer);
        std::swap(object, other.object);
    }

    T* pointer = nullptr;
    const Object* object = nullptr;
};

// Keeps the object alive until the end of the present tick or input event. Main thread only.
void releaseLater(Retained<Object> object);
void drainReleasePool();

// Builds a T and runs its init with the arguments (a T without init gets them in its constructor).
// Null when init fails. Safe on any thread.
template <class T, class... Args>
Retained<T> make(Args&&... args) {
    if constexpr (requires(T& built) { built.init(std::forward<Args>(args)...); }) {
        auto object = Retained<T>::adopt(new T);
        if (!object->init(std::forward<Args>(args)...)) return nullptr;
        return object;
    } else {
        return Retained<T>::adopt(new T(std::forward<Args>(args)...));
    }
}

// As make, but the release pool holds the object: it goes at the end of the tick unless it has
// been given to a parent or a Retained by then.
template <class T, class... Args>
T* create(Args&&... args) {
    Retained<T> object = make<T>(std::forward<Args>(args)...);
    if (object) releaseLater(object);
    return object;
}

}  // namespace engine
