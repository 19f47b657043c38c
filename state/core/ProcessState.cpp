/*
 * Hands out the one flag record the whole process shares, built on first call.
 */
#include "state/core/ProcessState.h"

namespace ldg {

ProcessState& processState()
{
    static ProcessState state;
    return state;
}

} // namespace ldg
