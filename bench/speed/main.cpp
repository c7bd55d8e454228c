// Takes one measurement of speed or memory, and prints a "name value" line for each of its figures.
#include <CLI/CLI.hpp>

#include "Figures.h"
#include "engine/scene/Director.h"
#include "support/FakeJava.h"

int main(int argc, char** argv) {
    FakeJava java;
    CLI::App parser("Measures the game's speed and memory.");
    parser.require_subcommand(1);
    parser.add_subcommand("ticks", "The busiest round without drawing")->callback(measureTicks);
    parser.add_subcommand("stuck", "A round with 60 weapons stuck, without drawing")
        ->callback(measureStuckTicks);
    parser.add_subcommand("drawing", "That round in software GL")->callback(measureDrawing);
    parser.add_subcommand("start", "Exit once all clips are loaded")->callback(startAndExit);
    parser.add_subcommand("scenes", "The slowest scene to build, and the most memory")
        ->callback(measureScenes);
    parser.add_subcommand("growth", "The memory that 200 rounds add")->callback([&java] {
        measureGrowth(java);
    });
    CLI11_PARSE(parser, argc, argv);
    engine::director().shutDown();
}
