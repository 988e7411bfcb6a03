/*
 * Applies the user's choices of unit, zoom end, screen position, aspect ratio and model to
 * m_state, then recalculates and redraws as far as each choice needs. Option buttons meet in
 * selectOption, which ignores a repeated choice; ratios without a button go straight to setAspect.
 * Model choices run through selectModelListEntry to selectModel, which sets the zoom end, largest
 * distance and starting diagonal. While m_loaded is false these set the state without calculating,
 * so a caller can make several changes and calculate once.
 */
#include "behaviour/main_logic.h"

#include <cmath>
#include <utility>

#include "behaviour/aspect_choices.h"
#include "behaviour/design_sizes.h"
#include "calc/geometry.h"
#include "calc/model_comparison.h"
#include "common/numbers.h"
#include "common/text.h"
#include "language/language_style.h"

namespace pdc {

// Only a click is refused while zoom is disabled; selectModel and applySettings call selectOption
// directly and can still set the zoom end.
void MainLogic::optionClicked(OptionButton button) {
    if (button.group == OptionGroup::Zoom && !m_zoomEnabled) return;
    selectOption(button);
}

void MainLogic::selectOption(OptionButton button) {
    int& selected = m_selected[static_cast<std::size_t>(button.group)];
    if (selected == button.index) return;
    selected = button.index;
    showChange([&](WindowControls& c) { c.checked[static_cast<std::size_t>(button.group)] = button.index; });
    runOptionHandler(button);
}

void MainLogic::runOptionHandler(OptionButton button) {
    // The button's index is the number its choice is stored as.
    const auto i16 = static_cast<std::int16_t>(button.index);
    switch (button.group) {
        case OptionGroup::Units:
            m_state.unitIndex = static_cast<Unit>(i16);
            // The screen stays the same size, so its figures are only written anew in the other
            // unit.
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
            setAspect(termsOf(static_cast<AspectOption>(button.index)));
            return;
    }
    showResultsAndDiagrams();
}

void MainLogic::chooseAspect(const AspectTerms& terms) {
    // A menu leaves the focus where it is: a box with a typed, not entered, text keeps it.
    const bool typing = m_focusedBox && m_view.valueText(*m_focusedBox) != m_previousText[*m_focusedBox];
    // Holding the box makes showResults spare its typed text while the other boxes take new
    // figures; the earlier value is put back below.
    const std::optional<Box> held = std::exchange(m_heldBox, typing ? m_focusedBox : std::nullopt);
    chooseAspectRatio(terms);
    m_heldBox = held;
}

void MainLogic::chooseAspectRatio(const AspectTerms& terms) {
    if (const auto option = aspectOptionOf(terms)) {
        optionClicked(*option);
        return;
    }
    if (aspectTerms() == terms) return;
    // Neither option button stands for this ratio.
    m_selected[static_cast<std::size_t>(OptionGroup::Aspect)] = NoOption;
    // Clearing m_selected above matters as well: otherwise a click on the option chosen before
    // would look like a repeat to selectOption, and the special ratio would stay.
    showChange([](WindowControls& c) { c.checked[static_cast<std::size_t>(OptionGroup::Aspect)] = NoOption; });
    setAspect(terms);
}

void MainLogic::chooseOtherAspect() {
    const NumberStyle numbers = numberStyleOf(m_texts);
    AspectEntry typed{numbers.shown(formatPlain(m_state.aspectWidth())),
                      numbers.shown(formatPlain(m_state.aspectHeight()))};
    const AspectDialogTexts texts{m_texts.text(AspectDialogTitle), m_texts.text(AspectDialogWidth),
                                  m_texts.text(AspectDialogHeight)};
    // Repeats until the terms can be used or the dialog gives no answer, which leaves the ratio as
    // it was. typed keeps the last answer, so the next round starts from the user's own text.
    while (const auto answer = m_dialogs.askAspectTerms(typed, texts)) {
        typed = *answer;
        const TypedAspect read = readTypedAspect(numbers.typed(typed.width), numbers.typed(typed.height));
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
    m_state.aspect = terms;
    showChange([&](WindowControls& c) {
        c.aspectBox = design::aspectPreview(m_state.aspectRatio());
        c.aspectCaption = aspectText(terms, " : ");
    });
    if (!m_loaded) return;
    // The diagonal is the measure that carries over: a 100 inch screen of 80 by 60 at 4 : 3
    // becomes about 78.1 by 62.5 at 5 : 4.
    calcScreenSize(CalcMode::StoredDiagonal, 0);
    showResultsAndDiagrams();
}

// followedListIndex gives -1 when the reread catalogue no longer has the model, and
// selectModelListEntry ignores that index.
void MainLogic::modelPicked(int listIndex) {
    // A pick by the user first takes what another writer changed in the catalogue file.
    selectModelListEntry(m_loaded ? followedListIndex(listIndex) : listIndex);
}

void MainLogic::selectModelListEntry(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(m_listItemData.size())) return;
    m_listIndex = listIndex;
    showChange([&](WindowControls& c) { c.listIndex = listIndex; });
    cboModelClick();
}

void MainLogic::cboModelClick() { selectModel(m_listItemData[static_cast<std::size_t>(m_listIndex)]); }

namespace {
// A reference distance that is no number (a zero slope) takes no part in the scale.
double usable(double distance) { return std::isfinite(distance) ? distance : 0; }
}  // namespace

void MainLogic::selectModel(int rowIndex) {
    m_table.setCurrentModel(static_cast<std::int16_t>(rowIndex));
    const ModelRecord& row = m_table.current();
    m_state.offsetCount[0] = hasSecondOffset(row, ZoomEnd::Wide) ? 2 : 1;
    m_state.offsetCount[1] = hasSecondOffset(row, ZoomEnd::Tele) ? 2 : 1;

    const AspectTerms fourThree = termsOf(AspectOption::FourThree), fiveFour = termsOf(AspectOption::FiveFour);
    double w43 = 0, w54 = 0, t43 = 0, t54 = 0;
    auto wide = [&] {
        w43 = usable(distanceFromSize(row, row.wideMaxDiagonal, ZoomEnd::Wide, fourThree));
        w54 = usable(distanceFromSize(row, row.wideMaxDiagonal, ZoomEnd::Wide, fiveFour));
    };
    auto tele = [&] {
        t43 = usable(distanceFromSize(row, row.teleMaxDiagonal, ZoomEnd::Tele, fourThree));
        t54 = usable(distanceFromSize(row, row.teleMaxDiagonal, ZoomEnd::Tele, fiveFour));
    };
    if (!row.supportsTele()) {
        selectOption(ZoomEnd::Wide);
        m_zoomEnabled = false;
        wide();
    } else if (!row.supportsWide()) {
        selectOption(ZoomEnd::Tele);
        m_zoomEnabled = false;
        tele();
    } else {
        selectOption(ZoomEnd::Wide);
        m_zoomEnabled = true;
        wide();
        tele();
    }
    showChange([&](WindowControls& c) { c.zoomEnabled = m_zoomEnabled; });

    // An end the model lacks still has its zeros, and usable turns an infinite distance into 0, so
    // 10, infinity, 0 and 0 give 10.
    m_state.maxDistance = maxOf(maxOf(maxOf(w43, t43), w54), t54);
    const double previousDiagonal = m_state.screenDiagonal;
    // Must follow the zoom choice above, because zoomMode decides which end's largest diagonal the
    // model starts with.
    m_state.screenDiagonal = m_state.zoomMode == ZoomEnd::Tele ? row.teleMaxDiagonal : row.wideMaxDiagonal;
    if (!m_loaded) return;
    fitScaleToFourThreeScreen();
    // A model that can't be calculated keeps the boxes of the last calculation, all of a piece.
    if (calcScreenSize(CalcMode::StoredDiagonal, 0).faulted) m_state.screenDiagonal = previousDiagonal;
    showResultsAndDiagrams();
}

void MainLogic::selectComparedModel(int listIndex, double diagonal, const std::optional<DistanceRange>& range) {
    // Rereading the catalogue can move rows, so the index is mapped to the model's new place. A
    // model that is gone gives -1 and ends here, before the listener is held.
    if (m_loaded) listIndex = followedListIndex(listIndex);
    if (listIndex < 0 || listIndex >= static_cast<int>(m_listItemData.size())) return;
    // Model, zoom end and diagonal can each trigger showResults; while the count is above zero,
    // the listener doesn't hear of the steps in between.
    ++m_listenerHeld;
    selectModelListEntry(listIndex);
    const ComparedScreen screen{CalcMode::Diagonal, diagonal, m_state.aspect, m_state.unitIndex};
    const auto zoom =
        preferredZoom(compareModel(m_table.current(), m_table.currentModel(), screen), range, m_state.unitIndex);
    if (zoom && *zoom != m_state.zoomMode && m_zoomEnabled) {
        // The zoom end's own recalculation then starts from the compared screen, in range there.
        m_state.screenDiagonal = diagonal;
        selectOption(*zoom);
    }
    // Selecting the model stored its own largest diagonal, so the compared one has to be entered
    // after it.
    calcScreenSize(CalcMode::Diagonal, diagonal);
    showResultsAndDiagrams();
    // The boxes now hold new figures: leaving one later must not enter its rounded text.
    keepBoxTexts();
    --m_listenerHeld;
    if (m_resultsListener) m_resultsListener();
}

}  // namespace pdc
