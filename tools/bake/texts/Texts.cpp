/*
 * Checks the texts of each language, sets them as pictures and lists those of the system's alerts
 * as XML. readTexts reads the layout, the glossary and the English once, then adds a job for each
 * language that has a font. The job runs bakeLanguage, which walks the language's table and
 * strikes names off its own copies of the boxes and alerts, so that what is left at the end is
 * missing. Both sorts of text are checked against the glossary; then bakeText draws the one and
 * measureAlert measures the other.
 */
#include "bake/texts/Texts.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <glib.h>

#include "bake/core/Bakery.h"
#include "bake/core/Fields.h"
#include "bake/core/Files.h"
#include "bake/core/Text.h"
#include "bake/core/Xml.h"
#include "bake/pictures/Gallery.h"
#include "bake/texts/Typesetter.h"

namespace bake {
namespace {

using Boxes = std::map<std::string, TextBox>;
using Alerts = std::set<std::string>;                    // The names of the system alerts' texts.
using Widths = std::map<std::string, int, std::less<>>;  // Of the pictures, by name without ".png".

// How the game draws its alerts, in points. Without one, their texts are not measured.
struct AlertBox {
    // Texts named here are measured as captions of buttons; the other alert texts count as titles
    // or messages.
    Alerts buttons;
    double buttonWidth = 0;
    double buttonSize = 0;
    // Kept clear on both sides, so it is taken off the button's width twice.
    double buttonMargin = 0;
    double messageWidth = 0;
    double messageSize = 0;
    double titleSize = 0;
};

// The languages whose lines break only between words (a zero-width space parts the phrases of Japanese), as
// the game breaks an alert's lines. Chinese breaks between any two characters.
constexpr std::string_view kWholeWordLanguages[] = {"ja", "ko"};
// Held as whole code points, since splitIntoWords compares decoded characters and not bytes. A
// line may break after one of these, not before it.
constexpr std::u32string_view kClosingMarks = U"、。，．！？）」』】〕・,.!?:;)";

// A placeholder is measured at the longest that it stands for.
constexpr std::pair<std::string_view, std::string_view> kFilledIn[] = {{"%s", "Google\u00A0Play\u00A0Game"},
                                                                       {"%i", "99999"}};

// "name{A,B}{1,2}" gives nameA1, nameA2, nameB1 and nameB2.
void addNames(const std::string& pattern, const TextBox& box, Boxes& boxes) {
    const std::size_t open = pattern.find('{');
    // If there is no opening brace, the search starts at npos and finds nothing, so the one test
    // below covers both a plain name and a brace that is not closed.
    const std::size_t close = pattern.find('}', open);
    if (close == std::string::npos) {
        // A name that was given before is overwritten, so the last box in the layout wins.
        boxes[pattern] = box;
        return;
    }
    for (const std::string_view choice :
         split(std::string_view(pattern).substr(open + 1, close - open - 1), ',')) {
        // Fills in the first braces and leaves the rest to the next call: "a{X,Y}{1,2}" becomes
        // "aX{1,2}" and "aY{1,2}", and the first of these becomes "aX1" and "aX2".
        addNames(fmt::format("{}{}{}", pattern.substr(0, open), choice, pattern.substr(close + 1)), box,
                 boxes);
    }
}

unsigned readColour(const Fields& fields) {
    const std::string text = fields.getText("colour", "#ffffff");
    const char* end = text.data() + text.size();
    unsigned colour = 0;
    // The length is tested first, so that the characters read after it exist. Parsing has to reach
    // the end: "#12345g" stops at the g and is refused, while "#ff8000" gives 0xff8000.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], end, colour, 16).ptr != end) {
        fields.fail("colour", "a colour is written #rrggbb");
    }
    return colour;
}

Widths measurePictures(const Gallery& gallery) {
    Widths widths;
    for (const Picture& picture : gallery.getPictures()) {
        // Other names are passed over, so a holder in the layout can refer to PNG pictures alone.
        if (picture.name.ends_with(".png"))
            widths[picture.name.substr(0, picture.name.size() - 4)] = picture.width;
    }
    return widths;
}

// Returns nothing for an unknown picture, after reporting it, so that callers stop there and do
// not reckon with a made-up width.
std::optional<int> widthOf(const Fields& fields, std::string_view key, const Widths& widths) {
    const std::string name = fields.getText(key);
    const auto found = widths.find(name);
    if (found != widths.end()) return found->second;
    fields.fail(key, fmt::format("\"{}\" is no picture", name));
    return std::nullopt;
}

// A button or card that the game draws the text in, after the picture `after` if it has one. The room
// left is what the text may take; as pictures are whole points, it holds at every density.
bool fitInto(const Fields& holder, const Widths& widths, TextBox& box) {
    holder.allowOnly({"picture", "margin", "after", "gap"});
    // The default of -1 marks a margin that was left out, as a margin of 0 is a valid choice.
    const double margin = holder.getNumber("margin", -1);
    if (margin < 0) {
        holder.fail("margin", "a holder needs the margin that it keeps clear");
        return false;
    }
    const std::optional<int> width = widthOf(holder, "picture", widths);
    if (!width) return false;
    // A picture 200 wide with a margin of 12 has room for 176. A picture of 40 in front, with a
    // gap of 6, brings that down to 130.
    double room = *width - 2 * margin;
    std::string name = holder.getText("picture");
    if (holder.find("after")) {
        const std::optional<int> before = widthOf(holder, "after", widths);
        if (!before) return false;
        room -= *before + holder.getNumber("gap");
        name += " after " + holder.getText("after");
    }
    // Less than a whole point would be cut to 0 further down, and a width of 0 means that the box
    // has none yet.
    if (room < 1) {
        holder.fail("picture", fmt::format("{} leaves no room for a text", name));
        return false;
    }
    // The tightest limit wins, whether it is the box's own width or one of several holders. The
    // name of the holder that set it is kept with the box. Fractions are dropped, so 130.5 becomes
    // 130 and the text still fits.
    if (box.width == 0 || room < box.width) {
        box.width = static_cast<int>(room);
        box.holder = std::move(name);
    }
    return true;
}

Boxes readBoxes(const Fields& layout, const Widths& widths) {
    Boxes boxes;
    for (const Fields& fields : layout.getTables("box")) {
        fields.allowOnly(
            {"names", "width", "within", "height", "size", "weight", "rim", "colour", "lowered"});
        TextBox box{.width = static_cast<int>(fields.getNumber("width")),
                    .height = static_cast<int>(fields.getNumber("height")),
                    .size = fields.getNumber("size"),
                    .weight = fields.getNumber("weight"),
                    .rim = fields.getNumber("rim"),
                    .colour = readColour(fields),
                    .isLowered = fields.getFlag("lowered")};
        bool isHeld = true;
        // fitInto stands before isHeld so that it runs for the remaining holders even after one
        // has failed, and their faults are reported in the same run.
        for (const Fields& holder : fields.getTables("within"))
            isHeld = fitInto(holder, widths, box) && isHeld;
        // A box whose holder has failed may lack a width for that reason alone, so it is spared a
        // second complaint.
        if (isHeld && (box.width <= 0 || box.height <= 0 || box.size <= 0))
            fields.fail("size", "a box needs a width, a height and a size");
        for (const std::string& pattern : fields.getTexts("names")) addNames(pattern, box, boxes);
    }
    return boxes;
}

AlertBox readAlertBox(const Fields& layout) {
    // The empty box has a messageWidth of 0, which is what measureAlert takes as the sign to
    // measure nothing.
    if (!layout.find("alertBox")) return {};
    const Fields fields = layout.getTable("alertBox");
    fields.allowOnly(
        {"buttons", "buttonWidth", "buttonSize", "buttonMargin", "messageWidth", "messageSize", "titleSize"});
    const std::vector<std::string> buttons = fields.getTexts("buttons");
    return {.buttons = {buttons.begin(), buttons.end()},
            .buttonWidth = fields.getNumber("buttonWidth"),
            .buttonSize = fields.getNumber("buttonSize"),
            .buttonMargin = fields.getNumber("buttonMargin"),
            .messageWidth = fields.getNumber("messageWidth"),
            .messageSize = fields.getNumber("messageSize"),
            .titleSize = fields.getNumber("titleSize")};
}

// What a language's pictures depend on, apart from its own table.
std::string describe(const Boxes& boxes) {
    std::string description;
    // Widths can come from the gallery's pictures and not from the layout's text, so they are
    // written out here. The map is sorted by name, which keeps the description the same from run
    // to run.
    for (const auto& [name, box] : boxes) description += fmt::format("{} {}\n", name, box.width);
    return description;
}

std::string fileNameOf(const std::string& name, const Language& language) {
    // The picture "title" is "title.png" in English and "@ja_title.png" in Japanese. listLowered
    // uses the same function, so its list matches the files that bakeText writes.
    return language.code == "en" ? name + ".png" : fmt::format("@{}_{}.png", language.code, name);
}

// Takes the boxes before any are struck off, as it has to name all the lowered ones.
std::string listLowered(const Boxes& boxes, const Language& language) {
    std::string list = "<alignTextImage>\n";
    for (const auto& [name, box] : boxes) {
        if (box.isLowered) list += fmt::format("  <item image=\"{}\"/>\n", fileNameOf(name, language));
    }
    return list + "</alignTextImage>\n";
}

void bakeText(const std::string& name, const std::string& text, const Place& place, const TextBox& box,
              const Language& language, Output& output) {
    // Gives either a complaint or a picture. The text is set once and then rendered at each
    // density, so the densities share one layout.
    const auto result = typeset(text, box, language);
    if (const auto* complaint = std::get_if<Complaint>(&result)) {
        output.fail(place, fmt::format("\"{}\" cannot be set: {}", name, complaint->reason));
        return;
    }
    for (const Density& density : kDensities) {
        const std::optional<Image> image = std::get<Picture>(result).render(density.pixelsPerPoint);
        output.write(fmt::format("{}/{}", density.folder, fileNameOf(name, language)), image->toPng());
    }
}

// A term of the glossary: its English name and its name in each language.
struct Term {
    std::string name;
    std::map<std::string, std::string> names;
};
using Glossary = std::vector<Term>;

std::string foldCase(const std::string& text) {
    // GLib hands over a new string that the caller must release with g_free, so it is copied
    // first.
    gchar* folded = g_utf8_casefold(text.c_str(), static_cast<gssize>(text.size()));
    std::string result(folded);
    g_free(folded);
    return result;
}

// "*" stands for the letters of a word that changes its ending; a whole word has no letter on either side.
std::regex toPattern(const std::string& name, bool isWholeWord) {
    // The pattern is made from the folded name, so the text that it is searched in must go through
    // foldCase as well.
    std::string pattern;
    for (const char letter : foldCase(name)) {
        if (letter == '*') {
            pattern += "[^\\s.,;:!?]*";
        } else if (std::string_view("\\^$.|?+()[]{}").find(letter) != std::string_view::npos) {
            // Signs that mean something in a regular expression are escaped to stand for
            // themselves. Going byte by byte is fine here, as the bytes of longer UTF-8 characters
            // are never equal to an ASCII sign.
            pattern += std::string("\\") + letter;
        } else {
            pattern += letter;
        }
    }
    // As a whole word, "star" is found in "a star!" but not in "stars" or "start". The test knows
    // the letters a to z alone, which suits English; checkTerms searches the translations without
    // it.
    return std::regex(isWholeWord ? "(^|[^a-z])" + pattern + "([^a-z]|$)" : pattern);
}

Glossary readGlossary(const std::string& path, Problems& problems) {
    // A glossary that cannot be read counts as empty, and then no terms are checked.
    std::istringstream rows(readFile(path).value_or(""));
    std::vector<std::string> languages;
    Glossary glossary;
    Place place{path};
    for (std::string row; std::getline(rows, row);) {
        // Counted before comments and blank rows are skipped, so that a reported line matches the
        // file.
        ++place.line;
        if (row.empty() || row.starts_with('#')) continue;
        const std::vector<std::string_view> cells = split(row, '\t');
        // The first row that is neither blank nor a comment is the heading. The cells after its
        // first one are the language codes, and they fix how many cells a term needs.
        if (languages.empty()) {
            languages.assign(cells.begin() + 1, cells.end());
            continue;
        }
        if (cells.size() != languages.size() + 1) {
            problems.report(place, "a term needs a name in every language");
            continue;
        }
        Term& term = glossary.emplace_back();
        for (std::size_t i = 0; i < languages.size(); ++i) term.names[languages[i]] = cells[i + 1];
        // The term goes by its name in the "en" column; the first cell of its row is not read.
        term.name = term.names["en"];
    }
    return glossary;
}

// A text names each term that its English names as the glossary does.
void checkTerms(const std::string& name, const std::string& text, const std::string& english,
                const Place& place, const Glossary& glossary, const Language& language, Output& output) {
    const std::string folded = foldCase(text);
    for (const Term& term : glossary) {
        const auto wanted = term.names.find(language.code);
        // Passes over a term that has no column for this language, and one that the English does
        // not use as a whole word.
        if (wanted == term.names.end() || !std::regex_search(foldCase(english), toPattern(term.name, true))) {
            continue;
        }
        // Searched as part of a word too, so a translation may add endings or join words. The term
        // has to occur once, however often the English uses it.
        if (!std::regex_search(folded, toPattern(wanted->second, false))) {
            output.fail(place, fmt::format("\"{}\" should call {} \"{}\", as the glossary does", name,
                                           term.name, wanted->second));
        }
    }
}

// The stretches between the places where a line may break: spaces, zero-width spaces and closing marks.
std::vector<std::string> splitIntoWords(const std::string& text) {
    // Starts with one empty word, so that back() is valid from the first character on.
    std::vector<std::string> words(1);
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, and otherwise four.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string letter = text.substr(at, length);
        // Keeps the bits of the first byte that belong to the character, to which the loop adds
        // six from each further byte. For "、", the bytes E3 80 81 give 3, then 0xC0, then 0x3001.
        char32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
        // Runs to the letter's own size, which is smaller than length if the text ends in the
        // middle of a character.
        for (std::size_t i = 1; i < letter.size(); ++i) code = code << 6 | (letter[i] & 0x3F);
        at += length;
        // Both kinds of space are dropped here. A no-break space is neither, so it stays inside
        // its word.
        if (letter == " " || code == 0x200B) {
            words.emplace_back();
            continue;
        }
        words.back() += letter;
        // The mark stays with the word before it: "はい。いいえ" gives "はい。" and "いいえ".
        if (kClosingMarks.find(code) != std::u32string_view::npos) words.emplace_back();
    }
    // A mark followed by a space opens two words in a row, and the first of them stays empty.
    std::erase_if(words, [](const std::string& word) { return word.empty(); });
    return words;
}

