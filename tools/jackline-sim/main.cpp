// jackline-sim: whole matches, scenario scripts, replays and monkey runs on the headless host.
#include "Cli.h"

int main(int argc, char** argv) {
    return jl::sim::runCli(argc, argv);
}
