/*
 * Reads SVG files, keeps them parsed, and writes elements out as plain SVG for given frames. The
 * sources may use variables ("$name"), values keyed by frame ("{1: 0; 9: 5}"), delays and links
 * into other files; flattening replaces these with fixed values and copies. It walks down the tree
 * with a chain of scopes that carry variables and the current frame, and gathers gradients, clip
 * shapes and the like in a separate list that goes in front. Mistakes are reported and stop
 * further elements from being written, but do not throw.
 */
#include "bake/pictures/Drawings.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/core.h>

#include "bake/core/Text.h"
#include "bake/core/Toml.h"
#include "bake/pictures/KeyedValue.h"

namespace bake {
namespace {

constexpr int kMaxDepth = 64;       // Only a shape that uses itself nests deeper.
constexpr int kMaxSide = 1024;      // In points.
constexpr int kMaxFrameCount = 99;  // Frame numbers have two digits.

// Works on the text alone, without touching the disk. It lets "items/../shapes/a.svg" and
// "shapes/a.svg" share one entry in the store.
std::string normalise(const std::filesystem::path& path) {
    return path.lexically_normal().string();
}

// The index points into the tree, so the tree must stay where it is afterwards. If an id occurs
// twice, the first in document order is kept.
void indexIds(const XmlElement& element, std::map<std::string, const XmlElement*, std::less<>>& index) {
    if (const std::string* id = element.find("id")) index.emplace(*id, &element);
    for (const XmlElement& child : element.children) indexIds(child, index);
}

// Takes an unsigned char because isalnum is undefined for negative values, which bytes outside
// ASCII can have. A hyphen ends a name: "$dark-2" reads the variable "dark".
bool isNameCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

}  // namespace

// Writes one element out as plain SVG, with everything that it uses copied into place.
class Drawings::Flattener {
public:
    // Holds both by reference, so it may not outlive the call that made it.
    Flattener(Drawings& drawings, const Setting& setting) : drawings(drawings), setting(setting) {}

    std::string flatten(const XmlElement& element) {
        // Set before writing, as lookUp falls back on the variables of this element's file.
        subject = &element;
        const Scope outermost{.variables = setting.variables, .frame = static_cast<double>(setting.frame)};
        // Must run before the next line, because writing is what fills the definitions.
        const std::string markup = write(element, outermost);
        return definitions.empty() ? markup : "<defs>" + definitions + "</defs>" + markup;
    }

private:
    // A link in a chain that lives on the call stack. It points at its caller's scope and is valid
    // only while that call runs.
    struct Scope {
        const Scope* outer = nullptr;
        Variables variables;
        double frame = 1;
        int depth = 0;
    };

    // Opens the scope of one element. The delay comes first, so that keyed values in the element's
    // own data-set already see the delayed frame.
    Scope enter(const XmlElement& element, const Scope& outer) {
        Scope scope{.outer = &outer, .frame = outer.frame, .depth = outer.depth + 1};
        if (const std::string* delay = element.find("data-delay")) {
            // Resolved in the outer scope: a delay can't use variables that its own element sets.
            const std::optional<double> frames = parseNumber(resolve(*delay, element, outer));
            if (!frames) fail(element, "data-delay is not a number");
            scope.frame -= frames.value_or(0);
            if (const int length = setting.loopLength; length > 0) {
                // Brings the frame back into 1 to length. In a loop of 8, frame 2 with a delay of
                // 3 gives -1; the floor of -2 / 8 is -1, so 8 is added and frame 7 results.
                scope.frame -= length * std::floor((scope.frame - 1) / length);
            }
        }
        if (const std::string* list = element.find("data-set")) {
            // Resolving comes before splitting, because keyed values hold semicolons of their own.
            // The scope is still empty at this point, so "size: $size" takes the outer value, and
            // entries of one list can't see each other.
            scope.variables = parseVariables(resolve(*list, element, scope), element);
        }
        return scope;
    }

    Variables parseVariables(const std::string& list, const XmlElement& element) {
        Variables variables;
        for (const std::string_view item : split(list, ';')) {
            const size_t colon = item.find(':');
            if (colon == std::string_view::npos) fail(element, "data-set needs \"name: value; ...\"");
            variables[std::string(trim(item.substr(0, colon)))] = trim(item.substr(colon + 1));
        }
        return variables;
    }

