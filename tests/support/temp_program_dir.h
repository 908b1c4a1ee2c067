#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kelvor::test {

// The whole content of the file at `path`; empty when there is none.
inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A throw-away program directory, so tests never touch the real journal.
class TempProgramDir {
  public:
    std::filesystem::path path() const { return dir_.path().toStdString(); }
    std::filesystem::path file(const std::string& name) const { return path() / name; }

    void write(const std::string& name, const std::string& bytes) const {
        writeFile(file(name), bytes);
    }
    std::string read(const std::string& name) const { return readFile(file(name)); }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

  private:
    QTemporaryDir dir_;
};

} // namespace kelvor::test
