// The timers that one keyed scheduler has put on nodes, so that it can find and end them again.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// The engine owns the timers. Each carries a ticket that strikes it off this list when the engine lets it go,
// so nothing is left behind, however a timer or its node comes to an end.
class XQNodeTimers : public std::enable_shared_from_this<XQNodeTimers> {
public:
    void startTimer(engine::Node* node, const std::string& key, engine::TimerTask task,
                    engine::Repeat repeat);
    void startDelayedCall(engine::Node* node, const std::string& key, std::function<void()> task,
                          float delay);

    void stop(const engine::Object* node, std::string_view key);
    void stopAllOf(const engine::Object* node);
    void stopAll();

private:
    class Ticket;
    class DelayedCall;
    using TicketsByKey = std::map<std::string, Ticket*, std::less<>>;

    Ticket* find(const engine::Object* node, std::string_view key) const;
    void strikeOff(const Ticket& ticket);

    std::map<const engine::Object*, TicketsByKey> tickets;  // The nodes are only compared: one may be gone.
};
