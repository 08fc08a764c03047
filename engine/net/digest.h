#pragma once
#include <string>
#include <string_view>

namespace engine {

// Message digests as lowercase hexadecimal text. Empty text when the digest could not be made.
std::string Sha1Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

}  // namespace engine
