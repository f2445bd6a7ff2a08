#pragma once
// Bisection shared by the inverse solvers and the critical slope.

#include "engine/checked_real.h"

namespace ovra {

// Bisects the bracket [lo, hi] of a monotone law. Precondition: the caller has built or
// tested the ends so that the answer lies between them. Each step tries the midpoint
// lo + (hi - lo) / 2 and moves the end that `movesUpperEnd(trial)` names: true makes the
// trial the new hi, false the new lo (so the caller's predicate fixes which way a tie goes).
// Steps run at least once and repeat while hi - lo >= tolerance. They also stop once the
// midpoint rounds onto an end: such a bracket is too wide, in absolute terms, for doubles to
// split down to the tolerance and would otherwise repeat forever. Returns the last trial,
// which is the end it replaced. Raises whatever the predicate or the arithmetic raises.
template <class MovesUpperEnd>
Real bisect(Real lo, Real hi, Real tolerance, MovesUpperEnd movesUpperEnd) {
  for (;;) {
    const Real trial = lo + (hi - lo) / 2.0;
    const bool cannotSplit = trial == lo || trial == hi;
    if (movesUpperEnd(trial))
      hi = trial;
    else
      lo = trial;
    if (hi - lo < tolerance || cannotSplit) return trial;
  }
}

}  // namespace ovra
