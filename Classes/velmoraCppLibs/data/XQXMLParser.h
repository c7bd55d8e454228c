// The base of the XML readers: turns a document into five events, which a reader overrides or a
// caller listens to.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/io/Xml.h"

// A number of a data file and the values that it may take, in the file's own units. A reader keeps one
// table of them for each kind of element, so that what Box2D and the drawing get is sound.
struct XQNumberField {
    std::string_view name;
    double lowest;
    double highest;
};

using XQNumberFields = std::span<const XQNumberField>;

class XQXMLParser : public engine::Object, private engine::XmlHandler {
public:
    using Attributes = std::map<std::string, std::string, std::less<>>;
    using DocumentListener = std::function<void()>;
    using NodeStartListener = std::function<void(const std::string& name, const Attributes&)>;
    using NodeEndListener = std::function<void(const std::string& name)>;
    using NodeValueListener = std::function<void(const std::string& name, const std::string& text)>;

    static XQXMLParser* create() { return engine::create<XQXMLParser>(); }
    bool init() { return true; }

    // A missing or malformed document is logged and gives false; readStart and readEnd run even so.
    bool parseWithFile(const std::string& file);
    bool parseWithNodeString(std::string_view document);

    // A reader that overrides an event does not pass it on to the listeners.
    void addReadStartListener(DocumentListener listener);
    void addReadEndListener(DocumentListener listener);
    void addNodeStartListener(NodeStartListener listener);
    void addNodeEndListener(NodeEndListener listener);
    void addNodeValueListener(NodeValueListener listener);

protected:
    virtual void readStart();
    virtual void readEnd();
    virtual void nodeStart(const std::string& name, const Attributes& attributes);
    virtual void nodeEnd(const std::string& name);
    // Text other than indentation, under the name of the element that started last.
    virtual void nodeValue(const std::string& name, const std::string& text);

    // A missing attribute reads as empty, 0 or false. Only "true" is true.
    static std::string getText(const Attributes& attributes, std::string_view name);
    static bool getFlag(const Attributes& attributes, std::string_view name);

    // A number is its text's leading number, held to the field of that name. One beyond its range is logged
    // with the file and the line, and the nearest bound is used; one that is not a number at all (NaN) reads
    // as 0 does. A point is "x" and "y".
    float getNumber(const Attributes& attributes, std::string_view name, XQNumberFields fields) const;
    int getInteger(const Attributes& attributes, std::string_view name, XQNumberFields fields) const;
    engine::Vec2 getPoint(const Attributes& attributes, XQNumberFields fields) const;
    float getBoundedNumber(std::string_view text, const XQNumberField& field) const;
    // The same number without the line in the log, and whether it was beyond its range: for a reader of
    // many numbers on one line, which tells of them together.
    struct HeldNumber {
        double value;
        bool isHeld;
    };
    static HeldNumber holdNumber(std::string_view text, const XQNumberField& field);
    static const XQNumberField& findField(XQNumberFields fields, std::string_view name);

    // Where the element that started last stands, as "file:line", for the log.
    std::string getPlace() const;

private:
    void onElementStart(std::string_view name, std::span<const engine::XmlAttribute> attributes) override;
    void onElementEnd(std::string_view name) override;
    void onText(std::string_view text) override;

    std::string currentNodeName;
    std::string currentFile;
    int currentNodeLine = 0;
    // Deques, as a listener may add another while it runs.
    std::deque<DocumentListener> readStartListenerVec;
    std::deque<DocumentListener> readEndListenerVec;
    std::deque<NodeStartListener> nodeStartListenerVec;
    std::deque<NodeEndListener> nodeEndListenerVec;
    std::deque<NodeValueListener> nodeValueListenerVec;
};
