#include "flash/FlashPage.h"

bool FlashPage::Write(const Request& request)
{
    (void)request;
    return false;
}
