/*
 * Refills the list of aligned text images that AppData owns: the start of reading empties it, then
 * each "item" element appends its "image" attribute in document order.
 */
#include "data/TextImageXMLParser.h"

#include "data/AppData.h"

namespace {

std::vector<std::string>& getList() {
    return AppData::getInstance()->getAlignTextImageVec();
}

}  // namespace

void TextImageXMLParser::readStart() {
    getList().clear();
}

void TextImageXMLParser::nodeStart(const std::string& name, const Attributes& attributes) {
    if (name == "item") getList().push_back(getText(attributes, "image"));
}
