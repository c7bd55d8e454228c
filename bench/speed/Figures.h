// The measurements of speed and memory. Each launches the game, so a process can take only one of them.
#pragma once

class FakeJava;

// Of the busiest round: the last day of the last theme, with the weapon that throws the most at once.
void measureTicks();
void measureDrawing();
// The last day, with 60 weapons stuck in the animal.
void measureStuckTicks();

// Of every screen in every theme.
void measureSwitches();
// Twenty minutes of game time through screens and rounds.
void measureTour(FakeJava& java);
void measureGrowth(FakeJava& java);
// Every frame from the launch through every screen, popup and round.
void measureHitches(FakeJava& java);

// A frame that takes in 40,000 answers of the app at once.
void measureAnswers();
