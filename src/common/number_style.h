#pragma once

#include <string>
#include <string_view>

namespace pdc {

// Whether a field holds a count (lumens) or a measure (a distance, a ratio, a percentage): a
// separator after one to three digits and before three more is read for each kind differently.
enum class NumberKind { Decimal, Integral };

// What the user typed, as the program reads it.
struct TypedNumber {
    std::string text;  // the number with the period and no grouping, or the typed text when it is none
    bool ambiguous = false;
    std::string asThousands, asDecimal;  // its two readings, in the language's way, when ambiguous
};

// How a language writes a decimal number in the windows. Files, the catalogue, CSV and projcalc
// always keep the period.
struct NumberStyle {
    bool decimalComma = false;
    // The thousands' separator: "," with the decimal point and "." with the comma unless the
    // language names another (" " for any space).
    std::string groupMark;

    // The thousands' separator in effect: ',', '.' or ' '.
    char groupSeparator() const { return groupMark.empty() ? (decimalComma ? '.' : ',') : groupMark.front(); }
    // Whether the two read every number alike.
    bool readsAs(const NumberStyle& other) const {
        return decimalComma == other.decimalComma && groupSeparator() == other.groupSeparator();
    }

    // A text the program made of numbers and words, its decimal points (a period between two
    // digits) written the language's way.
    std::string shown(std::string_view text) const;
    // What the user typed, with a decimal comma read as the period; no grouping is read.
    std::string typed(std::string_view text) const;
    // A number typed into a field of the kind. The language's thousands' separator between groups
    // of three digits groups them; the period is a decimal point in every language. A lone
    // separator before three digits that would be read one way here and the other way elsewhere
    // ("3.500" lumens in English, "1,500" meters in English, "1.500" meters in German) is
    // ambiguous, never guessed. A count reads its thousands' separator as one ("3.500" lumens in
    // German), a measure its decimal comma as the decimal point ("2,413" meters in German).
    TypedNumber typedNumber(std::string_view text, NumberKind kind) const;
};

}  // namespace pdc
