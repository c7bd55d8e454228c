// Tells, without stepping, whether a step of no length would change anything of a body that alone has
// moved since the last step.
#pragma once

class b2Body;
class b2World;

// True when the move has put the body anew in the broad phase, which the step would then pair, or when the
// step would make one of its contacts begin or end, or give one a point of a new identity. False means
// that the step would report nothing and leave the world as it is, since the contacts of the bodies that
// stood still were updated where they stand.
bool getIsContactChangeDue(const b2World& world, b2Body& moved);
