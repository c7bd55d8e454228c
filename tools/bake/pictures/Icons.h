// The program's icon at the sizes that desktops look for, drawn from content/icon.svg.
#pragma once

#include <string>

#include "bake/pictures/Drawings.h"

namespace bake {

// Writes "hicolor/NxN/apps/<id>.png" below `folder` for each size, from the file's one picture.
// False when the drawing is faulty or a file cannot be written; the problem is reported.
bool writeIcons(Drawings& drawings, const std::string& contentFolder, const std::string& folder,
                Problems& problems);

}  // namespace bake
