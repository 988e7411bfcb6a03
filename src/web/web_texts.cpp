#include "web/web_texts.h"

#include <array>
#include <utility>

#include "behaviour/aspect_choices.h"
#include "behaviour/compare_table.h"
#include "behaviour/menu_texts.h"
#include "behaviour/model_entry.h"
#include "behaviour/precision_choices.h"
#include "behaviour/print_details.h"
#include "behaviour/report_content.h"
#include "behaviour/room_entry.h"
#include "behaviour/room_texts.h"
#include "behaviour/value_tips.h"
#include "common/version.h"
#include "language/language_file.h"
#include "language/language_keys.h"
#include "report/page_json.h"
#include "web/option_names.h"

namespace pdc::web {

namespace {
// The page's own: a new version is ready for the next start.
constexpr OptionalText UpdatedText{"webUpdated", "Updated — reload"};
// File → Copy link, and what its dialog says beside the link.
constexpr OptionalText CopyLinkMenu{"mnuFileCopyLink", "Copy &link"};
constexpr OptionalText LinkCopied{"webLinkCopied", "The link to this calculation is on the clipboard:"};
constexpr OptionalText LinkToCopy{"webLinkCopy", "Copy the link to this calculation:"};
// Save back to the user's file refused by the browser.
constexpr OptionalText SaveFailed{"webSaveFailed",
                                  "\"%1\" could not be written (%2); the calculation is downloaded instead."};
// Save back where the browser does not allow the page to write the file (asked again after a reload).
constexpr OptionalText SaveNotAllowed{
    "webSaveNotAllowed",
    "\"%1\" may not be written: the browser did not allow it; the calculation is downloaded instead."};
// Save back to a file deleted or moved since it was opened or saved.
constexpr OptionalText SaveGone{"webSaveGone", "\"%1\" is no longer there; the calculation is downloaded instead."};
// The panel that lists the tips' figures for the keyboard, touch and screen readers.
constexpr OptionalText FiguresText{"webFigures", "Results"};
// The name of Add a model's choice between a throw table and the panel's throw ratio.
constexpr OptionalText ModelSourceText{"webModelSource", "Figures from"};

// Every text of a later feature that the page shows.
const std::array PageTexts{
    AspectMenuText,
    AspectOtherText,
    PrecisionMenuText,
    report_texts::DetailsMenu,
    report_texts::PrintMenu,
    report_texts::DetailsTitle,
    report_texts::Ok,
    report_texts::Cancel,
    report_texts::Project,
    report_texts::Customer,
    report_texts::Room,
    report_texts::Note,
    report_texts::DetailsLimit,
    AspectDialogTitle,
    AspectDialogWidth,
    AspectDialogHeight,
    RestoreMenuText,
    CompareMenuText,
    LanguageMenuText,
    LanguageNameText,
    ThrowRatioTip,
    BrightnessText,
    GainText,
    UntitledText,
    DateText,
    compare_texts::Title,
    compare_texts::Model,
    compare_texts::Range,
    compare_texts::From,
    compare_texts::To,
    compare_texts::RangeTip,
    compare_texts::Save,
    compare_texts::Close,
    compare_texts::Reference,
    room_texts::Gain,
    room_texts::GainTip,
    room_texts::Menu,
    room_texts::Title,
    room_texts::Light,
    room_texts::LightTip,
    room_texts::Lux,
    room_texts::Nearest,
    room_texts::Farthest,
    room_texts::SeatTip,
    room_texts::ScreenBottom,
    room_texts::Ceiling,
    room_texts::HeadHeight,
    room_texts::HeightTip,
    room_texts::Content,
    room_texts::Close,
    model_texts::RemoveMenu,
    model_texts::AddMenu,
    model_texts::Title,
    model_texts::Name,
    model_texts::Panel,
    model_texts::Lumens,
    model_texts::FromTable,
    model_texts::FromRatio,
    model_texts::TableAspect,
    model_texts::DistanceUnit,
    model_texts::SizeUnit,
    model_texts::Rows,
    model_texts::WideThrow,
    model_texts::TeleThrow,
    model_texts::Smallest,
    model_texts::Largest,
    model_texts::LimitsTip,
    model_texts::Offsets,
    model_texts::NoOffset,
    model_texts::PercentOffset,
    model_texts::ColumnOffset,
    model_texts::AboveEdge,
    model_texts::BelowEdge,
    model_texts::ChooseConvention,
    model_texts::AddTable,
    model_texts::RemoveTable,
    model_texts::Fitted,
    model_texts::Add,
    model_texts::Cancel,
    model_texts::EditMenu,
    model_texts::EditTitle,
    model_texts::Replace,
    model_texts::NoSourceKept,
    model_texts::DiscardQuestion,
    compare_texts::SecondOffset,
    compare_texts::Fits,
    UpdatedText,
    CopyLinkMenu,
    LinkCopied,
    LinkToCopy,
    SaveFailed,
    SaveNotAllowed,
    SaveGone,
    FiguresText,
    ModelSourceText,
};

// The page's name of each control caption, so that it asks for a caption by name, never by number.
constexpr std::pair<Caption, const char*> CaptionNames[] = {
    {Caption::Model, "model"},
    {Caption::Units, "units"},
    {Caption::Inches, "inches"},
    {Caption::Feet, "feet"},
    {Caption::Centimeters, "centimeters"},
    {Caption::Zoom, "zoom"},
    {Caption::Wide, "wide"},
    {Caption::Tele, "tele"},
    {Caption::Position, "position"},
    {Caption::Top, "top"},
    {Caption::Bottom, "bottom"},
    {Caption::Aspect, "aspect"},
    {Caption::Distance, "distance"},
    {Caption::Diagonal, "diagonal"},
    {Caption::Width, "width"},
    {Caption::Height, "height"},
    {Caption::Offset, "offset"},
};
static_assert(std::size(CaptionNames) == std::tuple_size_v<decltype(TextStore::controlCaptions)>);

}  // namespace

std::string webTexts(const TextStore& t) {
    PageTextSet texts;
    texts.baseCaption = t.baseCaption;
    texts.about = std::string(version::ProgramTitle) + "\n" +
                  version::versionText(version::Major, version::Minor, version::Revision) + ", " + version::ReleaseDate;
    for (const ContentRule& rule : ContentRules) texts.contents.push_back(contentName(rule.content, t));
    for (std::size_t i = 0; i < t.menuCaptions.size(); ++i)
        texts.menus.emplace_back(LanguageKeys[FirstMenuKey + i], t.menuCaptions[i]);
    for (const auto& [slot, name] : CaptionNames) texts.captions.emplace_back(name, t.caption(slot));
    for (Box box : AllBoxes) texts.boxes.push_back({BoxNames[boxIndex(box)], t.caption(captionOf(box))});
    for (std::size_t g = 0; g < OptionGroupNames.size(); ++g) {
        NamedOptionGroup& group = texts.optionGroups.emplace_back(NamedOptionGroup{OptionGroupNames[g], {}});
        for (const NamedOption& option : namedOptions(static_cast<OptionGroup>(g)))
            group.buttons.push_back({option.name, optionCaption(option.button, t)});
    }
    texts.roomFields.assign(RoomFieldNames.begin(), RoomFieldNames.end());
    for (const OptionalText& text : PageTexts) texts.optional.emplace_back(text.key, t.text(text));
    return pageTextsJson(texts);
}

}  // namespace pdc::web
