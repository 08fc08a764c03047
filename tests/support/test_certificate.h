#pragma once
#include <string>

namespace testing_support {

// A fresh key and a self-signed certificate for 127.0.0.1 and localhost, written as PEM files into
// `folder`. The certificate is its own CA, so clients trust the test server by naming it as their
// CA file, with peer and host checks left on. Empty paths when OpenSSL could not make them.
struct TestCertificate {
    std::string certFile;
    std::string keyFile;
};
TestCertificate MakeTestCertificate(const std::string& folder);

}  // namespace testing_support
