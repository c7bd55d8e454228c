#include "bake/Content.h"

#include "bake/core/Files.h"
#include "bake/creatures/Creatures.h"
#include "bake/items/Items.h"
#include "bake/sounds/Sounds.h"
#include "bake/texts/Texts.h"

namespace bake {
namespace {

void readPictures(Content& content) {
    for (const std::string& path : listFiles(content.bakery.getContentFolder() + "/pictures", ".svg")) {
        for (Picture& picture : content.drawings.readPictures(path)) content.gallery.add(std::move(picture));
    }
}

}  // namespace

void Content::read() {
    readSounds(bakery);  // First, as music takes longest.
    readPictures(*this);
    readTexts(bakery, gallery);  // Fits texts to the buttons and cards of the pictures.
    readCreatures(*this);
    readItems(*this);
    bodies.addJob(bakery);
    gallery.addJobs(bakery);
}

}  // namespace bake
