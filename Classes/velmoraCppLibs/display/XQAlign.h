// The ways in which an aligned container places its children.
#pragma once

// Where each child of a row stands vertically.
enum class XQAlignHeight { keep = 0, top = 1, centre = 2, bottom = 3 };

// Where each child of a column stands horizontally.
enum class XQAlignWidth { keep = 0, left = 1, centre = 2, right = 3 };

// The point of the children's joint box that is brought onto the anchor.
enum class XQAlignBounding {
    none = 0,
    // Horizontal only.
    right = 1,
    centreX = 2,
    left = 3,
    // Vertical only.
    bottom = 4,
    centreY = 5,
    top = 6,
    // Both.
    rightBottom = 7,
    rightMiddle = 8,
    rightTop = 9,
    centreBottom = 10,
    centre = 11,
    centreTop = 12,
    leftBottom = 13,
    leftMiddle = 14,
    leftTop = 15,
};
