// The typing rule of text fields.
#include "platform/TextInput.h"

#include <algorithm>

namespace jl {

// Filters typed UTF-8 text one character at a time and appends what passes to the current text.
// typeInto takes the field's rules and text, acceptTyped builds the result, and a single setText
// call puts it back.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a two-byte letter counts once.
    for (unsigned char c : text) count += (c & 0xc0) != 0x80;
    return count;
}

std::string acceptTyped(const TextInputSpec& input, std::string_view current,
                        std::string_view typed) {
    std::string text(current);
    std::size_t at = 0;
    while (at < typed.size()) {
        std::size_t length = 1;
        const auto lead = static_cast<unsigned char>(typed[at]);
        if (lead >= 0xf0)
            length = 4;
        else if (lead >= 0xe0)
            length = 3;
        else if (lead >= 0xc0)
            length = 2;
        // The length is clamped so that a sequence cut off at the end of the input stays within
        // it; at least one byte is consumed, so the loop ends.
        std::string_view character = typed.substr(at, std::min(length, typed.size() - at));
        at += character.size();
        const auto first = static_cast<unsigned char>(character[0]);
        // Letters and digits means the plain ones: no accents, blanks or signs.
        const bool allowed = input.content == TextContent::Alphanumeric
                                 ? character.size() == 1 && ((first >= '0' && first <= '9') ||
                                                             (first >= 'a' && first <= 'z') ||
                                                             (first >= 'A' && first <= 'Z'))
                                 : first >= 0x20 && first != 0x7f;
        if (!allowed) continue;
        // A limit of zero or less means no limit. Existing text counts too, and is kept whole even
        // when already over the limit.
        if (input.characterLimit > 0 &&
            characterCount(text) >= static_cast<std::size_t>(input.characterLimit))
            break;
        text += character;
    }
    return text;
}

bool typeInto(ObjectHandle field, std::string_view typed) {
    const SceneObject* object = field.get();
    if (!object || !object->textInput) return false;
    field.setText(acceptTyped(*object->textInput, field.text(), typed));
    return true;
}

}  // namespace jl
