/*
 * Builds the catalogue in two phases: first collect every problem, then write. Reading the
 * sources, checking the manifest and generating the text all append to one list, so a single run
 * reports them together. Output folders are touched only while that list is still empty.
 */
#include "app/catalogue_generator/catalogue_generator.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "app/catalogue_generator/catalogue_sources.h"
#include "app/catalogue_generator/catalogue_writer.h"

namespace catalogue_generator {

namespace {

bool WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
    // Both sides are binary, so the comparison sees the exact bytes a write would leave, without
    // newline translation.
    std::ifstream in(file, std::ios::binary);
    if (in) {
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == text) return true;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int GenerateCatalogue(const std::string& contentDir, const std::string& outDir, std::ostream& errors,
                      const std::string& frameworkDir) {
    std::vector<std::string> problems;
    CatalogueSources sources = ReadSources(contentDir, problems);
    CheckManifestFiles(contentDir, sources.resources, problems);
    GeneratedFiles files = WriteCatalogue(sources, problems);
    if (!problems.empty()) {
        for (auto& problem : problems) errors << "catalogue: " << problem << "\n";
        return 1;
    }
    // Points at the texts inside `files` and at `frameworkNames`, so neither may change or go away
    // before the loop ends.
    std::vector<std::pair<std::filesystem::path, const std::string*>> outputs;
    for (auto& [name, text] : files) outputs.emplace_back(std::filesystem::path(outDir) / name, &text);
    const std::string frameworkNames = WriteFrameworkNames(sources);
    if (!frameworkDir.empty()) outputs.emplace_back(std::filesystem::path(frameworkDir) / kFrameworkNamesFile, &frameworkNames);
    for (auto& [file, text] : outputs) {
        // Keeps a failed folder creation from throwing; it surfaces as the failed write below.
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (!WriteIfChanged(file, *text)) {
            errors << "catalogue: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace catalogue_generator
