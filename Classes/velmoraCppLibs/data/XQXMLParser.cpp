/*
 * Runs the engine's XML parser over a file or a string and hands what it meets to virtual events,
 * whose default bodies call the registered listeners in the order they were added. The engine's
 * callbacks arrive first: onElementStart notes the element's name and line before it raises
 * nodeStart, and later text and log messages rely on those notes. The number getters serve
 * handlers of these events: they parse an attribute's text, hold the result to the range in the
 * reader's own table and log whatever lay outside it.
 */
#include "velmoraCppLibs/data/XQXMLParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"

namespace {

// The number that the text begins with, read as engine::parseFloat and parseInt read it, but wide enough
// to tell how far out of range it lies: one too large even for this is infinite.
template <class Number>
double parseWide(std::string_view text) {
    // For blank text the search gives npos, which min turns into the full length, so the text
    // becomes empty and the result is 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    // from_chars accepts a leading minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number = 0;
    // On text without a number from_chars leaves the 0 set above.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec ==
        std::errc::result_out_of_range) {
        const double infinity = std::numeric_limits<double>::infinity();
        return text.starts_with('-') ? -infinity : infinity;
    }
    return static_cast<double>(number);
}

template <typename Listener, typename... Args>
void notify(const std::deque<Listener>& listeners, const Args&... args) {
    // Goes by index and reads the size again at each step, as adding to a deque invalidates its
    // iterators. A listener added during the event is therefore called in the same round.
    std::size_t next = 0;
    while (next < listeners.size()) listeners[next++](args...);
}

}  // namespace

bool XQXMLParser::parseWithFile(const std::string& file) {
    currentFile = file;
    readStart();
    const bool isParsed = engine::parseXmlFile(file, *this);
    // readEnd is not told of a failure, so a reader that must tell a broken document from a whole
    // one needs the returned value.
    readEnd();
    return isParsed;
}

bool XQXMLParser::parseWithNodeString(std::string_view document) {
    currentFile = "XML text";
    readStart();
    const std::optional<engine::XmlError> error = engine::parseXml(document, *this);
    if (error) engine::logError("Malformed XML text, line {}: {}", error->line, error->reason);
    readEnd();
    return !error;
}

void XQXMLParser::addReadStartListener(DocumentListener listener) {
    readStartListenerVec.push_back(std::move(listener));
}

void XQXMLParser::addReadEndListener(DocumentListener listener) {
    readEndListenerVec.push_back(std::move(listener));
}

void XQXMLParser::addNodeStartListener(NodeStartListener listener) {
    nodeStartListenerVec.push_back(std::move(listener));
}

void XQXMLParser::addNodeEndListener(NodeEndListener listener) {
    nodeEndListenerVec.push_back(std::move(listener));
}

void XQXMLParser::addNodeValueListener(NodeValueListener listener) {
    nodeValueListenerVec.push_back(std::move(listener));
}

void XQXMLParser::readStart() {
    notify(readStartListenerVec);
}

void XQXMLParser::readEnd() {
    notify(readEndListenerVec);
}

void XQXMLParser::nodeStart(const std::string& name, const Attributes& attributes) {
    notify(nodeStartListenerVec, name, attributes);
}

void XQXMLParser::nodeEnd(const std::string& name) {
    notify(nodeEndListenerVec, name);
}

void XQXMLParser::nodeValue(const std::string& name, const std::string& text) {
    notify(nodeValueListenerVec, name, text);
}

// Returns a copy, as a missing attribute has no stored string to refer to.
std::string XQXMLParser::getText(const Attributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

bool XQXMLParser::getFlag(const Attributes& attributes, std::string_view name) {
    return getText(attributes, name) == "true";
}

float XQXMLParser::getNumber(const Attributes& attributes, std::string_view name,
                             XQNumberFields fields) const {
    return getBoundedNumber(getText(attributes, name), findField(fields, name));
}

int XQXMLParser::getInteger(const Attributes& attributes, std::string_view name,
                            XQNumberFields fields) const {
    const XQNumberField& field = findField(fields, name);
    const std::string text = getText(attributes, name);
    // Whole digits only: "7.9" gives 7. The wide type also reads 3000000000, beyond a 32-bit int,
    // so that it can be compared with the range.
    const double number = parseWide<long long>(text);
    // The cast relies on the check before it, so a field read as an integer needs bounds that an
    // int can hold.
    if (number >= field.lowest && number <= field.highest) return static_cast<int>(number);
    const double sound = std::clamp(number, field.lowest, field.highest);
    engine::logError("{}: {} {} is outside {} to {}; {} is used", getPlace(), name, text, field.lowest,
                     field.highest, sound);
    return static_cast<int>(sound);
}

engine::Vec2 XQXMLParser::getPoint(const Attributes& attributes, XQNumberFields fields) const {
    return {getNumber(attributes, "x", fields), getNumber(attributes, "y", fields)};
}

float XQXMLParser::getBoundedNumber(std::string_view text, const XQNumberField& field) const {
    const HeldNumber number = holdNumber(text, field);
    if (number.isHeld) {
        engine::logError("{}: {} {} is outside {} to {}; {} is used", getPlace(), field.name, text,
                         field.lowest, field.highest, number.value);
    }
    return static_cast<float>(number.value);
}

XQXMLParser::HeldNumber XQXMLParser::holdNumber(std::string_view text, const XQNumberField& field) {
    const double number = parseWide<double>(text);
    if (number >= field.lowest && number <= field.highest) return {number, false};
    // NaN fails both comparisons above and would pass through clamp unchanged, so it becomes 0
    // first. In a range of 1 to 10 it ends as 1, and an infinite number as the bound on its side.
    return {std::clamp(std::isnan(number) ? 0 : number, field.lowest, field.highest), true};
}

// Every reader asks only for its own fields, so a name without a range is a fault of the reader.
const XQNumberField& XQXMLParser::findField(XQNumberFields fields, std::string_view name) {
    // Static because a reference to it is returned. The bounds are those of float, so that
    // narrowing a held number stays finite.
    static constexpr XQNumberField kUnbounded{"", -std::numeric_limits<float>::max(),
                                              std::numeric_limits<float>::max()};
    const auto found = std::ranges::find(fields, name, &XQNumberField::name);
    if (!engine::check(found != fields.end(), fmt::format("The number {} has no range", name)))
        return kUnbounded;
    return *found;
}

std::string XQXMLParser::getPlace() const {
    return fmt::format("{}:{}", currentFile, currentNodeLine);
}

void XQXMLParser::onElementStart(std::string_view name, std::span<const engine::XmlAttribute> attributes) {
    currentNodeName = name;
    currentNodeLine = getLine();
    // Lives only for this call: a handler must copy the attributes that it wants to keep.
    Attributes byName;
    for (const engine::XmlAttribute& attribute : attributes)
        byName[std::string(attribute.name)] = attribute.value;
    nodeStart(currentNodeName, byName);
}

void XQXMLParser::onElementEnd(std::string_view name) {
    // The current name is not set back to the parent's: in <a><b>y</b>z</a>, the text z is
    // reported under b.
    nodeEnd(std::string(name));
}

void XQXMLParser::onText(std::string_view text) {
    // Only decides whether to report the text; what is passed on keeps its surrounding blanks.
    if (text.find_first_not_of(" \n\t") != std::string_view::npos)
        nodeValue(currentNodeName, std::string(text));
}