    // What the root of the element's file sets. It may name only the palette's colours.
    const Variables& getFileVariables(const XmlElement& element) {
        // The empty entry goes in before the root is parsed. A name looked up meanwhile then finds
        // that entry instead of starting the same parse again without end.
        const auto [entry, isNew] = fileVariables.try_emplace(element.place.file);
        if (isNew) {
            // Only variables are replaced here; a keyed value stays as text until an attribute
            // that uses it is resolved.
            const XmlElement& root = drawings.files.at(element.place.file).root;
            entry->second = parseVariables(substitute(root.get("data-set"), root, {}), root);
        }
        return entry->second;
    }

    // The nearest setting wins: first the scopes from the inside out, ending with the caller's
    // variables, then the file of the element, the file of the element being flattened, and last
    // the palette. A shape from another file thus keeps its own file's defaults unless a scope
    // overrides them.
    std::string lookUp(const std::string& name, const XmlElement& element, const Scope& innermost) {
        for (const Scope* scope = &innermost; scope; scope = scope->outer) {
            if (scope->variables.contains(name)) return scope->variables.at(name);
        }
        for (const XmlElement* owner : {&element, subject}) {
            if (const Variables& own = getFileVariables(*owner); own.contains(name)) return own.at(name);
        }
        if (drawings.palette.contains(name)) return drawings.palette.at(name);
        fail(element, fmt::format("${} is not set", name));
        return "";
    }

    std::string substitute(std::string value, const XmlElement& element, const Scope& scope) {
        for (size_t at = value.find('$'); at != std::string::npos; at = value.find('$', at)) {
            size_t end = at + 1;
            while (end < value.size() && isNameCharacter(value[end])) ++end;
            const std::string found = lookUp(value.substr(at + 1, end - at - 1), element, scope);
            value.replace(at, end - at, found);
            // Skips what was put in, so a "$" inside a value is not expanded again and can't cause
            // an endless loop.
            at += found.size();
        }
        return value;
    }

    std::string resolve(const std::string& text, const XmlElement& element, const Scope& scope) {
        // Variables go first, so keys can be built from them, as in "{1: $low; 9: $high}".
        std::string value = substitute(text, element, scope);
        for (size_t open = value.find('{'); open != std::string::npos; open = value.find('{')) {
            const size_t close = value.find('}', open);
            const std::optional<std::string> now =
                evaluateKeys(std::string_view(value).substr(open + 1, close - open - 1), scope.frame);
            // A missing brace is caught here, after the evaluation, whose text then merely ran to
            // the end of the value. Returning at once matters, as the loop would find the same
            // brace again.
            if (close == std::string::npos || !now) {
                fail(element, "keyed values need \"{frame: value; ...}\" with rising frames");
                return "";
            }
            value.replace(open, close - open + 1, *now);
        }
        return value;
    }

    // `link` is "#id" or "file.svg#id".
    const XmlElement* follow(const std::string& link, const XmlElement& element) {
        // Without a "#" this is the link's length, so the link has no id and ends in the failure
        // below.
        const size_t hash = std::min(link.find('#'), link.size());
        std::string path = element.place.file;
        // A file name is relative to the folder of the file that the element stands in, not of the
        // one being flattened.
        if (hash > 0) path = normalise(std::filesystem::path(path).parent_path() / link.substr(0, hash));
        if (hash < link.size() && drawings.open(path)) {
            const auto& index = drawings.files.at(path).elementsById;
            if (const auto found = index.find(link.substr(hash + 1)); found != index.end())
                return found->second;
        }
        fail(element, fmt::format("\"{}\" names no element", link));
        return nullptr;
    }

