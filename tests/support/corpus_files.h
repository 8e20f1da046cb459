// The published puzzles of the folder BROKKEL_CORPUS names, for the tests
// that run over them when it is at hand.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <vector>

namespace test_support {

// The folder BROKKEL_CORPUS names; nothing when it is unset or empty.
inline std::optional<std::filesystem::path> corpusFolder() {
    const char* root = std::getenv("BROKKEL_CORPUS");
    if (root == nullptr || *root == '\0') return std::nullopt;
    return std::filesystem::path(root);
}

// The regular files of the named subfolders of corpusFolder(), all together
// in path order; none when it is unset, none from a subfolder that is
// missing.
inline std::vector<std::filesystem::path> corpusFiles(std::initializer_list<const char*> subfolders) {
    std::vector<std::filesystem::path> files;
    const auto root = corpusFolder();
    if (!root) return files;
    for (const char* sub : subfolders) {
        const std::filesystem::path dir = *root / sub;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace test_support
