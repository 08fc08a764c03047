#pragma once
#include <ostream>
#include <string>

namespace catalogue_generator {

// The build step: reads the catalogue's sources under `contentDir`, checks the resource manifest
// against the files, and writes the catalogue classes into `outDir` (a file whose text is
// unchanged is left alone, so nothing rebuilds for nothing). Returns 0, or 1 after writing one
// line per problem to `errors` and no file at all.
// With `frameworkDir`, the framework's names header (kFrameworkNamesFile) is written there too.
int GenerateCatalogue(const std::string& contentDir, const std::string& outDir, std::ostream& errors,
                      const std::string& frameworkDir = {});

}  // namespace catalogue_generator
