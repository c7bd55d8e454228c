/*
 * Runs expat over a whole document in one call and turns its C callbacks into calls on an
 * XmlHandler. The relay, on parseXml's stack, is expat's user data: it gathers pieces of text and
 * hands them over before the next tag is reported. parseXmlFile adds the search for the file and
 * the logging.
 */
#include "engine/io/Xml.h"

#include <memory>
#include <vector>

#include <expat.h>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

// Expat cuts text at line ends and entities; this gathers each run until the next tag.
struct XmlRelay {
    XmlHandler& handler;
    XML_Parser parser;
    std::string text;
    std::vector<XmlAttribute> attributes;

    // Both tag callbacks come through here first, so the handler gets the line, then the waiting
    // text, then the tag. White space between tags counts as text and is reported too.
    static XmlRelay& atTag(void* data) {
        auto& relay = *static_cast<XmlRelay*>(data);
        relay.handler.line = static_cast<int>(XML_GetCurrentLineNumber(relay.parser));
        if (!relay.text.empty()) relay.handler.onText(relay.text);
        relay.text.clear();
        return relay;
    }

    static void onStart(void* data, const char* name, const char** pairs) {
        XmlRelay& relay = atTag(data);
        relay.attributes.clear();
        // Expat passes names and values alternately and ends them with a null, hence the step of
        // two. The views point into its memory.
        for (; *pairs; pairs += 2) relay.attributes.push_back({pairs[0], pairs[1]});
        relay.handler.onElementStart(name, relay.attributes);
    }

    static void onEnd(void* data, const char* name) { atTag(data).handler.onElementEnd(name); }

    static void onText(void* data, const char* piece, int length) {
        static_cast<XmlRelay*>(data)->text.append(piece, length);
    }
};

std::optional<XmlError> parseXml(std::string_view document, XmlHandler& handler) {
    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate(nullptr),
                                                                              XML_ParserFree);
    XmlRelay relay{handler, parser.get()};
    XML_SetUserData(parser.get(), &relay);
    XML_SetElementHandler(parser.get(), XmlRelay::onStart, XmlRelay::onEnd);
    XML_SetCharacterDataHandler(parser.get(), XmlRelay::onText);
    // The last argument marks the document as complete, so an element left open is an error and
    // not a wait for more.
    if (XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), 1) == XML_STATUS_OK) {
        return std::nullopt;
    }
    return XmlError{static_cast<int>(XML_GetCurrentLineNumber(parser.get())),
                    XML_ErrorString(XML_GetErrorCode(parser.get()))};
}

bool parseXmlFile(std::string_view file, XmlHandler& handler) {
    const auto document = files().read(file);
    if (!document) {
        logError("Missing file: {}", file);
        return false;
    }
    const auto error = parseXml(*document, handler);
    if (error) logError("{}:{}: {}", file, error->line, error->reason);
    return !error;
}

}  // namespace engine
