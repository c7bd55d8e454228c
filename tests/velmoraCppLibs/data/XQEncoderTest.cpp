#include "velmoraCppLibs/data/XQEncoder.h"

#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

namespace {

class XQEncoderTest : public EngineTest {
protected:
    XQEncoder& encoder = *XQEncoder::getInstance();
    const std::string key = "ABC1234";
};

TEST_F(XQEncoderTest, BinaryFormsHaveAtLeastFiveDigits) {
    EXPECT_EQ(XQEncoder::getOriginBinaryFromInteger(6), "110");
    EXPECT_EQ(XQEncoder::getBinaryFromInteger(0), "00000");
    EXPECT_EQ(XQEncoder::getBinaryFromInteger(37), "100101");
    EXPECT_EQ(XQEncoder::getIntegerFromBinary("0x1x1"), 5);
    EXPECT_EQ(XQEncoder::getIntegerFromBinary("1" + std::string(31, '0') + "1"), 1);
    EXPECT_EQ(encoder.getBinaryFromString("a\t"), "1100001-01001");
}

TEST_F(XQEncoderTest, OnesComeFromTheKeyAndZerosFromOutsideIt) {
    const std::string code = encoder.getCodeFromBinary("111111111111-000000000000", "abc1234");
    EXPECT_THAT(code, MatchesRegex("[ABC1-4]{12}-[D-Z05-9]{12}"));
    EXPECT_NE(code, encoder.getCodeFromBinary("111111111111-000000000000", key));
    EXPECT_EQ(encoder.getBinaryFromCode("Aa-Z4", key), "10-01");
}

TEST_F(XQEncoderTest, ValuesReadBack) {
    EXPECT_EQ(encoder.getIntegerFromCode(encoder.getCodeFromInteger(123456, key), key), 123456);
    EXPECT_EQ(encoder.getStringFromCode(encoder.getCodeFromString("a-b c", key), key), "a-b c");
    const std::string list = encoder.getCodeFromIntegerVector({0, 37, 1}, key);
    EXPECT_EQ(list.size(), 5 + 49 + 6 + 49 + 5);
    EXPECT_THAT(encoder.getIntegerVectorFromCode(list, key), ElementsAre(0, 37, 1));
    EXPECT_THAT(encoder.getIntegerVectorFromCode("", key), IsEmpty());
}

TEST_F(XQEncoderTest, OnlyTheFirstTwoIndexKeysStandForFlags) {
    encoder.getForm()->getIndexKeyVec() = {10, 20, 30};
    EXPECT_EQ(encoder.getFormIntegerFromBoolean(false), 10);
    EXPECT_TRUE(encoder.getBooleanFromFormInteger(20));
    EXPECT_FALSE(encoder.getBooleanFromFormInteger(30));
    EXPECT_TRUE(encoder.isContainFromFormInteger(30));
    EXPECT_FALSE(encoder.isContainFromFormInteger(40));
}

}  // namespace
