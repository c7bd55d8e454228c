// A SAX parser: reports a document's elements and text in order. Safe on any thread.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

// The views last only for the call.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;

    virtual void onElementStart(std::string_view name, std::span<const XmlAttribute> attributes) = 0;
    virtual void onElementEnd(std::string_view name) = 0;

    // The whole run of text between two tags.
    virtual void onText(std::string_view text) = 0;

    // The line, from 1, of the tag being reported; for text, of the tag that ends it.
    int getLine() const { return line; }

private:
    friend struct XmlRelay;
    int line = 0;
};

struct XmlError {
    int line = 0;
    std::string reason;
};

// The handler hears everything before an error.
std::optional<XmlError> parseXml(std::string_view document, XmlHandler& handler);

// Finds the file along the search paths. A failure is logged with the name and the line.
bool parseXmlFile(std::string_view file, XmlHandler& handler);

}  // namespace engine
