#pragma once

namespace pdc {

// Ends the threads of Qt's global pool (the raster engine paints on them) and waits until they
// have left. Qt starts them detached: without this, one may still be unwinding while the program's
// exit handlers run.
void endPoolThreads();

}  // namespace pdc
