/*
 * Turns names from the content files into identifiers that generated C++ can declare.
 */
#include "app/catalogue_generator/catalogue_naming.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace catalogue_generator {

namespace {

// The size is explicit: one word too many fails to compile, while a size too large leaves empty
// strings that would match an empty word.
constexpr std::array<std::string_view, 92> kKeywords = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case",
    "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const",
    "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await", "co_return",
    "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
    "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
    "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or",
    "or_eq", "private", "protected", "public", "register", "reinterpret_cast", "requires", "return",
    "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch",
    "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};

}  // namespace

bool IsCppKeyword(const std::string& word) {
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

// "2D Car-Park" becomes "_2D_CarPark" and "default" becomes "_default". The result need not be
// unique: "A-B" and "AB" both give "AB".
std::string MemberName(const std::string& itemName) {
    std::string name;
    for (char c : itemName) {
        // isalnum is undefined for negative values, which a plain char can hold; the 0x80 test
        // drops the bytes of non-ASCII UTF-8 letters whatever the locale.
        auto u = static_cast<unsigned char>(c);
        if (c == ' ') name += '_';
        else if (u < 0x80 && (std::isalnum(u) || c == '_')) name += c;
    }
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || IsCppKeyword(name)) name = "_" + name;
    return name;
}

std::string FolderClassName(const std::string& folderName) { return MemberName(folderName); }

// Adds only the clash prefix; the stem is not passed through MemberName here.
std::string EntryName(const std::string& stem, bool clashesWithSubFolder) {
    return clashesWithSubFolder ? "_" + stem : stem;
}

}  // namespace catalogue_generator
