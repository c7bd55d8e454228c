// Plays a day as a fair player would come to it: with an unsteady hand, and with a weapon that the days
// before it have paid for. Nothing here needs the test framework.
#pragma once

#include <cstdint>

enum class RoundEnd { won, struck, ranOut, neverEnded };

// The weapon's number, from 1, for one who has earned nothing but the first wins needed to reach the day.
int getEarnedWeapon(int theme, int day);

// The fair player, or one who plays for the first time and has not yet learnt the animal's ways.
enum class Player { fair, newcomer };

struct PlayerStyle;

// How one who plays for the first time aims and takes his time.
PlayerStyle getNewcomerStyle();

// The same seed gives the same round.
RoundEnd playDay(int theme, int day, std::uint32_t seed, Player player = Player::fair);

// A round in which the hunter is left to himself.
RoundEnd watchDay(int theme, int day);
