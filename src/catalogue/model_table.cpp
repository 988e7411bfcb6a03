#include "catalogue/model_table.h"

namespace pdc {

void ModelTable::clear() {
    ModelCount = 0;
    m_rows.clear();
}

Failure ModelTable::append(const ModelRecord& r) {
    if (ModelCount >= Capacity) return errors::subscriptOutOfRange("the catalogue holds 1000 models already");
    m_rows.push_back(r);
    ++ModelCount;
    return std::nullopt;
}

const ModelRecord& ModelTable::row(int index) const {
    // An empty slot reads as an empty name and zeros, as a cleared catalogue row does.
    static const ModelRecord empty{};
    if (index < 0 || index >= ModelCount) return empty;
    return m_rows[static_cast<std::size_t>(index)];
}

int ModelTable::findByName(const std::string& name) const {
    for (int i = 0; i < ModelCount; ++i) {
        if (m_rows[static_cast<std::size_t>(i)].ModelName == name) return i;
    }
    return -1;
}

}  // namespace pdc
