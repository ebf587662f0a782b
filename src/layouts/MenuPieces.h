// Pieces that the screens around the match share: the cloth and the interface root, the header
// with its way back and title, and the coin balance pill.
#pragma once

#include <string_view>

#include "platform/Scene.h"

namespace jl {

// The cloth behind everything and the canvas root "Canvas", which scales by the screen's width.
ObjectHandle menuRoot(Scene& scene);
// The "backButton" control at the top left and the screen's title beside it.
void menuHeader(Scene& scene, ObjectHandle root, std::string_view title);
// The object whose sound is the screen's click: "clickSoundRef".
void clickSoundRef(Scene& scene, ObjectHandle root);
// A balance pill at the top right: a coin and the text object of that name.
void coinPill(Scene& scene, ObjectHandle root, std::string_view textName, std::string_view text);

}  // namespace jl
