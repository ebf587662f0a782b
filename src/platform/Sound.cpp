// The table of clip lengths.
#include "platform/Sound.h"

namespace jl {

float knownClipLength(std::string_view clip) {
    for (const ClipInfo& info : kClips) {
        if (info.name == clip) return info.length;
    }
    return 0;
}

}  // namespace jl
