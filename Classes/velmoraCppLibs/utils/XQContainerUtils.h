// Appends, rotates, shuffles, searches and prints lists.
#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

class XQContainerUtils {
public:
    // The source must be another list than the target.
    template <typename T>
    static void appendVector(std::vector<T>& target, const std::vector<T>& source) {
        target.insert(target.end(), source.begin(), source.end());
    }

    static std::string getJoinString(const std::vector<std::string>& list, std::string_view separator);

    // Rotates to the left: "a b c d" by 1 is "b c d a". A negative number moves nothing.
    template <typename T>
    static void slideVector(std::vector<T>& list, int places) {
        if (list.empty() || places < 0) return;
        std::rotate(list.begin(), list.begin() + places % std::ssize(list), list.end());
    }

    template <typename T>
    static void mixVector(std::vector<T>& list) {
        // The rest keeps its order after each draw, so that a seed always gives the same shuffle.
        for (auto rest = list.begin(); rest != list.end(); ++rest) {
            const auto drawn = rest + engine::randomBelow(static_cast<int>(list.end() - rest));
            std::rotate(rest, drawn, drawn + 1);
        }
    }

    // The index of the first equal element, or -1.
    template <typename List, typename Value>
    static int getFindIndex(const List& list, const Value& value) {
        const auto found = std::find(std::begin(list), std::end(list), value);
        return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
    }

    template <typename List, typename Value>
    static bool isContain(const List& list, const Value& value) {
        return getFindIndex(list, value) >= 0;
    }

    // The index of the element nearest to the value, the lowest on a tie; -1 for an empty list.
    template <typename List, typename Value>
    static int getNearIndex(const List& list, Value value) {
        const auto nearest = std::min_element(std::begin(list), std::end(list), [value](auto a, auto b) {
            return std::abs(a - value) < std::abs(b - value);
        });
        return nearest == std::end(list) ? -1 : static_cast<int>(nearest - std::begin(list));
    }

    // One line for the log, such as "vector(2) { 1, 2 }".
    template <typename T>
    static std::string getLogString(const std::vector<T>& list) {
        std::vector<std::string> texts;
        texts.reserve(list.size());
        for (const T& element : list) texts.push_back(describe(element));
        return "vector(" + std::to_string(list.size()) + ") { " + getJoinString(texts, ", ") + " }";
    }

private:
    static std::string describe(const std::string& text) { return text; }
    static std::string describe(int number);
    static std::string describe(float number);
    static std::string describe(engine::Vec2 point);
    static std::string describe(engine::Size size);
    static std::string describe(const engine::Rect& rect);
    static std::string describe(const engine::Object* object);
};
