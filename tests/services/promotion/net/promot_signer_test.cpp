// The request signature: blind to character order and blanks, changed by any value.
#include "services/promotion/net/promot_signer.h"

#include <gtest/gtest.h>

#include "tests/support/promotion_test_server.h"

namespace {

using Lumora::PromotSigner;

TEST(PromotSigner, IgnoresOrderAndBlanks_ChangesWithAnyValue) {
    const std::string suffix = std::string(32, 'a') + std::string(32, 'b');
    std::string sign = PromotSigner::GetSign(R"({"bundle":"x","platform":"0"})", "1700000000", suffix);
    EXPECT_EQ(sign.size(), 40u);
    EXPECT_EQ(PromotSigner::GetSign(R"({ "platform":"0", "bundle":"x" })", "1700000000", suffix), sign);
    EXPECT_NE(PromotSigner::GetSign(R"({"bundle":"y","platform":"0"})", "1700000000", suffix), sign);
    EXPECT_NE(PromotSigner::GetSign(R"({"bundle":"x","platform":"0"})", "1700000001", suffix), sign);
    // The server's own check, written apart from the client.
    EXPECT_EQ(testing_support::PromotionTestServer::Sign(R"({"bundle":"x","platform":"0"})", "1700000000", suffix), sign);
    EXPECT_EQ(PromotSigner::GetSHA1(""), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(PromotSigner, SortsByUtf16CodeUnits) {
    EXPECT_EQ(PromotSigner::SortedWithoutBlanks("b a\tc"), "\tabc");
    // U+00E9 sorts after ASCII; a character beyond the 16-bit range keeps its surrogate pair.
    EXPECT_EQ(PromotSigner::SortedWithoutBlanks("\xC3\xA9" "a"), "a\xC3\xA9");
    EXPECT_EQ(PromotSigner::SortedWithoutBlanks("\xF0\x9F\x9A\x97z"), "z\xF0\x9F\x9A\x97");
}

TEST(PromotSigner, TimeStamp_IsWholeSeconds) {
    std::string stamp = PromotSigner::GetTimeStamp();
    EXPECT_FALSE(stamp.empty());
    EXPECT_EQ(stamp.find_first_not_of("-0123456789"), std::string::npos);
}

}  // namespace
