// Takes one measurement of speed or memory, and prints a "name value" line for each of its figures.
#include <CLI/CLI.hpp>

#include "Figures.h"
#include "engine/scene/Director.h"
#include "support/FakeJava.h"

// The measurement runs inside the parse, as the callback of the chosen subcommand.
int main(int argc, char** argv) {
    // Outlives the parser, whose callbacks hold a reference to it, and is still there for the
    // shutdown.
    FakeJava java;
    CLI::App parser("Measures the game's speed and memory.");
    // Exactly one: none, or two at once, is a parse error.
    parser.require_subcommand(1);
    parser.add_subcommand("ticks", "The busiest round without drawing")->callback(measureTicks);
    parser.add_subcommand("stuck", "A round with 60 weapons stuck, without drawing")
        ->callback(measureStuckTicks);
    parser.add_subcommand("drawing", "That round in software GL")->callback(measureDrawing);
    parser.add_subcommand("switches", "The longest frame of a change of scene")->callback(measureSwitches);
    parser.add_subcommand("tour", "The memory held after twenty minutes of play")->callback([&java] {
        measureTour(java);
    });
    parser.add_subcommand("hitches", "The frames over a frame's time, from the launch through a tour")
        ->callback([&java] { measureHitches(java); });
    // Rounds 21 to 220 count; the first 20 only warm up.
    parser.add_subcommand("growth", "The memory that 200 rounds add")->callback([&java] {
        measureGrowth(java);
    });
    parser.add_subcommand("answers", "A frame that takes in 40,000 answers of the app")
        ->callback(measureAnswers);
    // On a bad command line or a request for help this returns from main, so the shutdown follows
    // only a measurement that came back.
    CLI11_PARSE(parser, argc, argv);
    engine::director().shutDown();
}
