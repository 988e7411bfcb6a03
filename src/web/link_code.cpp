/*
 * Packs bytes into six-bit digits that a link can carry and unpacks them again, refusing a code
 * that the packing could not have written.
 */
#include "web/link_code.h"

#include <cstdint>

namespace pdc::web {

namespace {
constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int digitValue(char c) {
    const auto at = Digits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
}  // namespace

std::string toLinkCode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : bytes) {
        // Bits already written are shifted out at the top; held counts the low bits still waiting.
        bits = (bits << 8) | static_cast<unsigned char>(c);
        held += 8;
        while (held >= 6) {
            held -= 6;
            out += Digits[(bits >> held) & 63];
        }
    }
    // The rest is filled with zeros on the right: the byte 0x4D gives 19 (T), then its last two
    // bits 01 become 16 (Q), so "TQ".
    if (held > 0) out += Digits[(bits << (6 - held)) & 63];
    return out;
}

std::optional<std::string> fromLinkCode(std::string_view code) {
    // One digit alone makes no byte.
    if (code.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(code.size() * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (const char c : code) {
        const int value = digitValue(c);
        // "TR" passes this test, but its spare bits 0001 fail the one below.
        if (value < 0) return std::nullopt;
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out += static_cast<char>((bits >> held) & 0xff);
        }
    }
    // The last digit's spare bits are zero in a code this writes.
    if ((bits & ((1u << held) - 1)) != 0) return std::nullopt;
    return out;
}

}  // namespace pdc::web
