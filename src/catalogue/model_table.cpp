#include "catalogue/model_table.h"

namespace pdc {

void ModelTable::clear() {
    m_modelCount = 0;
    m_rows.clear();
}

Failure ModelTable::append(const ModelRecord& r) {
    if (m_modelCount >= Capacity) return errors::subscriptOutOfRange("the catalogue holds 1000 models already");
    m_rows.push_back(r);
    ++m_modelCount;
    return std::nullopt;
}

const ModelRecord& ModelTable::row(int index) const {
    // An empty slot reads as an empty name and zeros, as a cleared catalogue row does.
    static const ModelRecord empty{};
    if (index < 0 || index >= m_modelCount) return empty;
    return m_rows[static_cast<std::size_t>(index)];
}

int ModelTable::findByName(const std::string& name) const {
    for (int i = 0; i < m_modelCount; ++i) {
        if (m_rows[static_cast<std::size_t>(i)].modelName == name) return i;
    }
    return -1;
}

}  // namespace pdc
