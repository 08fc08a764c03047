/*
 * Computes the signature and the timestamp that go with a promotion request. GetSign joins its
 * three texts, SortedWithoutBlanks splits them into UTF-16 units, drops blanks, sorts and writes
 * UTF-8 again, and GetSHA1 hashes the result. The detour over UTF-16 matters for characters above
 * U+FFFF, whose two halves are sorted apart. Nothing is kept between calls.
 */
#include "services/promotion/net/promot_signer.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/net/digest.h"
#include "services/promotion/net/promot_debug.h"

namespace Lumora {
namespace {

// Decodes UTF-8 by hand; a malformed sequence yields U+FFFD and moves on by one byte, so the loop
// always advances.
std::vector<char16_t> ToUtf16(std::string_view text) {
    std::vector<char16_t> units;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        char32_t code = 0xFFFD;
        size_t length = 1;
        if (byte < 0x80) code = byte;
        else if ((byte >> 5) == 6) length = 2, code = byte & 0x1F;
        else if ((byte >> 4) == 14) length = 3, code = byte & 0x0F;
        else if ((byte >> 3) == 30) length = 4, code = byte & 0x07;
        if (length > 1) {
            if (i + length > text.size()) length = 1, code = 0xFFFD;
            for (size_t k = 1; k < length; ++k) {
                auto next = static_cast<unsigned char>(text[i + k]);
                // Only the lead byte is given up, and the byte that did not fit is decoded afresh:
                // C3 41 gives U+FFFD and then A.
                if ((next >> 6) != 2) {
                    length = 1, code = 0xFFFD;
                    break;
                }
                code = (code << 6) | (next & 0x3F);
            }
        }
        i += length;
        // Above U+FFFF a character becomes a surrogate pair: U+1F600 leaves F600, whose upper bits
        // give D83D and lower ten bits DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) out.push_back(static_cast<char>(code));
    else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

// Sorting puts the high surrogates directly before the low ones, so at most one pair, the last
// high with the first low, is joined again. The characters D83D DE00 and D83D DE01 come out as
// U+FFFD, U+1F600, U+FFFD. Only the plain space is removed; tabs and line breaks stay.
std::string PromotSigner::SortedWithoutBlanks(std::string_view text) {
    std::vector<char16_t> units = ToUtf16(text);
    std::erase(units, u' ');
    std::sort(units.begin(), units.end());
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char16_t unit = units[i];
        bool high = unit >= 0xD800 && unit <= 0xDBFF;
        bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
            ++i;
        } else {
            // A surrogate left alone by the sort is written as the replacement character.
            AppendUtf8(out, high || low ? char32_t(0xFFFD) : char32_t(unit));
        }
    }
    return out;
}

std::string PromotSigner::GetSHA1(std::string_view input) {
    std::string digest = engine::Sha1Hex(input);
    if (digest.empty()) PromotDebug::LogError("SHA1 Error:the digest could not be made");
    return digest;
}

// Since the characters are sorted, the joining order does not change the result: "b1", "20" and
// "a" are hashed as "012ab".
std::string PromotSigner::GetSign(std::string_view bodyJson, std::string_view timeStamp, std::string_view signingSuffix) {
    std::string joined;
    joined.append(bodyJson).append(timeStamp).append(signingSuffix);
    return GetSHA1(SortedWithoutBlanks(joined));
}

std::string PromotSigner::GetTimeStamp() {
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return std::to_string(static_cast<std::int32_t>(seconds));
}

}  // namespace Lumora
