/*
 * Words the room's calculated figures for display: nothing is calculated here beyond unit
 * conversion and rounding. The ...Value functions each make one phrase from a figure, the ...Lines
 * functions pair such phrases with labels, and the ...Tip functions make tooltip text of them,
 * mostly by joining the lines. Words come from the TextStore, and lengths arrive in inches and are
 * scaled by unitFactor. A figure that is absent either gets a phrase saying so or has its line
 * left out, so optionals are tested before they are read.
 */
#include "behaviour/room_texts.h"

#include "calc/exact_lengths.h"
#include "common/text.h"

namespace pdc {

namespace {
// The line break goes before each line but the first, so the text has none at its end and no lines
// give "".
std::string joined(const std::vector<RoomLine>& lines) {
    std::string out;
    for (const RoomLine& l : lines) out += (out.empty() ? "" : "\n") + l.label + ": " + l.value;
    return out;
}
}  // namespace

std::string contentName(ViewingContent content, const TextStore& texts) {
    // The enumerator's value is the index, so ContentNames must keep the order of ViewingContent
    // and have a name for each of its values.
    return texts.text(room_texts::ContentNames[static_cast<std::size_t>(content)]);
}

LengthWords lengthWords(const TextStore& texts) {
    return {texts.text(InchesWord), texts.text(FeetWord), texts.text(CentimetersWord)};
}

std::string shortUnitWord(Unit unit, const TextStore& texts) {
    switch (unit) {
        case Unit::Feet:
            return texts.text(FeetWord);
        case Unit::Centimeters:
            return texts.text(CentimetersWord);
        case Unit::Inches:
            // Inches leave the switch for the return below, which also serves as the fallback.
            break;
    }
    return texts.text(InchesWord);
}

std::string roomSummary(const RoomSettings& room, const TextStore& texts) {
    // isLit decides whether the light is read at all; the dereference relies on it being false
    // when no light is set.
    const std::string light =
        isLit(room.ambientLux)
            ? texts.text(room_texts::Ambient) + " " + formatPlain(*room.ambientLux) + " " + texts.text(room_texts::Lux)
            : texts.text(room_texts::NoLight);
    return texts.text(room_texts::Gain) + " " + formatPlain(room.gain) + ", " + light + ", " +
           contentName(room.content, texts);
}

std::string brightnessValue(const RoomFigures& room, const TextStore& texts) {
    // This test covers nits as well, which is read below without one of its own: the two must be
    // set together.
    if (!room.footLamberts) return texts.text(UnknownLumensText);
    return brightnessText(*room.footLamberts, *room.nits) + ", " + texts.text(GainText) + " " + formatPlain(room.gain);
}

std::string contrastValue(const RoomFigures& room, const TextStore& texts) {
    const ContrastFigures& c = room.contrast;
    // The needed lumens are the sign that there is light to work against; without them no contrast
    // is worded.
    if (!c.lumensNeeded) return texts.text(room_texts::NoLight);
    const ContentRule& rule = ruleOf(room.content);
    const std::string minimum = contentName(room.content, texts) + " (" + formatPlain(rule.minimumContrast) + " : 1)";
    const std::string needed = formatFixed(*c.lumensNeeded, 0) + " lm " + texts.text(room_texts::Needed);
    // With the projector's lumens unknown the need can still be told: "unknown: the catalogue
    // gives no lumens; 11578 lm needed for basic decision making (15 : 1)". Past this line meets
    // is read untested, so it must be set whenever contrast is.
    if (!c.contrast)
        return texts.text(UnknownLumensText) + "; " + needed + " " + texts.text(room_texts::For) + " " + minimum;
    return contrastText(*c.contrast) + ", " + texts.text(*c.meets ? room_texts::Meets : room_texts::Below) + " " +
           minimum + "; " + needed;
}

std::string farthestRuleValue(const FarthestRule& rule, const TextStore& texts) {
    auto part = [&](const OptionalText& name, bool met) {
        return texts.text(name) + " " + texts.text(met ? room_texts::Yes : room_texts::No);
    };
    return part(room_texts::General, rule.general) + ", " + part(room_texts::Detailed, rule.detailed) + ", " +
           part(room_texts::Inspection, rule.inspection);
}

std::string sizesValue(const SizesAtDistance& sizes, Unit unit, const TextStore& texts, int decimals) {
    const std::string& word = texts.caption(captionOf(unit));
    auto size = [&](const OptionalText& name, const std::optional<double>& inches) {
        return texts.text(name) + " " +
               (inches ? formatFixed(*inches * unitFactor(unit), decimals) + " " + word : texts.text(room_texts::None));
    };
    // A fixed lens makes one size at a distance: no smallest and largest to tell apart.
    if (sizes.fixedLens) {
        // Either end may hold the one size; the smallest is taken if both do.
        const std::optional<double> one = sizes.smallest ? sizes.smallest : sizes.largest;
        return one ? formatFixed(*one * unitFactor(unit), decimals) + " " + word : texts.text(room_texts::None);
    }
    return size(room_texts::Smallest, sizes.smallest) + ", " + size(room_texts::Largest, sizes.largest);
}

// Gives both lines even when lumens or light are missing, as the values then say so themselves.
std::vector<RoomLine> brightnessLines(const RoomFigures& room, const TextStore& texts) {
    return {{texts.text(BrightnessText), brightnessValue(room, texts)},
            {texts.text(room_texts::Contrast), contrastValue(room, texts)}};
}

// Each line depends on its own figure, so a room with no seats given can yield an empty list.
std::vector<RoomLine> seatAngleLines(const RoomFigures& room, const TextStore& texts) {
    std::vector<RoomLine> lines;
    if (room.nearestAngle) lines.push_back({texts.text(room_texts::NearestAngle), angleText(*room.nearestAngle)});
    if (room.farthestAngle) lines.push_back({texts.text(room_texts::FarthestAngle), angleText(*room.farthestAngle)});
    if (room.farthestRule)
        lines.push_back({texts.text(room_texts::Rule), farthestRuleValue(*room.farthestRule, texts)});
    return lines;
}

std::string brightnessTip(const RoomFigures& room, const TextStore& texts) {
    return joined(brightnessLines(room, texts));
}

std::string seatingTip(const RoomFigures& room, const TextStore& texts) {
    std::vector<RoomLine> lines;
    for (const auto& [caption, inches] :
         {std::pair{Seats30Text, room.seating30}, std::pair{Seats40Text, room.seating40}}) {
        // Line breaks inside the length text become commas, because joined uses a line break to
        // part one tooltip line from the next.
        lines.push_back({texts.text(caption), replaceText(exactLengthText(inches, lengthWords(texts)), "\n", ", ")});
    }
    // The returned vector is a temporary that lives until the loop ends, so its strings can be
    // moved out.
    for (RoomLine& l : seatAngleLines(room, texts)) lines.push_back(std::move(l));
    return joined(lines);
}

namespace {
std::string heightText(double inches, Unit unit, const TextStore& texts) {
    return formatFixed(inches * unitFactor(unit), 2) + " " + texts.caption(captionOf(unit));
}
}  // namespace

std::string mountHeightValue(const HeightRange& range, Unit unit, const TextStore& texts) {
    const std::string low = formatFixed(range.low * unitFactor(unit), 2);
    // Compares the rounded texts, not the numbers: 80.001 and 80.004 both read "80.00" and give
    // one figure, while 80 and 84 give "80.00 – 84.00" with the unit's word once, at the end.
    if (low == formatFixed(range.high * unitFactor(unit), 2)) return heightText(range.low, unit, texts);
    return low + " \u2013 " + heightText(range.high, unit, texts);
}

// The order of the tests matters: a seat behind the projector is named as such whether or not it
// has a figure. A clearance below zero, such as -3.5 inches, keeps its figure and adds the note on
// shadows.
std::string clearanceValue(const HeadClearance& clearance, Unit unit, const TextStore& texts) {
    if (clearance.behindProjector) return texts.text(room_texts::BehindProjector);
    if (!clearance.inches) return texts.text(room_texts::None);
    const std::string text = heightText(*clearance.inches, unit, texts);
    return *clearance.inches < 0 ? text + ", " + texts.text(room_texts::Shadow) : text;
}

std::string mountFitValue(const MountFigures& mount, const TextStore& texts) {
    // Only one fault is held at a time, so the text names a single reason.
    switch (mount.fault) {
        case MountFault::None:
            return texts.text(room_texts::Yes);
        case MountFault::LensBelowFloor:
            return texts.text(room_texts::LensBelowFloor);
        case MountFault::LensAboveCeiling:
            return texts.text(room_texts::LensAboveCeiling);
        case MountFault::ScreenAboveCeiling:
            return texts.text(room_texts::ScreenAboveCeiling);
    }
    return {};
}

// The lens height comes first and the verdict last, both unconditionally; the lines between them
// depend on what is given.
std::vector<RoomLine> mountLines(const MountFigures& mount, Unit unit, const TextStore& texts) {
    std::vector<RoomLine> lines{{texts.text(room_texts::LensHeight), mountHeightValue(mount.lensHeight, unit, texts)}};
    if (mount.ceilingDrop) {
        lines.push_back({texts.text(room_texts::CeilingDrop), mountHeightValue(*mount.ceilingDrop, unit, texts)});
    }
    for (const auto& [caption, clearance] : {std::pair{room_texts::NearestClearance, mount.nearest},
                                             std::pair{room_texts::FarthestClearance, mount.farthest}}) {
        // A seat with neither a figure nor the behind-the-projector mark gets no line, so the
        // "none" of clearanceValue does not come up from here.
        if (clearance.inches || clearance.behindProjector) {
            lines.push_back({texts.text(caption), clearanceValue(clearance, unit, texts)});
        }
    }
    lines.push_back({texts.text(room_texts::MountFits), mountFitValue(mount, texts)});
    return lines;
}

// An empty result means there is no mounting to tell of; a mounting that doesn't fit still gets
// its lines, with the reason in the last.
std::string mountTip(const std::optional<MountFigures>& mount, Unit unit, const TextStore& texts) {
    return mount ? joined(mountLines(*mount, unit, texts)) : std::string();
}

std::string sizesTip(const SizesAtDistance& sizes, Unit unit, const TextStore& texts) {
    // Passes no decimals, so the tooltip takes sizesValue's default of one.
    return texts.text(room_texts::Sizes) + ": " + sizesValue(sizes, unit, texts);
}

}  // namespace pdc
