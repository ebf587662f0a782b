#!/usr/bin/env bash
# What the game window costs while nothing happens: it starts the game on a virtual display
# (Xvfb), leaves it on a still screen (the main menu) and on a match waiting for the human, and
# prints the share of one core it used over ten seconds, for each renderer.
#   bench/idle_cpu.sh [path/to/jackline] [seconds]
set -euo pipefail
game=${1:-build/release/jackline}
seconds=${2:-10}
size=${SIZE:-540x960}
command -v Xvfb >/dev/null || { echo "idle_cpu: Xvfb is not installed" >&2; exit 1; }
work=$(mktemp -d)
display=:$((100 + RANDOM % 800))
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
ticks=$(getconf CLK_TCK)

# The CPU time (user and system) of a process so far, in clock ticks.
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {
    local label=$1 renderer=$2
    shift 2
    rm -rf "$work/data"
    DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} SDL_RENDER_DRIVER=$renderer \
        "$game" --data-dir "$work/data" --size "$size" "$@" >"$work/log" 2>&1 &
    local pid=$!
    sleep 3  # start-up and the screen's opening animations
    local before after
    before=$(cpu_of $pid)
    sleep "$seconds"
    after=$(cpu_of $pid)
    kill $pid
    wait $pid 2>/dev/null || true
    awk -v l="$label" -v r="$renderer" -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" \
        'BEGIN { printf "%-28s %-9s %6.1f%% of one core\n", l, r, 100 * t / hz / s }'
}

for renderer in ${RENDERERS:-opengl software}; do
    measure "still screen (main menu)" "$renderer" --screen MainMenu
    measure "match waiting for the human" "$renderer" --screen MainGame
done
