// Draws a creature's labels frame by frame, for an animator to look over.
#pragma once

#include <string>
#include <vector>

namespace bake {

struct Content;

struct SheetRequest {
    std::string creature;
    std::string folder = ".";
    std::vector<std::string> labels;  // All when empty.
    int look = 1;
    int every = 0;  // Frames from one picture to the next; 0 picks about twenty pictures.
    double zoom = 2;
    bool showsOutlines = false;
    std::string ground = "#f6c25a";
};

// Writes a sheet for each label, "rest.png" and "report.txt".
void writeContactSheets(const SheetRequest& request, Content& content);

}  // namespace bake
