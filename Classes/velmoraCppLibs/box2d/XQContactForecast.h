// Tells, without stepping, whether a step of no length would change anything of a body that alone has
// moved since the last step, after pairing what the move has put in the broad phase as the step would.
#pragma once

class b2Body;
class b2World;

// A move that has put the body anew in the broad phase has also set the world to pair it first thing in
// its next step: it is paired here, as that step would pair it, which leaves the step nothing to pair.
// Then true when the pairing has made a contact, or when the step would make one of the body's contacts
// begin or end, let go of one whose entries in the broad phase have come apart, or give one a point of a
// new identity. False means that the step would report nothing and leave the world as it is, since the
// contacts of the bodies that stood still were updated where they stand.
bool pairAndForeseeContactChange(b2World& world, b2Body& moved);
