// Text, mostly numbers, drawn as a row of one picture for each character.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "velmoraCppLibs/display/XQAlignmentLayer.h"
#include "velmoraCppLibs/display/XQSprite.h"

// A character's picture is the image prefix, the character and the image suffix: "num_7.png". Signs go by
// name ("num_percent.png"), and '^' stands for infinity.
class XQAlignmentImageFont : public XQAlignmentLayer {
public:
    static XQAlignmentImageFont* create(const std::string& imagePrefix, const std::string& imageSuffix) {
        return engine::create<XQAlignmentImageFont>(imagePrefix, imageSuffix);
    }
    bool init(const std::string& prefix, const std::string& suffix);

    void writeString(const std::string& text);
    void writeInt(int value);
    // Counts from one number to the other, in place of a count that is still running.
    void writeIntTween(int from, int to, float duration, TweenEase ease = TweenEase::linear,
                       float easeParameter = 0);
    const std::string& getTextBody() const { return textBody; }
    // The body between the text prefix and the text suffix.
    const std::string& getTextOutput() const { return textOutput; }

    // Each of these setters writes the text again.
    const std::string& getTextPrefix() const { return textPrefix; }
    void setTextPrefix(const std::string& text);
    const std::string& getTextSuffix() const { return textSuffix; }
    void setTextSuffix(const std::string& text);
    engine::Rgb getFontColor() const { return fontColor; }
    void setFontColor(engine::Rgb colour);
    float getFontScale() const { return fontScale; }
    void setFontScale(float scale);
    float getFontSpacing() const { return fontSpacing; }
    void setFontSpacing(float spacing);
    XQAlignHeight getFontHeightAlign() const { return fontHeightAlign; }
    void setFontHeightAlign(XQAlignHeight align);
    // In whole points; set it before the first space is written.
    int getFontBlankWidth() const { return fontBlankWidth; }
    void setFontBlankWidth(float width);

    // A character keeps the picture that it was first written with, so call these right after create.
    bool getIsUseFrameCache() const { return isUseFrameCache; }
    void setIsUseFrameCache(bool use) { isUseFrameCache = use; }
    void addSignImagePath(char sign, const std::string& imageName) { signs[sign].imagePath = imageName; }
    void addSignMargin(char sign, engine::Size margin, engine::Vec2 centre);
    // Takes effect at the next write.
    void addSignBaseScale(char sign, float scale) { signs[sign].baseScale = scale; }
    std::string getSignImagePath(char sign) const;

private:
    struct Sign {
        float baseScale = 1;
        std::string imagePath;
        engine::Size margin;
        engine::Vec2 marginCentre;
        engine::Retained<engine::SpriteFrame> frame;  // Made when the character is first written.
    };

    void rewrite();
    void fitSpritesToOutput();
    void showCharacter(XQSprite* sprite, char character);
    engine::SpriteFrame* makeFrame(char character, const Sign& sign) const;

    std::string imagePrefix;
    std::string imageSuffix;
    std::string textPrefix;
    std::string textSuffix;
    std::string textBody;
    std::string textOutput;
    engine::Rgb fontColor = engine::kWhite;
    bool isUseFrameCache = false;
    float fontScale = 1;
    float fontSpacing = 0;
    int fontBlankWidth = 2;
    XQAlignHeight fontHeightAlign = XQAlignHeight::centre;
    std::map<char, Sign> signs;
    std::vector<engine::Retained<XQSprite>> characterSprites;
};
