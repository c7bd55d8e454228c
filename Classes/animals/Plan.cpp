/*
 * Appends steps to a plan in call order, rolling dice for strolls and for picks among labels.
 */
#include "animals/Plan.h"

#include "animals/AnimalLabels.h"
#include "animals/Dice.h"

void Plan::add(std::initializer_list<std::string_view> labels) {
    for (const auto label : labels) add(label);
}

void Plan::addReversed(std::initializer_list<std::string_view> labels) {
    for (const auto label : labels) addReversed(label);
}

void Plan::addStroll(int mostStrides) {
    const int repeat = rollBetween(0, mostStrides - 1);
    steps.push_back({AnimalLabel::walking, repeat, roll(50)});
}

bool Plan::addFirstRolled(int percent, std::initializer_list<std::string_view> labels) {
    // Later labels roll only when the earlier ones lose: at 50 percent, two labels get 50 and 25
    // percent, and nothing is added in the remaining 25.
    for (const auto label : labels) {
        if (!roll(percent)) continue;
        add(label);
        return true;
    }
    return false;
}
