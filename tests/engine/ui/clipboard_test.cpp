// The clipboard keeps text in memory until a backend is plugged in.
#include "engine/ui/clipboard.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Clipboard_Text, KeptInMemoryOrHandedToTheBackend) {
    Clipboard::SetText("ABC-123");
    EXPECT_EQ(Clipboard::GetText(), "ABC-123");
    std::string system = "from desktop";
    Clipboard::SetBackend([&](const std::string& t) { system = t; }, [&] { return system; });
    EXPECT_EQ(Clipboard::GetText(), "from desktop");
    Clipboard::SetText("copied");
    EXPECT_EQ(system, "copied");
    Clipboard::SetBackend(nullptr, nullptr);
    EXPECT_EQ(Clipboard::GetText(), "ABC-123");
}

}  // namespace
