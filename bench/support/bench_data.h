/*
 * Gives benchmarks a temporary folder of data files to start the program on, and removes it when
 * the object is destroyed. The catalogue generator is static, so benchmarks that parse from memory
 * can use it without a folder.
 */
#pragma once

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace pdc::bench {

// A folder with the shipped language file and a catalogue of `models` generated models.
class DataFolder {
public:
    explicit DataFolder(int models = 0) {
        // The name depends on the process id alone: separate processes get separate folders, but
        // objects in one process share one, so keep a single object alive at a time.
        m_path = std::filesystem::temp_directory_path() / ("pdc-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_path);
        std::filesystem::copy_file(std::string(PDC_DATA_DIR) + "/Language.ini", m_path / "Language.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        // Zero stands for the shipped catalogue, not for an empty one.
        if (models == 0) {
            std::filesystem::copy_file(std::string(PDC_DATA_DIR) + "/ModelInfo.ini", m_path / "ModelInfo.ini",
                                       std::filesystem::copy_options::overwrite_existing);
        } else {
            std::ofstream(m_path / "ModelInfo.ini", std::ios::binary) << catalogue(models);
        }
    }
    ~DataFolder() { std::filesystem::remove_all(m_path); }
    std::string path() const { return m_path.string(); }

    static std::string catalogue(int models) {
        std::string text = "ModelName,WMin,WMax,TMin,TMax,WSlope,WInt,TSlope,TInt,WOff1,TOff1,WOff2,TOff2\r\n";
        for (int i = 0; i < models; ++i) {
            // Rows differ only in the number in the name, counted from 0.
            text += "Generated model " + std::to_string(i) + ",40,300,40,250,0.8333,0.5,0.6944,0.3,0.5,0.25,0,0.35\r\n";
        }
        return text;
    }

private:
    std::filesystem::path m_path;
};

}  // namespace pdc::bench
