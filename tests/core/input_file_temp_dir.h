// A fresh folder under the system's temporary folder, removed with its files at the end
// of the test, and small byte-exact file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vexa::testing {

class TempDir
{
  public:
    TempDir()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vexa-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }
    // Names of everything in the folder, sorted.
    std::string listing() const
    {
        std::string names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names += entry.path().filename().string() + ";";
        return names;
    }

  private:
    std::filesystem::path path_;
};

inline void putBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Writes head and then pattern repeated to at least size more bytes, a megabyte at a
// time, so that a large file never sits whole in the test's memory.
inline void putRepeated(const std::string& path, const std::string& head,
                        const std::string& pattern, size_t size)
{
    std::string block;
    while (block.size() < (size_t{1} << 20))
        block += pattern;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << head;
    for (size_t done = 0; done < size; done += block.size())
        out << block;
}

inline std::string getBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace vexa::testing
