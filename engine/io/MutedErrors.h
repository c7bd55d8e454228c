// Shuts standard error for as long as it lives. Drivers that search for a device print every miss there.
#pragma once

namespace engine {

class MutedErrors {
public:
    MutedErrors();
    MutedErrors(const MutedErrors&) = delete;
    MutedErrors& operator=(const MutedErrors&) = delete;
    ~MutedErrors();

private:
    int original;  // A copy of the descriptor; negative when there was none.
};

}  // namespace engine