// A button's caption keeps its margin on either side; a message, which the game wraps, has no word wider
// than its lines.
void measureAlert(const std::string& name, std::string text, const Place& place, const AlertBox& box,
                  const Language& language, Output& output) {
    if (box.messageWidth <= 0) return;
    // Must come before the measuring and splitting. The no-break spaces in the name that is filled
    // in keep it together as one word.
    for (const auto& [mark, longest] : kFilledIn) text = replaceAll(text, mark, longest);
    if (box.buttons.contains(name)) {
        // A button 120 wide with a margin of 8 leaves 104 for the caption, which is measured
        // whole, as a single line.
        const double room = box.buttonWidth - 2 * box.buttonMargin;
        if (measureLine(text, box.buttonSize, true, language) > room) {
            output.fail(place,
                        fmt::format("\"{}\" keeps less than {} points clear on either side of its button",
                                    name, box.buttonMargin));
        }
        return;
    }
    // In other languages the captions of buttons are measured, but titles and messages are not.
    if (std::ranges::find(kWholeWordLanguages, language.code) == std::end(kWholeWordLanguages)) return;
    // Titles are told from messages by their name alone, so a new title needs "Title" in its name
    // to be measured at the title's size.
    const bool isTitle = name.find("Title") != std::string::npos;
    for (const std::string& word : splitIntoWords(text)) {
        if (measureLine(word, isTitle ? box.titleSize : box.messageSize, isTitle, language) >
            box.messageWidth) {
            output.fail(place, fmt::format("\"{}\" has a word too wide for a line: \"{}\"", name, word));
        }
    }
}

