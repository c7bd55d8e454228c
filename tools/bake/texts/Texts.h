// Bakes content/texts: for each language, a picture of every text and the list of those to lower.
#pragma once

namespace bake {

class Bakery;

void readTexts(Bakery& bakery);

}  // namespace bake
