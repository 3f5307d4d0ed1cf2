#include "pages/PageBodyParts.h"

#include "pages/PageColours.h"

PageColourDigits PageColourDigits::Current()
{
    using Pages::PageColour;
    using Pages::Role;
    return {PageColour(Role::Back),    PageColour(Role::Fore),    PageColour(Role::SyoBack),
            PageColour(Role::SyoFore), PageColour(Role::AveBack), PageColour(Role::AveFore),
            PageColour(Role::AllBack), PageColour(Role::AllFore)};
}
