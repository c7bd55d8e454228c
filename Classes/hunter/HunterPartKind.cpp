/*
 * Sorts a body identifier by its beginning; one that matches none of the five tests, such as
 * "hunterHandA1", counts as a limb.
 */
#include "hunter/HunterPartKind.h"

HunterPartKind getHunterPartKind(std::string_view bodyID) {
    if (bodyID.starts_with("hunterBody")) return HunterPartKind::trunk;
    if (bodyID.starts_with("hunterHead")) return HunterPartKind::head;
    if (bodyID.starts_with("hunterFur")) return HunterPartKind::fur;
    if (bodyID.starts_with("weapon")) return HunterPartKind::weapon;
    if (bodyID.starts_with("sensor")) return HunterPartKind::sensor;
    return HunterPartKind::limb;
}
