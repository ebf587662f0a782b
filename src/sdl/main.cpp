// The game window's entry point.
#include <string>
#include <vector>

#include "sdl/GameApp.h"

int main(int argc, char** argv) {
    return jl::sdl::runJackline(std::vector<std::string>(argv + 1, argv + argc));
}
