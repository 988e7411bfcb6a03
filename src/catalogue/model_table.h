#pragma once

#include <cstdint>
#include <vector>

#include "catalogue/model_record.h"
#include "common/run_error.h"

namespace pdc {

// The in-memory catalogue: at most 1000 rows in file order.
class ModelTable {
public:
    static constexpr int Capacity = 1000;

    std::int16_t modelCount() const { return m_modelCount; }
    std::int16_t currentModel() const { return m_currentModel; }
    void setCurrentModel(std::int16_t row) { m_currentModel = row; }

    void clear();
    // Appends at row ModelCount; error 9 when all 1000 rows are in use.
    Failure append(const ModelRecord& row);

    const ModelRecord& row(int index) const;
    const ModelRecord& current() const { return row(m_currentModel); }
    // First row with exactly this name, or -1.
    int findByName(const std::string& name) const;

private:
    std::int16_t m_modelCount = 0;
    std::int16_t m_currentModel = 0;
    std::vector<ModelRecord> m_rows;
};

}  // namespace pdc