    // Gives each "url(#id)" a copy of its own, as variables and keys may differ from place to place.
    std::string define(const std::string& url, const XmlElement& element, const Scope& scope) {
        // Cuts "url(#glow)" down to "#glow".
        const XmlElement* target = follow(url.substr(4, url.find(')') - 4), element);
        if (!target) return "none";
        // Written in the user's scope, so one gradient can take other colours in each place.
        std::string markup = write(*target, scope);
        // The name comes from the content, so equal copies share a name and need to be stored just
        // once.
        const std::string name = "d" + digest(markup);
        // The id goes right after the tag's name. The limit covers markup left empty by a failure.
        markup.insert(std::min(markup.size(), target->name.size() + 1), fmt::format(" id=\"{}\"", name));
        if (definitions.find(markup) == std::string::npos) definitions += markup;
        return fmt::format("url(#{})", name);
    }

    std::string writeAttributes(const XmlElement& element, const Scope& scope) {
        std::string markup;
        for (const auto& [key, text] : element.attributes) {
            // Ids are dropped because an element may be copied many times; define gives new ones
            // where they are needed.
            if (key == "id" || key.starts_with("data-") || key.find(':') != std::string::npos) continue;
            // writeUse puts these into the group that replaces the <use>.
            if (element.name == "use" && (key == "href" || key == "x" || key == "y" || key == "transform")) {
                continue;
            }
            std::string value = resolve(text, element, scope);
            // Tested after resolving, so a variable may also hold a "url(...)".
            if (value.starts_with("url(")) value = define(value, element, scope);
            markup += fmt::format(" {}=\"{}\"", key, escapeXml(value));
        }
        return markup;
    }

    // Replaces the <use> with a group that holds a copy of its target. The target is written in
    // the scope of the <use>, which is how data-set and data-delay there reach the shape.
    std::string writeUse(const XmlElement& use, const Scope& scope) {
        const auto valueOf = [&](std::string_view key, std::string_view fallback) {
            return escapeXml(resolve(use.get(key, fallback), use, scope));
        };
        const XmlElement* target = follow(valueOf("href", use.get("xlink:href")), use);
        if (!target) return "";
        // The shift by x and y stands last, as SVG demands, so the transform acts on it too: with
        // "scale(2)" an x of 10 moves the shape by 20.
        return fmt::format("<g transform=\"{} translate({} {})\"{}>{}</g>", valueOf("transform", ""),
                           valueOf("x", "0"), valueOf("y", "0"), writeAttributes(use, scope),
                           write(*target, scope));
    }

    std::string write(const XmlElement& element, const Scope& outer) {
        // A cycle of links would recurse without end. The failure sets the flag that the next line
        // tests, and so unwinds the whole walk.
        if (outer.depth > kMaxDepth) fail(element, "a shape uses itself");
        // What stands in <defs> is written where something links to it, not here.
        if (hasFailed || element.name == "defs") return "";
        const Scope scope = enter(element, outer);
        if (element.name == "use") return writeUse(element, scope);

        std::string markup = fmt::format("<{}{}>", element.name, writeAttributes(element, scope));
        // Braces in a text are plain characters, so only variables are replaced.
        if (element.name == "text") markup += escapeXml(substitute(element.text, element, scope));
        for (const XmlElement& child : element.children) {
            if (element.name == "clipPath" && child.name == "use") {
                markup += writeUseInClipPath(child, scope);
            } else {
                markup += write(child, scope);
            }
        }
        return markup + "</" + element.name + ">";
    }

    // A clip path may hold no group, so there the <use> stays, and points at a copy of its shape.
    std::string writeUseInClipPath(const XmlElement& use, const Scope& outer) {
        const Scope scope = enter(use, outer);
        // Wrapped as a url so that define can treat it like any other link.
        const std::string url = define("url(" + resolve(use.get("href"), use, scope) + ")", use, scope);
        // Strips the wrapping again: "url(#d1)" gives "#d1". After a failure define returns
        // "none", whose four characters leave an empty string.
        std::string markup = fmt::format("<use href=\"{}\"", url.substr(4, url.size() - 5));
        for (const char* key : {"x", "y", "transform"}) {
            if (const std::string* text = use.find(key)) {
                markup += fmt::format(" {}=\"{}\"", key, escapeXml(resolve(*text, use, scope)));
            }
        }
        return markup + "/>";
    }

