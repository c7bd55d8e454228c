// Builds the process-wide services.
#pragma once

// A new, initialised T that is never destroyed, so that no service outlives another on the way out.
template <class T>
T* createImmortal() {
    T* service = new T;
    service->init();
    return service;
}
