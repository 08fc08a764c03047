// A promotion server's reply body: read as each kind of reply record, then repaired as the client
// does before it uses one.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/quiet_log.h"
#include "services/promotion/net/json_custom.h"

namespace {

template <typename Reply>
void Read(const std::string& text) {
    bool ok = false;
    if (auto reply = Lumora::JsonCustom::ToObject<Reply>(text, ok)) reply->CheckAndFixNullError();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    Read<Lumora::PromotResponseBodyMessage>(text);
    Read<Lumora::PromotResponseBodyPromotFlag>(text);
    Read<Lumora::PromotResponseBodyOnPromotGames>(text);
    Read<Lumora::PromotResponseBodyUnPromotGames>(text);
    Read<Lumora::PromotResponseBodyAdditionPromotGames>(text);
    return 0;
}
