// The field's loose things, from content/items: the 27 weapons, the archer's gear and the weak point.
#pragma once

namespace bake {

struct Content;

// Adds their pictures, impact frames and body records, and the weapons' pictures for the menus.
void readItems(Content& content);

}  // namespace bake
