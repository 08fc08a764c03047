/*
 * Makes a P-256 key and an X.509 certificate in memory, signs the certificate with that same key,
 * and writes both as PEM files. A failed step that is checked gives a result with empty paths.
 */
#include "tests/support/test_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace testing_support {
namespace {

bool AddExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate stands as both issuer and subject. The "hash" value is computed from the
    // subject's public key, so the key must be set before this runs.
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    bool ok = X509_add_ext(cert, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not the call succeeded.
    X509_EXTENSION_free(extension);
    return ok;
}

bool WritePem(const std::string& path, const std::function<int(FILE*)>& write) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    bool ok = write(file) == 1;
    // Closing flushes the buffer and can fail itself, so its result counts too; the file is closed
    // even after a failed write.
    return std::fclose(file) == 0 && ok;
}

}  // namespace

TestCertificate MakeTestCertificate(const std::string& folder) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    if (!key || !cert) return {};
    X509* c = cert.get();
    // The field counts from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(c, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(c), 1);
    // Starting an hour back keeps a slightly slow clock from finding the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 7 * 24 * 3600);
    X509_set_pubkey(c, key.get());
    X509_NAME* name = X509_get_subject_name(c);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(c, name);
    // Signing comes last because the signature covers everything set before it. X509_sign returns
    // the signature's length, hence the test for more than zero.
    bool ok = AddExtension(c, NID_basic_constraints, "critical,CA:TRUE") &&
              AddExtension(c, NID_key_usage, "critical,digitalSignature,keyCertSign") &&
              AddExtension(c, NID_subject_key_identifier, "hash") &&
              AddExtension(c, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost") &&
              X509_sign(c, key.get(), EVP_sha256()) > 0;
    if (!ok) return {};
    TestCertificate result{folder + "/server.crt", folder + "/server.key"};
    if (!WritePem(result.certFile, [&](FILE* f) { return PEM_write_X509(f, c); }) ||
        !WritePem(result.keyFile,
                  [&](FILE* f) { return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }))
        return {};
    return result;
}

}  // namespace testing_support
