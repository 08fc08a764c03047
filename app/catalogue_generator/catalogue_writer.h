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

// Writes the catalogue classes for `sources`. Names that cannot be told apart once made into
// members (two items of one class giving the same member) are appended to `errors`.
GeneratedFiles WriteCatalogue(const CatalogueSources& sources, std::vector<std::string>& errors);

}  // namespace catalogue_generator
