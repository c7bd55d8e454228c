// Answers the game's Java calls on the desktop. The ad and game-service classes are not found, so
// no ad is ever ready and the service never signs in.
#pragma once

#include "engine/java/Java.h"

class AlertBox;

// The system's language as the game is told it, as in "pt_BR", from the first of the locale's variables
// that is set.
std::string findLocaleLanguage();

class DesktopJava : public engine::JavaBridge {
public:
    // It is the engine's bridge for as long as it lives.
    DesktopJava(AlertBox& alerts, std::string documentFolder);
    DesktopJava(const DesktopJava&) = delete;
    DesktopJava& operator=(const DesktopJava&) = delete;
    ~DesktopJava() override;

    std::optional<engine::JavaValue> callStatic(const engine::JavaMethod& method,
                                                std::span<const engine::JavaValue> arguments) override;

private:
    AlertBox& alerts;
    std::string documentFolder;
};
