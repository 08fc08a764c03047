/*
 * Splits text by the length each lead byte announces; the pieces joined together give back the
 * input byte for byte.
 */
#include "framework/ui/utf8_characters.h"

std::vector<std::string> Utf8Characters(const std::string& text) {
    std::vector<std::string> characters;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t length = lead < 0x80           ? 1
                        : (lead >> 5) == 0x6  ? 2
                        : (lead >> 4) == 0xE  ? 3
                        : (lead >> 3) == 0x1E ? 4
                                              : 1;
        if (i + length > text.size()) length = 1;
        // Setting length to 1 also ends this loop. The bytes E2 82 41 therefore come out as three
        // pieces.
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}
