#pragma once

#include "cli/arguments.h"

namespace pdc::cli {

// projcalc model: a catalogue line fitted to a throw table or throw ratios, with the residual of
// every row, optionally added to the folder's catalogue. Exit 0 with a model, 1 when the input
// makes none (the reason on standard error); a usage error throws.
int runModelCommand(Args& args);

}  // namespace pdc::cli
