#pragma once
#include <string>

namespace testing_support {

// Commits the preference store in `dataDir` holds in its write-ahead log (the current generation
// only). A player action whose several saved values go to disk together adds exactly one; the
// same writes made one by one add one each.
int StoreCommits(const std::string& dataDir);

}  // namespace testing_support
