#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

/// An empty folder that is removed, with all it holds, when this ends. End an engine that saves to it first.
class TempDir {
public:
    TempDir() : path(std::filesystem::temp_directory_path() / "blockabout-XXXXXX") {
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return path; }
    std::string Path(const std::string& file) const { return path + "/" + file; }

    bool Has(const std::string& file) const { return std::filesystem::exists(Path(file)); }
    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(Path(file), std::ios::binary) << bytes;
    }
    /// Empty for a file that is not there.
    std::string Read(const std::string& file) const {
        std::ifstream stream(Path(file), std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

private:
    std::string path;
};
