// The scene of the main menu "MainMenu".
#pragma once

namespace jl {

class Scene;

// The header (avatar, balance, settings and its slider), the mode buttons, the statistics and
// rules buttons, and the panels and prompts that start hidden: single player, statistics, how
// to play, daily rewards, the level, store and rate-us prompts and the first-start welcome.
void buildMainMenu(Scene& scene);

}  // namespace jl
