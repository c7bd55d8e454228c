/*
 * Builds a tree of elements from expat's callbacks. `readXml` loads the file, hands a
 * `TreeBuilder` to the callbacks as user data and takes the finished root from it. The elements
 * that are still open form a stack: a start tag pushes, text goes to the top, and an end tag moves
 * the top into its parent.
 */
#include "bake/core/Xml.h"

#include <memory>

#include <expat.h>

#include "bake/core/Files.h"

namespace bake {
namespace {

struct TreeBuilder {
    XML_Parser parser;
    std::string path;
    std::vector<XmlElement> open{1};  // The first stands for the document.

    Place getPlace() const { return {path, static_cast<int>(XML_GetCurrentLineNumber(parser))}; }
};

void startElement(void* data, const char* name, const char** attributes) {
    auto& builder = *static_cast<TreeBuilder*>(data);
    XmlElement element{.name = name, .place = builder.getPlace()};
    // Expat passes names and values by turns in one array that ends with a null.
    for (; *attributes; attributes += 2) element.attributes.emplace_back(attributes[0], attributes[1]);
    builder.open.push_back(std::move(element));
}

void endElement(void* data, const char* /*name*/) {
    std::vector<XmlElement>& open = static_cast<TreeBuilder*>(data)->open;
    // The document entry at the bottom of the stack gives even the root element a parent here.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void addText(void* data, const char* text, int length) {
    // Expat may deliver one run of text in several pieces, so each is appended. Text around a
    // child is joined: "a<b/>c" gives "ac".
    static_cast<TreeBuilder*>(data)->open.back().text.append(text, length);
}

}  // namespace

const std::string* XmlElement::find(std::string_view attribute) const {
    for (const auto& [key, value] : attributes) {
        if (key == attribute) return &value;
    }
    return nullptr;
}

std::string XmlElement::get(std::string_view attribute, std::string_view fallback) const {
    const std::string* value = find(attribute);
    // An attribute that is present but empty gives the empty text, not the fallback.
    return value ? *value : std::string(fallback);
}

std::optional<XmlElement> readXml(const std::string& path, Problems& problems) {
    const std::optional<std::string> text = readFile(path);
    if (!text) {
        problems.report({path}, "cannot be read");
        return std::nullopt;
    }
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr),
                                                                         XML_ParserFree);
    TreeBuilder builder{parser.get(), path};
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), startElement, endElement);
    XML_SetCharacterDataHandler(parser.get(), addText);
    // XML_TRUE marks the end of the input, so an empty or unclosed document is an error. Success
    // therefore means that there is exactly one root, and taking the first child below is valid.
    if (XML_Parse(parser.get(), text->data(), static_cast<int>(text->size()), XML_TRUE) != XML_STATUS_OK) {
        problems.report(builder.getPlace(), XML_ErrorString(XML_GetErrorCode(parser.get())));
        return std::nullopt;
    }
    return std::move(builder.open.front().children.front());
}

std::string escapeXml(std::string_view text) {
    std::string escaped;
    // Each character is looked at once, so the "&" of an inserted entity is not escaped again.
    // Single quotes pass through, so attribute values must stand in double quotes.
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

}  // namespace bake
