#pragma once

#include <string>

namespace pdc::testing {

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    std::string write(const std::string& name, const std::string& contents) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    // Copies the shipped catalogue and language file in.
    void addShippedData() const;

private:
    std::string m_path;
};

std::string readFile(const std::string& path);
// The path of a file the program ships (the source tree's data folder).
std::string shippedFile(const std::string& name);

}  // namespace pdc::testing
