// A link's fragment opened: any text. Its code reads back what it encodes, the page's session never
// fails, the catalogue never gains a model, and no box shows "nan" or "inf".
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "web/link_code.h"
#include "web/web_session.h"

namespace {
std::string g_folder;

void writeFiles() {
    g_folder = (std::filesystem::temp_directory_path() / ("pdc-fuzz-link-" + std::to_string(::getpid()))).string();
    std::filesystem::create_directories(g_folder);
    std::atexit([] { std::filesystem::remove_all(g_folder); });
    for (const char* name : {"ModelInfo.ini", "Language.ini"}) {
        std::filesystem::copy_file(std::string(PDC_DATA_DIR) + "/" + name, g_folder + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

std::string field(const std::string& json, const std::string& name) {
    const auto at = json.find("\"" + name + "\": [");
    return at == std::string::npos ? std::string() : json.substr(at, json.find(']', at) - at);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    writeFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (pdc::web::fromLinkCode(pdc::web::toLinkCode(bytes)) != bytes) std::abort();
    pdc::web::WebSession session;
    const std::string models = field(session.start(g_folder, ""), "models");
    // The bytes as a fragment's code, and as the calculation text a code holds.
    for (const std::string& code : {bytes, pdc::web::toLinkCode(bytes)}) {
        const std::string state = session.openLink(code);
        if (field(state, "models") != models) std::abort();
        const std::string values = field(state, "values");
        if (values.find("nan") != std::string::npos || values.find("inf") != std::string::npos) std::abort();
    }
    return 0;
}
