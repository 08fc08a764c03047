/*
 * Loads the JSON settings and the resource manifest into plain structs, then compares the manifest
 * with the files on disk. Nothing stops at the first fault: each reader appends a line to the
 * shared error list, skips the bad item and carries on. The result can therefore be partial, and
 * callers must look at the error list before relying on it. The manifest is handled by two
 * matching recursions, one that builds the folder tree and one that walks it beside the real
 * directories.
 */
#include "app/catalogue_generator/catalogue_sources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace catalogue_generator {

namespace {

nlohmann::json ReadJson(const std::string& contentDir, const std::string& file, std::vector<std::string>& errors) {
    std::ifstream in(contentDir + "/" + file);
    if (!in) {
        errors.push_back("content/" + file + " is missing");
        // A null value tells the callers that the failure is already reported: they test
        // is_object() and stay silent, so a missing file gives one line and not one per key.
        return nlohmann::json();
    }
    std::stringstream text;
    text << in.rdbuf();
    // The arguments after the text are no callback, no exceptions and comments ignored; a syntax
    // error comes back as a discarded value.
    auto document = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (document.is_discarded() || !document.is_object()) {
        errors.push_back("content/" + file + " is not a readable JSON object");
        return nlohmann::json();
    }
    return document;
}

std::vector<std::string> ReadNames(const nlohmann::json& document, const std::string& file, const std::string& key,
                                   std::vector<std::string>& errors) {
    std::vector<std::string> names;
    if (!document.is_object()) return names;
    auto list = document.find(key);
    if (list == document.end() || !list->is_array()) {
        errors.push_back("content/" + file + " has no \"" + key + "\" list");
        return names;
    }
    for (auto& item : *list) {
        if (item.is_string()) names.push_back(item.get<std::string>());
        else errors.push_back("content/" + file + ": an entry of \"" + key + "\" is not a name");
    }
    return names;
}

// `path` is empty for the root and otherwise ends in "/", such as "Cars/Red/", so a name can be
// appended directly. Either key may be absent; only one of the wrong type is an error.
void ReadFolder(const nlohmann::json& node, const std::string& path, FolderSource& folder,
                std::vector<std::string>& errors) {
    const std::string where = "content/resources.json, folder \"" + (path.empty() ? std::string("(root)") : path) + "\"";
    if (auto entries = node.find("entries"); entries != node.end()) {
        if (!entries->is_array()) errors.push_back(where + ": \"entries\" is not a list");
        else
            for (auto& entry : *entries) {
                if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() || !entry[1].is_string()) {
                    errors.push_back(where + ": an entry is not [name, kind]: " + entry.dump());
                    continue;
                }
                ResourceSource source{entry[0].get<std::string>(), entry[1].get<std::string>()};
                // An unknown kind is reported and dropped here; kept, it would be reported again
                // by CheckFolder, which would have no extension to try.
                if (ExtensionsOfKind(source.kind).empty())
                    errors.push_back(where + ": \"" + source.stem + "\" has the unknown kind \"" + source.kind + "\"");
                else folder.entries.push_back(source);
            }
    }
    if (auto folders = node.find("folders"); folders != node.end()) {
        if (!folders->is_array()) errors.push_back(where + ": \"folders\" is not a list");
        else
            for (auto& sub : *folders) {
                if (!sub.is_object() || !sub.contains("name") || !sub["name"].is_string() ||
                    sub["name"].get<std::string>().empty()) {
                    errors.push_back(where + ": a sub-folder has no name");
                    continue;
                }
                FolderSource child;
                child.name = sub["name"].get<std::string>();
                // The child is filled completely before it is moved into its parent.
                ReadFolder(sub, path + child.name + "/", child, errors);
                folder.folders.push_back(std::move(child));
            }
    }
}

