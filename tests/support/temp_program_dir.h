#pragma once

#include <QDir>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kelvor::test {

// A throw-away program directory, so tests never touch the real journal.
class TempProgramDir {
  public:
    std::filesystem::path path() const { return dir_.path().toStdString(); }
    std::filesystem::path file(const std::string& name) const { return path() / name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

  private:
    QTemporaryDir dir_;
};

} // namespace kelvor::test
