#include "velmoraCppLibs/display/XQAlignmentImageFont.h"

#include "support/EngineTest.h"

using engine::Rect;
using testing::ElementsAre;

class XQAlignmentImageFontTest : public EngineTest {
protected:
    XQAlignmentImageFontTest() {
        for (const std::string name : {"0", "1", "2", "3", "hyphen", "percent", "x"}) {
            folder.writePicture("num_" + name + ".png", 10, 20);
        }
        show(font);
    }

    std::vector<std::string> getShownPictures() const {
        std::vector<std::string> names;
        for (const auto& child : font->getChildren()) {
            if (child->getIsVisible()) names.push_back(dynamic_cast<XQSprite&>(*child).getFrame()->getName());
        }
        return names;
    }

    XQAlignmentImageFont* font = XQAlignmentImageFont::create("num_", ".png");
};

TEST_F(XQAlignmentImageFontTest, EachCharacterGetsItsPictureAndSignsGoByName) {
    font->addSignImagePath('*', "num_x.png");
    font->setTextPrefix("*");
    font->setTextSuffix("%");
    font->writeInt(-12);
    EXPECT_EQ(font->getTextOutput(), "*-12%");
    EXPECT_THAT(getShownPictures(),
                ElementsAre("num_x.png", "num_hyphen.png", "num_1.png", "num_2.png", "num_percent.png"));
    font->writeInt(3);
    EXPECT_THAT(getShownPictures(), ElementsAre("num_x.png", "num_3.png", "num_percent.png"));
}

TEST_F(XQAlignmentImageFontTest, TheWidthFollowsScaleSpacingBlanksAndMargins) {
    font->alignBounding(XQAlignBounding::centre);
    font->setFontBlankWidth(6.7F);
    font->addSignBaseScale('2', 0.5F);
    font->addSignMargin('3', {4, 0}, {});
    font->writeString("1 23");
    EXPECT_THAT(font->getBoundingRect(), IsNear(Rect(-17.5F, -10, 35, 20)));

    font->setFontScale(2);
    font->setFontSpacing(-2);
    EXPECT_THAT(font->getBoundingRect(), IsNear(Rect(-32, -20, 64, 40)));
}

TEST_F(XQAlignmentImageFontTest, LaterCharactersTakeTheColourAndOpacity) {
    font->setFontColor({1, 2, 3});
    font->setChildrenOpacity(40);
    font->writeInt(12);
    EXPECT_EQ(font->getChildren()[1]->getColour(), (engine::Rgb{1, 2, 3}));
    EXPECT_EQ(font->getChildren()[1]->getOpacity(), 40);
}

TEST_F(XQAlignmentImageFontTest, ACharacterWithoutAPictureNeverShowsAsAnother) {
    font->writeInt(12);
    font->writeInt(19);
    EXPECT_THAT(getShownPictures(), ElementsAre("num_1.png"));
    EXPECT_EQ(log.count("num_9.png"), 1);
    font->writeInt(13);
    EXPECT_THAT(getShownPictures(), ElementsAre("num_1.png", "num_3.png"));
}

TEST_F(XQAlignmentImageFontTest, CountingRoundsAndReplacesARunningCount) {
    font->writeIntTween(0, 1000, 5);
    font->writeIntTween(0, 3, 1);
    runFor(0.6F);
    EXPECT_EQ(font->getTextBody(), "2");
    runFor(1);
    EXPECT_EQ(font->getTextBody(), "3");
}
