// The registry of every screen: identifier, layout and components in layout order.
#pragma once

namespace jl {

class ScreenHost;

void registerScreens(ScreenHost& host);

}  // namespace jl
