// The yardstick for the game window's start-up: a bare SDL2 program that opens a window of the
// same size on the same driver, draws one line of text, presents it once and exits.
//   sdl_minimal [WIDTHxHEIGHT] [font file]
#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    int width = 540, height = 960;
    if (argc > 1) std::sscanf(argv[1], "%dx%d", &width, &height);
    const char* font = argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "sdl_minimal: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    bool dummy = std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") == 0;
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1,
                                    dummy ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
               : nullptr;
    TTF_Font* face = TTF_OpenFont(font, 32);
    if (!renderer || !face) {
        std::fprintf(stderr, "sdl_minimal: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* text = TTF_RenderUTF8_Blended(face, "Jackline", SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    SDL_SetRenderDrawColor(renderer, 20, 60, 40, 255);
    SDL_RenderClear(renderer);
    SDL_Rect where{20, 20, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);
    // When the frame was out, on the monotonic clock (read by the start-up bench).
    std::printf("presented %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                           std::chrono::steady_clock::now().time_since_epoch())
                                           .count()));
    std::fflush(stdout);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    TTF_CloseFont(face);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
