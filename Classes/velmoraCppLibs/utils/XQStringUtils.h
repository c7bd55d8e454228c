// Tests, splits and builds texts.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class XQStringUtils {
public:
    // A borrowed list of texts: a braced list, a constant table or a vector. It copies nothing.
    class TextList {
    public:
        TextList(std::initializer_list<std::string_view> list) : views(list.begin(), list.size()) {}
        TextList(std::span<const std::string_view> list) : views(list) {}
        template <std::size_t size>
        TextList(const std::string_view (&list)[size]) : views(list) {}
        TextList(const std::vector<std::string>& list) : strings(list) {}

        template <typename Test>
        bool any(Test test) const {
            for (const std::string_view entry : views) {
                if (test(entry)) return true;
            }
            for (const std::string_view entry : strings) {
                if (test(entry)) return true;
            }
            return false;
        }

    private:
        std::span<const std::string_view> views;
        std::span<const std::string> strings;
    };

    // Whether any entry occurs within the text: "frontLeg2" passes with "Leg".
    static bool hasInVector(std::string_view text, TextList list);
    static bool hasPrefixInVector(std::string_view text, TextList list);
    static bool hasSuffixInVector(std::string_view text, TextList list);
    // As above, but the entry must occur nowhere else in the text.
    static bool hasPrefixOnlyInVector(std::string_view text, TextList list);
    static bool hasSuffixOnlyInVector(std::string_view text, TextList list);

    // Splits as lines are read: empty pieces are kept, except after a closing separator.
    static std::vector<std::string> getSplitVector(std::string_view text, char separator);
    // Drops every empty piece. An empty separator leaves the text whole.
    static std::vector<std::string> getSplitVector(std::string_view text, std::string_view separator);

    static std::string getReplaceString(std::string_view text, std::string_view from, std::string_view to);
    // "bg.png" and "_on" give "bg_on.png".
    static std::string getCompositeFileSuffix(std::string_view name, std::string_view suffix);
    // "_ready" and "on" give "onReady".
    static std::string getCompositeMethodNamePrefix(std::string_view name, std::string_view prefix);
    static std::string getUpperString(std::string_view text);
    static std::string getLowerString(std::string_view text);

    // One random letter or digit.
    static std::string getEngRandomChar();
    static std::string getEngRandomUpperChar();
    static std::string getEngRandomLowerChar();

    // "1.2.3" gives 1002003; fewer than three numbers give 0.
    static int getVersionAsInt(std::string_view version);
};
