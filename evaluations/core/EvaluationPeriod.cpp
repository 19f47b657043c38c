/*
 * Maps a list position to its months and to its string id. Both functions must agree that 0 to 4
 * are the year and the quarters.
 */
#include "evaluations/core/EvaluationPeriod.h"

#include "resources/ldg/LdgIds.h"

namespace ldg {

MonthRange periodMonths(int index)
{
    switch (index) {
    case 0: return {1, 12};
    case 1: return {1, 3};
    case 2: return {4, 6};
    case 3: return {7, 9};
    case 4: return {10, 12};
    // Index 7, for example, gives March as {3, 3}.
    default: return {index - 4, index - 4};
    }
}

int periodStringId(int index)
{
    constexpr int kIds[] = {str::WholeYear, str::FirstQuarter, str::SecondQuarter, str::ThirdQuarter,
                            str::FourthQuarter};
    return index >= 0 && index < 5 ? kIds[index] : 0;
}

} // namespace ldg
