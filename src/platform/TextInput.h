// What a text field takes from typed text: its content type and its character limit apply, as
// on a phone's keyboard. The window and the headless tools type through here alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Scene.h"

namespace jl {

// The number of characters (UTF-8 code points) of the text.
std::size_t characterCount(std::string_view text);

// The field's text after typing: characters the content type refuses are dropped, and typing
// stops once the limit is reached.
std::string acceptTyped(const TextInputSpec& input, std::string_view current,
                        std::string_view typed);

// Types into the field's text; false (and nothing changed) when the object is no text field.
bool typeInto(ObjectHandle field, std::string_view typed);

}  // namespace jl