// The alerts are the system's own, so their texts go to the game as they stand, not as pictures.
std::string listAlerts(const std::map<std::string, std::string>& texts) {
    std::string list = "<alertTexts>\n";
    for (const auto& [name, text] : texts)
        list += fmt::format("  <text name=\"{}\" value=\"{}\"/>\n", escapeXml(name), escapeXml(text));
    return list + "</alertTexts>\n";
}

// The English of every text, by name.
using English = std::map<std::string, std::string>;

English readEnglish(const std::string& path) {
    English english;
    std::istringstream rows(readFile(path).value_or(""));
    for (std::string row; std::getline(rows, row);) {
        const std::vector<std::string_view> cells = split(row, '\t');
        // Other rows are passed over without a word; bakeLanguage reports them when it bakes that
        // table. A text that has no English here skips the check of its terms.
        if (cells.size() == 2) english[std::string(cells[0])] = cells[1];
    }
    return english;
}

// The same for all languages. Each job holds a copy, as the originals end with readTexts.
struct Checks {
    AlertBox alertBox;
    Glossary glossary;
    English english;
};

// The boxes and alerts are taken by value because names are struck off as they are found, and the
// other languages need the full sets.
void bakeLanguage(const std::string& path, Boxes waiting, Alerts waitingAlerts, const Checks& checks,
                  const Language& language, Output& output) {
    // Has to come before the loop, which empties the boxes that the list is made from.
    output.write(fmt::format("app_xml/alignTextImage_{}.xml", language.code), listLowered(waiting, language));

    std::istringstream rows(readFile(path).value_or(""));
    Place place{path};
    std::map<std::string, std::string> alerts;
    for (std::string row; std::getline(rows, row);) {
        ++place.line;
        const std::vector<std::string_view> cells = split(row, '\t');
        if (cells.empty()) continue;
        const std::string name(cells[0]);
        // erase tells how many names it removed, so this both recognises an alert and strikes it
        // off. A second row with the same name no longer finds it.
        const bool isAlert = waitingAlerts.erase(name) == 1;
        // extract takes the box out of the map but keeps it alive in the node, so that it can
        // still be used below. An alert gets an empty node.
        const auto box = isAlert ? Boxes::node_type() : waiting.extract(name);
        if (!isAlert && !box) {
            // A faulty row further down has had its name struck off already, so it is reported
            // once here and not again as missing.
            output.fail(place, fmt::format("\"{}\" is unknown or given twice", cells[0]));
        } else if (cells.size() != 2 || split(cells[1], '|').empty()) {
            output.fail(place, "expected a name, a tab and a text");
        } else {
            const std::string text(cells[1]);
            if (const auto english = checks.english.find(name); english != checks.english.end())
                checkTerms(name, text, english->second, place, checks.glossary, language, output);
            if (isAlert) {
                alerts[name] = text;
                measureAlert(name, text, place, checks.alertBox, language, output);
            } else {
                bakeText(box.key(), text, place, box.mapped(), language, output);
            }
        }
    }
    // What no row has claimed has no text in this language. These faults belong to the table as a
    // whole, so they carry no line.
    for (const auto& [name, box] : waiting) output.fail({path}, fmt::format("\"{}\" is missing", name));
    for (const std::string& name : waitingAlerts)
        output.fail({path}, fmt::format("the alert text \"{}\" is missing", name));
    output.write(fmt::format("app_xml/alertTexts_{}.xml", language.code), listAlerts(alerts));
}

}  // namespace

