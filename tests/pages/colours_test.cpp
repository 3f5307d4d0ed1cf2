// Colour values as HTML colours, and the eight page colours in the settings
// store and shared state.
#include "pages/PageColours.h"
#include "pages/PageWriteError.h"
#include "platform/settings/SettingsStore.h"
#include "shared/SharedState.h"

#include "TempProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks how colour texts become the RRGGBB digits of a page and how a whole set of colours
// travels. A set is read from the settings store, changed, saved, and copied to the shared
// variables that PageColour reads. Text that is no number raises PageWriteError in the direct
// conversion, while the settings reader falls back to the default instead.
TEST(PageColours, ColourValuesBecomeRedGreenBlue)
{
    // Red sits in the lowest byte, so the bytes swap on the way: 4095 is hex 000FFF, with low byte
    // FF, middle 0F and high 00, giving FF0F00.
    const std::vector<std::pair<QString, QString>> cases = {
        {"14811135", "FFFFE1"}, {"255", "FF0000"}, {"0", "000000"},      {"4095", "FF0F00"},
        {"16711680", "0000FF"}, {"15", "0F0000"},  {"1048575", "FFFF0F"}, {"65280", "00FF00"},
        {"16777215", "FFFFFF"}, {"&hE1FFFF", "FFFFE1"},
        // Outside the colour range: the low 24 bits.
        {"16777216", "000000"}, {"-1", "FFFFFF"},
    };
    for (const auto& [value, html] : cases)
        EXPECT_EQ(Pages::Color_to_HTML(value), html) << value.toStdString();
}

TEST(PageColours, TextThatIsNoNumberFailsTheWrite)
{
    for (const QString bad : {QString(), QStringLiteral("red"), QStringLiteral("#FFFFFF")}) {
        try {
            Pages::Color_to_HTML(bad);
            // Reached only when the conversion returned normally, which is the failure here.
            ADD_FAILURE() << bad.toStdString();
        } catch (const Pages::PageWriteError& e) {
            EXPECT_EQ(e.outcome(), Pages::Outcome::CannotWrite);
        }
    }
}

TEST(PageColours, SettingsDefaultsSaveAndSharedState)
{
    TempProgramFolder folder(false);
    ResetSharedState();
    using Pages::Role;
    Pages::PageColourSet fresh = Pages::PageColourSet::FromSettings();
    EXPECT_EQ(fresh[Role::Back], "14811135");
    EXPECT_EQ(fresh[Role::AllBack], "14811135");
    EXPECT_EQ(fresh[Role::Fore], "0");
    EXPECT_EQ(fresh[Role::AllFore], "0");

    // A value edited by hand that is no colour reads as the default.
    SettingsStore::SaveSetting("HTML_color", "syo_back", "blue");
    EXPECT_EQ(Pages::PageColourSet::FromSettings()[Role::SyoBack], "14811135");

    Pages::PageColourSet set = fresh;
    set[Role::AveFore] = "255";
    set[Role::AllBack] = "65280";
    set.SaveToSettings();
    // The key was saved under another letter case, so lookups must ignore case; "x" would come
    // back if the key were not found.
    EXPECT_EQ(SettingsStore::GetSetting("html_color", "AVE_FORE", "x"), "255");
    EXPECT_EQ(SettingsStore::GetSetting("HTML_color", "all_back", "x"), "65280");
    set.ToShared();
    EXPECT_EQ(HtmlAveFore, "255");
    EXPECT_EQ(Pages::PageColour(Role::AllBack), "00FF00");
    EXPECT_EQ(Pages::PageColourSet::FromShared().values, set.values);
    ResetSharedState();
}

}
