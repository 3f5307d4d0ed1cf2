/*
 * Gathers the eight shared page colours as digits and derives a total row's averages and rates
 * from its running sums.
 */
#include "pages/PageBodyParts.h"

#include "pages/PageColours.h"

#include <cmath>

PageColourDigits PageColourDigits::Current()
{
    using Pages::PageColour;
    using Pages::Role;
    // Filled by position, so this order must follow the member declarations.
    return {PageColour(Role::Back),    PageColour(Role::Fore),    PageColour(Role::SyoBack),
            PageColour(Role::SyoFore), PageColour(Role::AveBack), PageColour(Role::AveFore),
            PageColour(Role::AllBack), PageColour(Role::AllFore)};
}

double GameSums::upperPercent() const
{
    // 1 of 3 games: floor(333.33 + 0.5) / 10 gives 33.3.
    return games > 0 ? std::floor(upper * 1000 / games + 0.5) / 10 : 0.0;
}

double GameSums::average() const
{
    return games > 0 ? std::floor(total * 10 / games + 0.5) / 10 : 0.0;
}

double GameSums::strikeAverage() const
{
    return games > 0 ? std::floor(strikes * 100 / games + 0.5) / 100 : 0.0;
}

double GameSums::sparePercent() const
{
    // Spare chances are spares plus misses, not games.
    const double chances = spares + misses;
    return chances > 0 ? std::floor(spares * 1000 / chances + 0.5) / 10 : 0.0;
}
