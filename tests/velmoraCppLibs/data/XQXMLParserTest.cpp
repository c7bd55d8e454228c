#include "velmoraCppLibs/data/XQXMLParser.h"

#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

class XQXMLParserTest : public EngineTest {
protected:
    XQXMLParserTest() {
        parser->addReadStartListener([this] { events.emplace_back("start"); });
        parser->addReadEndListener([this] { events.emplace_back("end"); });
        parser->addNodeStartListener([this](const auto& name, const auto& attributes) {
            events.push_back("<" + name);
            for (const auto& [key, value] : attributes) events.back().append(" ").append(key).append(value);
        });
        parser->addNodeEndListener([this](const auto& name) { events.push_back(name + ">"); });
        parser->addNodeValueListener(
            [this](const auto& name, const auto& text) { events.push_back(name + ":" + text); });
    }

    engine::Retained<XQXMLParser> parser = XQXMLParser::create();
    std::vector<std::string> events;
};

TEST_F(XQXMLParserTest, DropsIndentationAndNamesTextAfterTheElementStartedLast) {
    EXPECT_TRUE(parser->parseWithNodeString("<a y='2' x='1'>\n\t <b> in </b>after</a>"));
    EXPECT_THAT(events, ElementsAre("start", "<a x1 y2", "<b", "b: in ", "b>", "b:after", "a>", "end"));
}

TEST_F(XQXMLParserTest, AFailedDocumentStillStartsAndEnds) {
    EXPECT_FALSE(parser->parseWithFile("absent.xml"));
    EXPECT_FALSE(parser->parseWithNodeString("<a>\n</b>"));
    EXPECT_THAT(events, ElementsAre("start", "end", "start", "<a", "end"));
    EXPECT_EQ(log.count("absent.xml"), 1);
    EXPECT_EQ(log.count("line 2"), 1);
}

TEST_F(XQXMLParserTest, AListenerAddedDuringAnEventHearsIt) {
    parser->addReadEndListener(
        [this] { parser->addReadEndListener([this] { events.emplace_back("late"); }); });
    parser->parseWithNodeString("<a/>");
    EXPECT_EQ(events.back(), "late");
}

}  // namespace
