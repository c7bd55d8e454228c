// Bakes content/texts: for each language, a picture of every text and the list of those to lower.
#pragma once

namespace bake {

class Bakery;
class Gallery;

// A box may take its width from the pictures of the gallery that the game draws its texts in.
void readTexts(Bakery& bakery, const Gallery& gallery);

}  // namespace bake
