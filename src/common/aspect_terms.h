#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pdc {

// An aspect ratio as its two terms, width : height (16 : 9 is width 16, height 9).
struct AspectTerms {
    double width = 4;
    double height = 3;

    double ratio() const { return width / height; }
    bool isFourThree() const { return height == 3 && width == 4; }
    bool operator==(const AspectTerms&) const = default;
};

// The aspect ratio's option buttons, in their order.
enum class AspectOption { FourThree = 0, FiveFour = 1 };
// The option button that stands for the ratio; nothing for a ratio of the menu only.
std::optional<AspectOption> aspectOptionOf(const AspectTerms& terms);
AspectTerms termsOf(AspectOption option);

// "W:H" with W and H digits, an optional period and more digits, blanks around each term.
// Nothing for any other text.
std::optional<AspectTerms> parseAspectText(std::string_view text);

// Two terms typed apart, as for a ratio of the user's own: each above 0 and at most 100, the
// ratio from 1 : 4 to 4 : 1.
enum class AspectTermsFault { NotATerm, RatioOutOfRange };
struct TypedAspect {
    std::optional<AspectTerms> terms;
    AspectTermsFault fault = AspectTermsFault::NotATerm;
};
TypedAspect readTypedAspect(std::string_view widthText, std::string_view heightText);

// The terms in general number format around the separator: "16:9", "2.35 : 1".
std::string aspectText(const AspectTerms& terms, std::string_view separator);
// "W:H" that parseAspectText reads back to exactly these terms: digits and a period, never an
// exponent or a rounded digit.
std::string exactAspectText(const AspectTerms& terms);

}  // namespace pdc
