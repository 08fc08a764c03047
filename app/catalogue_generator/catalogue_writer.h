#pragma once
#include <map>
#include <string>
#include <vector>

#include "app/catalogue_generator/catalogue_sources.h"

namespace catalogue_generator {

// The generated catalogue sources, by file name (sr_scenes.h, sr_resources.cpp, ...). The set of
// file names never depends on the content, so the build knows them in advance.
using GeneratedFiles = std::map<std::string, std::string>;

std::vector<std::string> GeneratedFileNames();

// The framework's copy of the build scenes' and the tags' names (SRFrameworkNames::Scenes and
// ::Tags, texts), in its own file for the framework's floor, which builds below the catalogue: a
// name renamed in content fails the framework code that still uses it, as the catalogue does above.
inline constexpr const char* kFrameworkNamesFile = "sr_framework_names.h";
std::string WriteFrameworkNames(const CatalogueSources& sources);

// Writes the catalogue classes for `sources`. Names that cannot be told apart once made into
// members (two items of one class giving the same member) are appended to `errors`.
GeneratedFiles WriteCatalogue(const CatalogueSources& sources, std::vector<std::string>& errors);

}  // namespace catalogue_generator
