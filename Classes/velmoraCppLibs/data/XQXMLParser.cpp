#include "velmoraCppLibs/data/XQXMLParser.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace {

template <typename Listener, typename... Args>
void notify(const std::deque<Listener>& listeners, const Args&... args) {
    std::size_t next = 0;
    while (next < listeners.size()) listeners[next++](args...);
}

}  // namespace

bool XQXMLParser::parseWithFile(const std::string& file) {
    readStart();
    const bool isParsed = engine::parseXmlFile(file, *this);
    readEnd();
    return isParsed;
}

bool XQXMLParser::parseWithNodeString(std::string_view document) {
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

std::string XQXMLParser::getText(const Attributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string() : found->second;
}

float XQXMLParser::getNumber(const Attributes& attributes, std::string_view name) {
    return engine::parseFloat(getText(attributes, name));
}

int XQXMLParser::getInteger(const Attributes& attributes, std::string_view name) {
    return engine::parseInt(getText(attributes, name));
}

bool XQXMLParser::getFlag(const Attributes& attributes, std::string_view name) {
    return getText(attributes, name) == "true";
}

engine::Vec2 XQXMLParser::getPoint(const Attributes& attributes) {
    return {getNumber(attributes, "x"), getNumber(attributes, "y")};
}

void XQXMLParser::onElementStart(std::string_view name, std::span<const engine::XmlAttribute> attributes) {
    currentNodeName = name;
    Attributes byName;
    for (const engine::XmlAttribute& attribute : attributes)
        byName[std::string(attribute.name)] = attribute.value;
    nodeStart(currentNodeName, byName);
}

void XQXMLParser::onElementEnd(std::string_view name) {
    nodeEnd(std::string(name));
}

void XQXMLParser::onText(std::string_view text) {
    if (text.find_first_not_of(" \n\t") != std::string_view::npos)
        nodeValue(currentNodeName, std::string(text));
}
