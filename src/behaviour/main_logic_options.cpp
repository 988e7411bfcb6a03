#include "behaviour/main_logic.h"

#include <cmath>

#include "behaviour/aspect_choices.h"
#include "behaviour/design_sizes.h"
#include "calc/geometry.h"
#include "calc/model_comparison.h"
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
            m_state.unitIndex = static_cast<Unit>(i16);
            if (m_loaded) showResults();
            return;
        case OptionGroup::Zoom:
            m_state.zoomMode = static_cast<ZoomEnd>(i16);
            if (!m_loaded) return;
            m_clampToRange = true;
            calcScreenSize(CalcMode::StoredDiagonal, 0);
            break;
        case OptionGroup::Position:
            m_state.screenPosition = static_cast<ScreenPosition>(i16);
            if (m_loaded) drawScreen2();
            return;
        case OptionGroup::Aspect:
            setAspect(index == 0 ? AspectTerms{4, 3} : AspectTerms{5, 4});
            return;
    }
    showResultsAndDiagrams();
}

void MainLogic::chooseAspect(const AspectTerms& terms) {
    if (terms.isFourThree() || terms.isFiveFour()) {
        optionClicked(OptionGroup::Aspect, terms.isFourThree() ? 0 : 1);
        return;
    }
    if (aspectTerms() == terms) return;
    // Neither option button stands for this ratio.
    m_selected[static_cast<int>(OptionGroup::Aspect)] = -1;
    m_view.setOptionChecked(OptionGroup::Aspect, -1);
    setAspect(terms);
}

void MainLogic::chooseOtherAspect() {
    AspectEntry typed{formatGeneral(m_state.aspectWidth), formatGeneral(m_state.aspectHeight)};
    const AspectDialogTexts texts{m_texts.text(AspectDialogTitle), m_texts.text(AspectDialogWidth),
                                  m_texts.text(AspectDialogHeight)};
    while (const auto answer = m_dialogs.askAspectTerms(typed, texts)) {
        typed = *answer;
        const TypedAspect read = readTypedAspect(typed.width, typed.height);
        if (read.terms) {
            chooseAspect(*read.terms);
            return;
        }
        m_dialogs.showMessage(
            m_texts.text(read.fault == AspectTermsFault::NotATerm ? AspectTermsMessage : AspectRangeMessage),
            MessageIcon::None);
    }
}

void MainLogic::setAspect(const AspectTerms& terms) {
    m_state.aspectHeight = terms.height;
    m_state.aspectWidth = terms.width;
    m_state.aspectRatio = m_state.aspectWidth / m_state.aspectHeight;
    m_view.setAspectPreview(design::aspectPreview(m_state.aspectRatio), aspectText(terms, " : "));
    if (!m_loaded) return;
    calcScreenSize(CalcMode::StoredDiagonal, 0);
    showResultsAndDiagrams();
}

void MainLogic::modelPicked(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(m_listItemData.size())) return;
    m_listIndex = listIndex;
    m_view.setModelListIndex(listIndex);
    cboModelClick();
}

void MainLogic::selectModelListEntry(int listIndex) { modelPicked(listIndex); }

void MainLogic::cboModelClick() { selectModel(m_listItemData[static_cast<std::size_t>(m_listIndex)]); }

namespace {
// A reference distance that is no number (a zero slope) takes no part in the scale.
double usable(double distance) { return std::isfinite(distance) ? distance : 0; }
}  // namespace

void MainLogic::selectModel(int rowIndex) {
    m_table.setCurrentModel(static_cast<std::int16_t>(rowIndex));
    const ModelRecord& row = m_table.current();
    m_state.offsetCount[0] = row.wideOffsetFactor2 == 0 ? 1 : 2;
    m_state.offsetCount[1] = row.teleOffsetFactor2 == 0 ? 1 : 2;

    double w43 = 0, w54 = 0, t43 = 0, t54 = 0;
    auto wide = [&] {
        w43 = usable(distanceFromSize(row, row.wideMaxDiagonal, ZoomEnd::Wide, 3, 4));
        w54 = usable(distanceFromSize(row, row.wideMaxDiagonal, ZoomEnd::Wide, 4, 5));
    };
    auto tele = [&] {
        t43 = usable(distanceFromSize(row, row.teleMaxDiagonal, ZoomEnd::Tele, 3, 4));
        t54 = usable(distanceFromSize(row, row.teleMaxDiagonal, ZoomEnd::Tele, 4, 5));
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

    m_state.maxDistance = maxOf(maxOf(maxOf(w43, t43), w54), t54);
    const double previousDiagonal = m_state.screenDiagonal;
    m_state.screenDiagonal = m_state.zoomMode == ZoomEnd::Tele ? row.teleMaxDiagonal : row.wideMaxDiagonal;
    if (!m_loaded) return;
    // A model that can't be calculated keeps the boxes of the last calculation, all of a piece.
    if (calcScreenSize(CalcMode::StoredDiagonal, 0).faulted) m_state.screenDiagonal = previousDiagonal;
    showResultsAndDiagrams();
}

void MainLogic::selectComparedModel(int listIndex, double diagonal) {
    if (listIndex < 0 || listIndex >= static_cast<int>(m_listItemData.size())) return;
    ++m_listenerHeld;
    modelPicked(listIndex);
    const ComparedScreen screen{CalcMode::Diagonal, diagonal, m_state.aspectHeight, m_state.aspectWidth,
                                m_state.unitIndex};
    const auto zoom = preferredZoom(compareModel(m_table.current(), m_table.currentModel(), screen));
    if (zoom && *zoom != m_state.zoomMode && m_zoomEnabled) {
        // The zoom end's own recalculation then starts from the compared screen, in range there.
        m_state.screenDiagonal = diagonal;
        selectOption(OptionGroup::Zoom, numberOf(*zoom));
    }
    calcScreenSize(CalcMode::Diagonal, diagonal);
    showResultsAndDiagrams();
    // The boxes now hold new figures: leaving one later must not enter its rounded text.
    for (int k = 0; k < 4; ++k) m_previousText[static_cast<std::size_t>(k)] = m_view.valueText(k);
    --m_listenerHeld;
    if (m_resultsListener) m_resultsListener();
}

}  // namespace pdc
