// Gathers the pictures of every kind of content, and turns them into PNG files and the frame sheet.
#pragma once

#include <string>
#include <vector>

#include "bake/core/Bakery.h"
#include "bake/pictures/Picture.h"

namespace bake {

class Gallery {
public:
    void add(Picture picture) { pictures.push_back(std::move(picture)); }
    const std::vector<Picture>& getPictures() const { return pictures; }

    // Call once, after the last picture has been added.
    void addJobs(Bakery& bakery) const;

private:
    std::vector<Picture> pictures;
};

}  // namespace bake
