#pragma once
#include <string>
#include <string_view>

namespace Lumora {

// The request signature the promotion server checks: SHA-1 over the characters of the body, the
// timestamp and the signing suffix (secret then key), blanks removed and sorted. Sorting makes it
// blind to the order of characters, so it proves knowledge of the secret but does not bind the
// body's structure; the server expects exactly this, so it stays.
class PromotSigner {
public:
    static std::string GetSign(std::string_view bodyJson, std::string_view timeStamp, std::string_view signingSuffix);
    // Lowercase hexadecimal SHA-1 of the UTF-8 text; empty with the "SHA1 Error:" line on failure.
    static std::string GetSHA1(std::string_view input);
    // Whole seconds since 1970-01-01 UTC, truncated to a signed 32-bit number.
    static std::string GetTimeStamp();
    // The text sorted by its UTF-16 code units, blanks removed, written back as UTF-8.
    static std::string SortedWithoutBlanks(std::string_view text);
};

}  // namespace Lumora
