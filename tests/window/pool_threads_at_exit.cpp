// The sanitizer build scans no thread-local storage (see .ci/run): a pool thread still unwinding at
// the exit's leak check would show its thread data as a leak. A test program ends the pool's
// threads as its application goes, as the program does after its event loop.
#include <QCoreApplication>

#include "window/pool_threads.h"

namespace {
void endPoolThreadsOnExit() { qAddPostRoutine(pdc::endPoolThreads); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(endPoolThreadsOnExit)
