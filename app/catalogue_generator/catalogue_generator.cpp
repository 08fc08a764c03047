#include "app/catalogue_generator/catalogue_generator.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/catalogue_generator/catalogue_sources.h"
#include "app/catalogue_generator/catalogue_writer.h"

namespace catalogue_generator {

namespace {

bool WriteIfChanged(const std::filesystem::path& file, const std::string& text) {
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

int GenerateCatalogue(const std::string& contentDir, const std::string& outDir, std::ostream& errors) {
    std::vector<std::string> problems;
    CatalogueSources sources = ReadSources(contentDir, problems);
    CheckManifestFiles(contentDir, sources.resources, problems);
    GeneratedFiles files = WriteCatalogue(sources, problems);
    if (!problems.empty()) {
        for (auto& problem : problems) errors << "catalogue: " << problem << "\n";
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    for (auto& [name, text] : files)
        if (!WriteIfChanged(std::filesystem::path(outDir) / name, text)) {
            errors << "catalogue: cannot write " << outDir << "/" << name << "\n";
            return 1;
        }
    return 0;
}

}  // namespace catalogue_generator
