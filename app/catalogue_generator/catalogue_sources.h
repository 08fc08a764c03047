#pragma once
#include <string>
#include <vector>

namespace catalogue_generator {

// What the catalogue is made from: the project's own settings files under content/ (the scene
// build list, layers with tags and sorting layers, input axes) and the resource manifest, read the
// way the engine reads them (comments allowed).
struct SortingLayerSource {
    std::string name;
    long long id = 0;
};

struct ResourceSource {
    std::string stem;  // file name without extension, as listed in the manifest
    std::string kind;  // manifest kind ("prefab", "texture", ...)
};

struct FolderSource {
    std::string name;  // the folder's own name ("" for the resource root)
    std::vector<ResourceSource> entries;
    std::vector<FolderSource> folders;
};

struct CatalogueSources {
    std::vector<std::string> scenes;
    std::vector<std::string> layers;  // 32 by number; "" for an unused number
    std::vector<std::string> tags;
    std::vector<SortingLayerSource> sortingLayers;
    std::vector<std::string> axes;  // distinct names, in the order they first appear
    FolderSource resources;
};

// The file extensions that count as an asset of a manifest kind; empty for an unknown kind.
std::vector<std::string> ExtensionsOfKind(const std::string& kind);

// Reads everything from `contentDir`. Each problem (a missing or broken file, a bad entry) is
// appended to `errors` as one line naming the file and the item; the result holds what was read.
CatalogueSources ReadSources(const std::string& contentDir, std::vector<std::string>& errors);

// Checks the manifest against the files under `contentDir`/Resources: every entry must have a file
// of its kind. Appends one line per entry without one.
void CheckManifestFiles(const std::string& contentDir, const FolderSource& root, std::vector<std::string>& errors);

}  // namespace catalogue_generator
