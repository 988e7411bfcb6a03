/*
 * Gives each test a folder of its own on disk, fills it with given text or shipped files, and
 * deletes it afterwards.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pdc::testing {

TempDir::TempDir() {
    // mkdtemp overwrites the six X's in place, so the buffer must be writable and then holds the
    // real path.
    std::string tmpl = (std::filesystem::temp_directory_path() / "pdc-test-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // A folder left without write permission would keep its entries from being removed; the error
    // code keeps the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

std::string TempDir::write(const std::string& name, const std::string& contents) const {
    const std::string p = file(name);
    std::ofstream(p, std::ios::binary) << contents;
    return p;
}

// A file that can't be opened reads as "", just like an empty one.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string TempDir::read(const std::string& name) const { return readFile(file(name)); }

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(file(name)); }

std::string shippedFile(const std::string& name) { return std::string(PDC_DATA_DIR) + "/" + name; }

void TempDir::addShippedData() const {
    for (const char* name : {"ModelInfo.ini", "Language.ini"}) {
        std::filesystem::copy_file(shippedFile(name), file(name), std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace pdc::testing
