#pragma once
// The temporary folder a file-reading fuzz target writes its input into: made once per run,
// emptied before each input so nothing of the last one is read again.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <stdlib.h>

namespace fuzz_support {

inline const std::filesystem::path& EmptiedFolder(const std::string& name) {
    static const std::filesystem::path folder = [&name] {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / (name + "_XXXXXX")).string();
        return std::filesystem::path(mkdtemp(pattern.data()) ? pattern : "/tmp/" + name);
    }();
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(folder, error)) std::filesystem::remove_all(entry, error);
    return folder;
}

// One input's bytes as a whole file, as the reader under test finds it on disk.
inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz_support
