// Tells, without stepping, whether a step of no length would change any contact of a body that alone has
// moved since the last step.
#pragma once

class b2Body;
class b2World;

// True when the step would make or end a contact of the body, make one touch or stop touching, or give a
// touching one a point of a new identity. False means that the step would report nothing and leave every
// contact as it is, since those of the bodies that stood still were updated where they stand.
bool getIsContactChangeDue(const b2World& world, b2Body& moved);
