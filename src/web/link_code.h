#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pdc::web {

// Bytes as a URL's fragment may hold them: base64url without padding, so that any model name's
// bytes come back unchanged.
std::string toLinkCode(std::string_view bytes);
// Nothing for text that is not such a code.
std::optional<std::string> fromLinkCode(std::string_view code);

}  // namespace pdc::web
