// The kinds of content. Each reads its own folder and adds jobs to the bakery or pictures to the gallery.
#pragma once

#include "bake/core/Bakery.h"
#include "bake/creatures/BodyRecord.h"
#include "bake/pictures/Drawings.h"
#include "bake/pictures/Gallery.h"

namespace bake {

struct Content {
    explicit Content(Bakery& bakery)
        : bakery(bakery),
          drawings(bakery.getContentFolder(), bakery.getProblems()),
          bodies(bakery.getProblems()) {}

    // Reads every kind. This happens in every bake, so slow work belongs in jobs and painters.
    void read();

    Bakery& bakery;
    Drawings drawings;
    Gallery gallery;
    BodyTable bodies;
};

}  // namespace bake
