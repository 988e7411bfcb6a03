#pragma once

namespace pdc {

// A file written at every change (the room at each key typed): a failed write is said once, not at
// every change, until a write of it succeeds again.
class RepeatedWrite {
public:
    // Whether to say this write's failure: the first of a run of failures; a success ends the run.
    bool says(bool failed) {
        const bool first = failed && !m_failing;
        m_failing = failed;
        return first;
    }

private:
    bool m_failing = false;
};

}  // namespace pdc