void CheckFolder(const std::filesystem::path& directory, const std::string& path, const FolderSource& folder,
                 std::vector<std::string>& errors) {
    for (auto& entry : folder.entries) {
        bool found = false;
        std::string tried;
        // Continues after a match because `tried` must list each candidate for the message;
        // `found` only skips further disk lookups. The error code makes a missing directory count
        // as not found instead of throwing.
        for (auto& extension : ExtensionsOfKind(entry.kind)) {
            std::error_code error;
            found = found || std::filesystem::is_regular_file(directory / (entry.stem + extension), error);
            tried += (tried.empty() ? "" : ", ") + entry.stem + extension;
        }
        if (!found)
            errors.push_back("content/resources.json lists \"" + path + entry.stem + "\" (" + entry.kind +
                             ") but content/Resources/" + path + " holds none of: " + tried);
    }
    for (auto& sub : folder.folders) CheckFolder(directory / sub.name, path + sub.name + "/", sub, errors);
}

}  // namespace

// ReadFolder takes an empty result as "unknown kind", so a new kind becomes valid by being added
// here. Upper-case forms are listed separately because case-sensitive file systems tell them
// apart.
std::vector<std::string> ExtensionsOfKind(const std::string& kind) {
    if (kind == "prefab") return {".prefab.json"};
    if (kind == "texture") return {".png", ".jpg", ".jpeg", ".PNG", ".JPG"};
    if (kind == "text") return {".json", ".txt", ".bytes", ".csv"};
    if (kind == "audio") return {".wav", ".ogg"};
    if (kind == "material") return {".mat.json"};
    if (kind == "physicMaterial") return {".physicmaterial.json"};
    if (kind == "shader") return {".shader"};
    if (kind == "guiSkin") return {".guiskin.json"};
    if (kind == "widgetTable") return {".json"};
    if (kind == "tweenSettings") return {".tweensettings.json"};
    return {};
}

CatalogueSources ReadSources(const std::string& contentDir, std::vector<std::string>& errors) {
    CatalogueSources sources;
    sources.scenes = ReadNames(ReadJson(contentDir, "build.json", errors), "build.json", "scenes", errors);

    auto layers = ReadJson(contentDir, "layers.json", errors);
    sources.layers = ReadNames(layers, "layers.json", "layers", errors);
    // A layer's number is its position in the list, so unused places must stay as "". An entry
    // that is not a string is skipped by ReadNames and shifts the later ones down, which this
    // count also catches.
    if (layers.is_object() && sources.layers.size() != 32)
        errors.push_back("content/layers.json: \"layers\" must hold 32 names (\"\" for an unused number), not " +
                         std::to_string(sources.layers.size()));
    sources.tags = ReadNames(layers, "layers.json", "tags", errors);
    if (layers.is_object() && layers.contains("sortingLayers") && layers["sortingLayers"].is_array()) {
        for (auto& item : layers["sortingLayers"]) {
            // value() yields null for an absent key, so the type test fails cleanly; is_object()
            // must come first because value() throws on anything else.
            if (item.is_object() && item.value("name", nlohmann::json()).is_string() &&
                item.value("id", nlohmann::json()).is_number_integer())
                sources.sortingLayers.push_back({item["name"].get<std::string>(), item["id"].get<long long>()});
            else errors.push_back("content/layers.json: a sorting layer is not {name, id}: " + item.dump());
        }
    } else if (layers.is_object()) {
        // Reached only when the file itself was read, as ReadJson has already reported the other
        // case.
        errors.push_back("content/layers.json has no \"sortingLayers\" list");
    }

    auto input = ReadJson(contentDir, "input.json", errors);
    if (input.is_object() && input.contains("axes") && input["axes"].is_array()) {
        std::set<std::string> seen;
        for (auto& axis : input["axes"])
            if (axis.is_object() && axis.value("name", nlohmann::json()).is_string()) {
                auto name = axis["name"].get<std::string>();
                // insert().second is true only for a first appearance: Horizontal, Vertical,
                // Horizontal gives Horizontal, Vertical. The set only filters; the vector keeps
                // the file's order.
                if (seen.insert(name).second) sources.axes.push_back(name);
            }
    } else if (input.is_object()) {
        errors.push_back("content/input.json has no \"axes\" list");
    }

    auto manifest = ReadJson(contentDir, "resources.json", errors);
    if (manifest.is_object()) ReadFolder(manifest, "", sources.resources, errors);
    return sources;
}

void CheckManifestFiles(const std::string& contentDir, const FolderSource& root, std::vector<std::string>& errors) {
    CheckFolder(std::filesystem::path(contentDir) / "Resources", "", root, errors);
}

}  // namespace catalogue_generator
