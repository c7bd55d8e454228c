// Loudness as the broadcast loudness standard measures it, so that sounds of every kind can be
// compared with each other and with what players hear elsewhere.
#pragma once

#include <span>

#include "bake/sounds/Samples.h"

namespace bake {

// The channels of one sound, heard together. Each counts fully, as a left, right or centre channel does.
using Channels = std::span<const Samples* const>;

// Integrated loudness, in LUFS: K-weighted, in blocks of 0.4 s a tenth of a second apart, without the
// blocks that are silent or far quieter than the rest. Minus infinity when every block is gated out.
// A sound shorter than a block is measured as one block with silence after it: a brief sound is heard
// the softer for being brief.
double measureIntegratedLoudness(Channels channels);

}  // namespace bake
