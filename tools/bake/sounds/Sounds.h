// Bakes content/sounds: a WAV file for each effect and an MP3 file for each loop of music.
#pragma once

namespace bake {

class Bakery;

void readSounds(Bakery& bakery);

}  // namespace bake