    // Returns to its caller, so callers must go on with some harmless value. The flag is not
    // reset, and later elements come out empty.
    void fail(const XmlElement& element, const std::string& reason) {
        hasFailed = true;
        drawings.problems.report(element.place, reason);
    }

    Drawings& drawings;
    const Setting& setting;
    const XmlElement* subject = nullptr;  // The element being flattened.
    // Kept for one flattening, as the values can depend on the element being flattened.
    std::map<std::string, Variables> fileVariables;
    std::string definitions;
    bool hasFailed = false;
};

Drawings::Drawings(const std::string& contentFolder, Problems& problems) : problems(problems) {
    const std::optional<toml::table> colours = readToml(contentFolder + "/palette.toml", problems);
    // Without a palette the drawings can still be opened, but its colours count as not set.
    if (!colours) return;
    for (const auto& [name, colour] : *colours) {
        if (!colour.is_string())
            problems.report(placeOf(colour), "a colour is a string, such as \"#c8452c\"");
        // A faulty colour is still entered, as an empty string, so its uses are not reported as
        // well.
        palette[std::string(name.str())] = colour.value_or("");
    }
}

const XmlElement* Drawings::open(const std::string& path) {
    const std::string key = normalise(path);
    if (!files.contains(key)) {
        std::optional<XmlElement> root = readXml(key, problems);
        // A failure is not remembered, so the next request tries to read the file again.
        if (!root) return nullptr;
        File& file = files[key];
        // Moved into the store before it is indexed, since the index points to elements inside it.
        file.root = std::move(*root);
        indexIds(file.root, file.elementsById);
    }
    return &files.at(key).root;
}

std::string Drawings::flatten(const XmlElement& element, const Setting& setting) {
    // A new flattener each time keeps definitions and a failure from passing on to the next
    // picture.
    return Flattener(*this, setting).flatten(element);
}

std::vector<Picture> Drawings::readPictures(const std::string& path) {
    std::vector<Picture> pictures;
    if (const XmlElement* root = open(path)) {
        for (const XmlElement& child : root->children) {
            if (child.name == "svg") addPictures(child, *root, pictures);
        }
    }
    return pictures;
}

void Drawings::addPictures(const XmlElement& element, const XmlElement& root,
                           std::vector<Picture>& pictures) {
    const std::string id = element.get("id");
    const int width = parseCount(element.get("width"), kMaxSide);
    const int height = parseCount(element.get("height"), kMaxSide);
    const int frameCount = parseCount(element.get("data-frames", "1"), kMaxFrameCount);
    // A count of 0 here means that the attribute can't be used.
    if (id.empty() || width == 0 || height == 0) {
        problems.report(element.place, "a picture needs an id, and a width and height in whole points");
        return;
    }
    // Several frames without "##" would all get the same name.
    if (frameCount == 0 || (frameCount > 1 && id.find("##") == std::string::npos)) {
        problems.report(element.place, "data-frames needs a count below 100, and \"##\" in the id");
        return;
    }

    // A picture's own list replaces the root's rather than adding to it.
    const std::string twins = element.get("data-twins", root.get("data-twins"));
    for (int frame = 1; frame <= frameCount; ++frame) {
        // Just the presence of data-loop counts. A length of 0 turns off the wrapping of delayed
        // frames.
        const Setting setting{.frame = frame, .loopLength = element.find("data-loop") ? frameCount : 0};
        // The element is flattened anew for each frame. Frame 3 of "run_##" becomes "run_03.png".
        const Picture picture = Picture::fromSvg(
            replaceAll(id, "##", fmt::format("{:02}", frame)) + ".png", width, height,
            wrapSvg(flatten(element, setting), fmt::format("0 0 {} {}", width, height)), element.place);
        pictures.push_back(picture);
        for (const std::string_view prefix : split(twins, ' ')) {
            if (std::optional<Picture> twin = picture.makeTwin(std::string(prefix))) {
                pictures.push_back(std::move(*twin));
            } else {
                problems.report(element.place,
                                "a twin needs \"game_\" in the id and a prefix like \"game@200x_\"");
            }
        }
    }
}

std::string wrapSvg(const std::string& markup, const std::string& viewBox) {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{}">{}</svg>)", viewBox, markup);
}

}  // namespace bake
