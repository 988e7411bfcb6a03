#pragma once

#include "language/text_store.h"

namespace pdc::link_texts {
// A calculation opened from a link, whose model the catalogue lacks: the rest is shown.
inline constexpr OptionalText ModelMissing{"msgLinkModelMissing",
                                           "The model catalogue has no model \"%1\": the link's other values are "
                                           "shown with the model in use."};
// A link whose calculation can't be read; the reading's failure is the detail.
inline constexpr OptionalText Unreadable{"msgLinkUnreadable", "The link holds no calculation that can be opened."};
}  // namespace pdc::link_texts
