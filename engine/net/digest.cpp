/*
 * Makes SHA-1 and MD5 digests through an OpenSSL library opened at run time. The two public
 * functions go through `DigestHex`, which asks `Library` for the function table of the file the
 * setting names, runs the init, update and finish steps, and writes the bytes as hex. Tables are
 * kept per file name in a static map, with a null entry for a file that failed.
 */
#include "engine/net/digest.h"

#include <dlfcn.h>
#include <openssl/evp.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

// Digests are made only around web requests: the library is loaded on the first one, not mapped
// and relocated at every start.
constexpr const char* kCryptoLibrarySetting = "net.cryptoLibrary";
const SettingDefault kCryptoLibrary{kCryptoLibrarySetting, "libcrypto.so.3",
                                    "OpenSSL crypto file loaded on the first digest (a name the system finds, or a path)"};

struct Crypto {
    decltype(&EVP_MD_CTX_new) newContext = nullptr;
    decltype(&EVP_MD_CTX_free) freeContext = nullptr;
    decltype(&EVP_DigestInit_ex) init = nullptr;
    decltype(&EVP_DigestUpdate) update = nullptr;
    decltype(&EVP_DigestFinal_ex) finish = nullptr;
    decltype(&EVP_sha1) sha1 = nullptr;
    decltype(&EVP_md5) md5 = nullptr;
};

template <typename Function>
void Resolve(void* handle, const char* name, Function& function, std::string& missing) {
    // The name must belong to the field passed in, as the cast hides a mismatch. Only the first
    // absent name is kept, for the log line.
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (!function && missing.empty()) missing = name;
}

// The library of the setting's file, or none (said once per file).
const Crypto* Library() {
    static std::map<std::string, std::unique_ptr<Crypto>> libraries;
    const std::string file = Settings::GetString(kCryptoLibrarySetting);
    auto found = libraries.find(file);
    // A null entry counts as found, so a file that failed is neither opened nor logged again.
    if (found != libraries.end()) return found->second.get();
    std::unique_ptr<Crypto> crypto;
    if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        crypto = std::make_unique<Crypto>();
        std::string missing;
        Resolve(handle, "EVP_MD_CTX_new", crypto->newContext, missing);
        Resolve(handle, "EVP_MD_CTX_free", crypto->freeContext, missing);
        Resolve(handle, "EVP_DigestInit_ex", crypto->init, missing);
        Resolve(handle, "EVP_DigestUpdate", crypto->update, missing);
        Resolve(handle, "EVP_DigestFinal_ex", crypto->finish, missing);
        Resolve(handle, "EVP_sha1", crypto->sha1, missing);
        Resolve(handle, "EVP_md5", crypto->md5, missing);
        if (!missing.empty()) {
            Log::Error("Digests fail: " + file + " has no " + missing);
            // The table goes before the library is closed, since its pointers lead into that
            // library; the null left behind is what gets stored.
            crypto.reset();
            dlclose(handle);
        }
    } else {
        const char* why = dlerror();
        Log::Error("Digests fail: " + file + " cannot be loaded (" + (why ? why : "unknown") + ")");
    }
    return libraries.emplace(file, std::move(crypto)).first->second.get();
}

// Empty text means failure only: empty input still has a digest, 40 characters for SHA-1 and 32
// for MD5.
std::string DigestHex(bool sha1, std::string_view bytes) {
    const Crypto* crypto = Library();
    if (!crypto) return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_MD_CTX* context = crypto->newContext();
    // OpenSSL returns 1 for success, and the chain stops at the first step that fails, a null
    // context included.
    bool ok = context && crypto->init(context, sha1 ? crypto->sha1() : crypto->md5(), nullptr) == 1 &&
              crypto->update(context, bytes.data(), bytes.size()) == 1 &&
              crypto->finish(context, digest, &length) == 1;
    // Freed before the result is tested so that a failed digest does not leak it; EVP_MD_CTX_free
    // accepts null.
    crypto->freeContext(context);
    if (!ok) return {};
    static const char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: the byte 0xAF gives index 10, "a", then index 15, "f".
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 15]);
    }
    return text;
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) { return DigestHex(true, bytes); }
std::string Md5Hex(std::string_view bytes) { return DigestHex(false, bytes); }

}  // namespace engine