void readTexts(Bakery& bakery, const Gallery& gallery) {
    const std::string folder = bakery.getContentFolder() + "/texts/";
    const std::string layoutPath = folder + "layout.toml";
    // A content folder without a layout has no texts to bake, so this is no fault. The text itself
    // is kept for the jobs' inputs.
    const std::optional<std::string> layoutText = readFile(layoutPath);
    const std::optional<toml::table> table =
        layoutText ? readToml(layoutPath, bakery.getProblems()) : std::nullopt;
    if (!table) return;

    bool hasFailed = false;
    const Fields layout(*table, bakery.getProblems(), hasFailed);
    layout.allowOnly({"fonts", "box", "alerts", "alertBox"});
    const Boxes boxes = readBoxes(layout, measurePictures(gallery));
    const std::string glossaryPath = folder + "glossary.tsv";
    // Faults in the glossary go to the bakery's problems and leave hasFailed alone, so on their
    // own they do not hold back the jobs below.
    const Checks checks{.alertBox = readAlertBox(layout),
                        .glossary = readGlossary(glossaryPath, bakery.getProblems()),
                        .english = readEnglish(folder + "en.tsv")};
    const std::vector<std::string> alertNames = layout.getTexts("alerts");
    const Alerts alerts(alertNames.begin(), alertNames.end());
    const Fields fonts = layout.getTable("fonts");
    // Tested after all parts of the layout have been read, so that one run can report the faults
    // of each.
    if (hasFailed) return;

    // The keys of "fonts" decide which languages are baked: a table without a font gets no job.
    for (const std::string& code : fonts.getKeys()) {
        const Language language{code, fonts.getText(code)};
        const std::string path = folder + code + ".tsv";
        // The inputs hold all that the pictures and checks are made from: layout, widths of boxes,
        // the language's table, glossary and English. A new source of data for bakeLanguage has to
        // be added here, or a change to it would leave the inputs the same. The job copies what it
        // uses, since these locals end with the function.
        bakery.add(
            {.name = "texts/" + code,
             .source = {path},
             .inputs = *layoutText + describe(boxes) + readFile(path).value_or("") +
                       readFile(glossaryPath).value_or("") + readFile(folder + "en.tsv").value_or(""),
             .run = [=](Output& output) { bakeLanguage(path, boxes, alerts, checks, language, output); }});
    }
}

}  // namespace bake
