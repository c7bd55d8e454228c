// The labels that an animal has decided to play next, in order.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

class Plan {
public:
    static constexpr int kEndless = -1;

    struct Step {
        std::string_view label;
        int repeat = 0;  // Passes after the first.
        bool isReversed = false;
    };

    Plan() = default;
    Plan(std::initializer_list<std::string_view> labels) { add(labels); }

    void add(std::string_view label, int repeat = 0) { steps.push_back({label, repeat, false}); }
    void add(std::initializer_list<std::string_view> labels);
    void addReversed(std::string_view label, int repeat = 0) { steps.push_back({label, repeat, true}); }
    void addReversed(std::initializer_list<std::string_view> labels);
    void addEndless(std::string_view label) { add(label, kEndless); }
    // From one to mostStrides strides, as likely backwards as forwards.
    void addStroll(int mostStrides);
    // The first of the labels to win a roll of its own, if any does.
    bool addFirstRolled(int percent, std::initializer_list<std::string_view> labels);

    const std::vector<Step>& getSteps() const { return steps; }

private:
    std::vector<Step> steps;
};
