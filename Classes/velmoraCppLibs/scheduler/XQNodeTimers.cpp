#include "velmoraCppLibs/scheduler/XQNodeTimers.h"

#include <utility>

#include "engine/actions/Action.h"

class XQNodeTimers::Ticket {
public:
    Ticket(XQNodeTimers& timers, const engine::Object* node, std::string key,
           engine::Action* action = nullptr)
        : node(node), key(std::move(key)), action(action), list(timers.shared_from_this()) {
        timers.stop(node, this->key);
        timers.tickets[node][this->key] = this;
    }
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket() { list->strikeOff(*this); }

    const engine::Object* const node;
    const std::string key;
    engine::Action* const action;  // Null for a timer of the engine's scheduler.

private:
    std::shared_ptr<XQNodeTimers> list;
};

class XQNodeTimers::DelayedCall : public engine::Action {
public:
    DelayedCall(XQNodeTimers& timers, engine::Node* node, const std::string& key, std::function<void()> task,
                float delay)
        : Action(delay), task(std::move(task)), ticket(timers, node, key, this) {}

    void show(float progress) override {
        if (progress >= 1 && task) std::exchange(task, nullptr)();
    }

private:
    std::function<void()> task;
    Ticket ticket;
};

void XQNodeTimers::startTimer(engine::Node* node, const std::string& key, engine::TimerTask task,
                              engine::Repeat repeat) {
    auto ticket = std::make_shared<Ticket>(*this, node, key);
    node->schedule(
        key, [ticket = std::move(ticket), task = std::move(task)](float step) { task(step); }, repeat);
}

void XQNodeTimers::startDelayedCall(engine::Node* node, const std::string& key, std::function<void()> task,
                                    float delay) {
    node->runAction(engine::make<DelayedCall>(*this, node, key, std::move(task), delay));
}

void XQNodeTimers::stop(const engine::Object* node, std::string_view key) {
    const Ticket* ticket = find(node, key);
    if (!ticket) return;
    const std::string ownKey = ticket->key;  // Ending the timer may destroy the ticket.
    engine::Action* action = ticket->action;
    strikeOff(*ticket);
    if (!action) {
        engine::scheduler().cancel(node, ownKey);
    } else if (engine::Node* target = action->getTarget()) {
        target->stopAction(action);
    }
}

void XQNodeTimers::stopAllOf(const engine::Object* node) {
    for (auto found = tickets.find(node); found != tickets.end(); found = tickets.find(node)) {
        stop(node, found->second.begin()->first);
    }
}

void XQNodeTimers::stopAll() {
    while (!tickets.empty()) stopAllOf(tickets.begin()->first);
}

XQNodeTimers::Ticket* XQNodeTimers::find(const engine::Object* node, std::string_view key) const {
    const auto ofNode = tickets.find(node);
    if (ofNode == tickets.end()) return nullptr;
    const auto found = ofNode->second.find(key);
    return found == ofNode->second.end() ? nullptr : found->second;
}

void XQNodeTimers::strikeOff(const Ticket& ticket) {
    if (find(ticket.node, ticket.key) != &ticket) return;  // A newer timer has taken its name.
    const auto ofNode = tickets.find(ticket.node);
    ofNode->second.erase(ticket.key);
    if (ofNode->second.empty()) tickets.erase(ofNode);
}
