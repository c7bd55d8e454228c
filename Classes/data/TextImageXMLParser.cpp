#include "data/TextImageXMLParser.h"

#include "data/AppData.h"

void TextImageXMLParser::readStart() {
    AppData::getInstance()->getAlignTextImageVec().clear();
}

void TextImageXMLParser::nodeStart(const std::string& name, const Attributes& attributes) {
    if (name == "item")
        AppData::getInstance()->getAlignTextImageVec().push_back(getText(attributes, "image"));
}
