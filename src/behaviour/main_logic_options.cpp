#include "behaviour/main_logic.h"

#include <cmath>

#include "calc/geometry.h"
#include "common/numbers.h"
#include "common/text.h"

namespace pdc {

void MainLogic::optionClicked(OptionGroup group, int index) {
    if (group == OptionGroup::Zoom && !m_zoomEnabled) return;
    selectOption(group, index);
}

void MainLogic::selectOption(OptionGroup group, int index) {
    int& selected = m_selected[static_cast<int>(group)];
    if (selected == index) return;
    selected = index;
    m_view.setOptionChecked(group, index);
    runOptionHandler(group, index);
}

void MainLogic::runOptionHandler(OptionGroup group, int index) {
    const auto i16 = static_cast<std::int16_t>(index);
    switch (group) {
        case OptionGroup::Units:
            m_state.UnitIndex = i16;
            if (Loaded) showResults();
            return;
        case OptionGroup::Zoom:
            m_state.ZoomMode = i16;
            if (!Loaded) return;
            ClampToRange = true;
            calcScreenSize(9, 0);
            break;
        case OptionGroup::Position:
            m_state.ScreenPosition = i16;
            if (Loaded) drawScreen2();
            return;
        case OptionGroup::Aspect: {
            m_state.AspectHeight = index == 0 ? 3 : 4;
            m_state.AspectWidth = index == 0 ? 4 : 5;
            m_state.AspectRatio = m_state.AspectWidth / m_state.AspectHeight;
            // The preview keeps its height and its horizontal centre.
            const double oldWidth = RoundHalfEven(m_aspectBox.width);
            const double newWidth = RoundHalfEven(m_aspectBox.height * m_state.AspectRatio);
            m_aspectBox.width = newWidth;
            m_aspectBox.left = m_aspectBox.left + (oldWidth - newWidth) / 2;
            m_view.setAspectPreview(m_aspectBox,
                                    FormatFixed(m_state.AspectWidth, 0) + " : " + FormatFixed(m_state.AspectHeight, 0));
            if (!Loaded) return;
            calcScreenSize(9, 0);
            break;
        }
    }
    showResults();
    drawScreen1();
    drawScreen2();
}

void MainLogic::modelPicked(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(m_listItemData.size())) return;
    m_listIndex = listIndex;
    m_view.setModelListIndex(listIndex);
    cboModelClick();
}

void MainLogic::selectModelListEntry(int listIndex) { modelPicked(listIndex); }

void MainLogic::cboModelClick() { SelectModel(m_listItemData[static_cast<std::size_t>(m_listIndex)]); }

namespace {
// A reference distance that is no number (a zero slope) takes no part in the scale.
double usable(double distance) { return std::isfinite(distance) ? distance : 0; }
}  // namespace

void MainLogic::SelectModel(int rowIndex) {
    m_table.CurrentModel = static_cast<std::int16_t>(rowIndex);
    const ModelRecord& row = m_table.current();
    m_state.OffsetCount[0] = row.WideOffsetFactor2 == 0 ? 1 : 2;
    m_state.OffsetCount[1] = row.TeleOffsetFactor2 == 0 ? 1 : 2;

    double w43 = 0, w54 = 0, t43 = 0, t54 = 0;
    auto wide = [&] {
        w43 = usable(DistanceFromSize(row, row.WideMaxDiagonal, 0, 3, 4));
        w54 = usable(DistanceFromSize(row, row.WideMaxDiagonal, 0, 4, 5));
    };
    auto tele = [&] {
        t43 = usable(DistanceFromSize(row, row.TeleMaxDiagonal, 1, 3, 4));
        t54 = usable(DistanceFromSize(row, row.TeleMaxDiagonal, 1, 4, 5));
    };
    if (!row.supportsTele()) {
        selectOption(OptionGroup::Zoom, 0);
        m_zoomEnabled = false;
        wide();
    } else if (!row.supportsWide()) {
        selectOption(OptionGroup::Zoom, 1);
        m_zoomEnabled = false;
        tele();
    } else {
        selectOption(OptionGroup::Zoom, 0);
        m_zoomEnabled = true;
        wide();
        tele();
    }
    m_view.setZoomOptionsEnabled(m_zoomEnabled);

    m_state.MaxDistance = MaxOf(MaxOf(MaxOf(w43, t43), w54), t54);
    const double previousDiagonal = m_state.ScreenDiagonal;
    m_state.ScreenDiagonal = m_state.ZoomMode == 1 ? row.TeleMaxDiagonal : row.WideMaxDiagonal;
    if (!Loaded) return;
    bool faulted = false;
    calcScreenSize(9, 0, &faulted);
    // A model that can't be calculated keeps the boxes of the last calculation, all of a piece.
    if (faulted) m_state.ScreenDiagonal = previousDiagonal;
    showResults();
    drawScreen1();
    drawScreen2();
}

}  // namespace pdc
