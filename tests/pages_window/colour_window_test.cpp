// The page colour window: stored colours shown, picked, kept and saved, or
// dropped by its back button and its close box.
#include "pages/PageColours.h"
#include "pages/forms/Form_HTML_color.h"
#include "platform/settings/SettingsStore.h"

#include "PagesWindow.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

// Checks that colour edits stay in the window's working copy, read through Editing(), until saving
// puts them in the HTML_color settings and in what the pages use. Both tests script the picker
// through UiScript, click a label or the page, then compare working copy, store and globals.
// Cmd_End[1] saves, while Cmd_End[0], menu_cancel and the close box discard.
class ColourWindow : public PagesWindow {
protected:
    static Form_HTML_color& w() { return Form_HTML_color::instance(); }
    // The fallback text is no colour number, so a key that was never written cannot pass for a
    // saved one.
    static QString stored(const char* key) { return SettingsStore::GetSetting("HTML_color", key, "<none>"); }
};

TEST_F(ColourWindow, PickedColoursAreSavedInOrderAndServeTheNextPage)
{
    SettingsStore::SaveSetting("HTML_color", "fore", "255");
    HtmlFore = "0"; // the window reads the store again when it opens
    w().Show();
    EXPECT_EQ(w().Caption(), "HTMLの色指定");
    EXPECT_EQ(HtmlFore, "255");
    EXPECT_EQ(w().Editing()[Pages::Role::Fore], "255");
    GrabWindow(w(), "Form_HTML_color.png");
    ExpectControlsInside(w());

    // Each click opens the picker preset to its working colour.
    struct Pick {
        std::function<void()> click;
        int32_t preset;
        int32_t chosen;
    };
    // Label2 and Lbl_color are not indexed alike: Label2[1] ends up in back, but Lbl_color[1] in
    // syo_fore. No target is picked twice, so each preset is still the colour loaded at opening.
    const Pick picks[] = {
        {[] { QTest::mouseClick(w().Label2[1], Qt::LeftButton); }, 14811135, 0x00FFFF},   // ordinary background
        {[] { QTest::mouseClick(w().Lbl_color[1], Qt::LeftButton); }, 0, 0x008000},       // emphasised text
        {[] { QTest::mouseClick(w().Label2[3], Qt::LeftButton); }, 14811135, 0xC0C0C0},   // totals background
        {[] { QTest::mouseClick(w().Lbl_color[3], Qt::LeftButton); }, 0, 0x800000},       // heading
        {[] { QTest::mouseClick(&w(), Qt::LeftButton, {}, QPoint(5, 5)); }, 14811135, 0xF0F0F0}, // page
    };
    for (const Pick& p : picks) {
        // The answer is queued before the click, because the picker opens and returns inside it.
        UiScript::ChooseColor(p.chosen);
        p.click();
        EXPECT_EQ(UiScript::LastShown().kind, UiScript::Kind::Color);
        EXPECT_EQ(UiScript::LastShown().color, p.preset);
    }
    // A cancelled picker changes nothing.
    UiScript::CancelColorDialog();
    QTest::mouseClick(w().Lbl_color[0], Qt::LeftButton);
    EXPECT_EQ(w().Editing()[Pages::Role::Fore], "255");
    GrabWindow(w(), "Form_HTML_color_edited.png");
    // Not saved yet: pages still take the saved colours.
    EXPECT_EQ(HtmlBack, "14811135");

    w().Cmd_End[1]->click();
    EXPECT_FALSE(Form_HTML_color::isLoaded());
    EXPECT_EQ(stored("back"), QString::number(0x00FFFF));
    EXPECT_EQ(stored("fore"), "255");
    EXPECT_EQ(stored("syo_fore"), QString::number(0x008000));
    EXPECT_EQ(stored("ave_back"), QString::number(0xC0C0C0));
    EXPECT_EQ(stored("all_fore"), QString::number(0x800000));
    EXPECT_EQ(stored("all_back"), QString::number(0xF0F0F0));
    // Saving writes untouched roles too: syo_back was not picked, yet its default is now stored.
    EXPECT_EQ(stored("syo_back"), "14811135");
    // The stored number has red in its lowest byte, the page text has red first: 0x00FFFF is red
    // FF, green FF, blue 00 and becomes FFFF00.
    EXPECT_EQ(Pages::PageColour(Pages::Role::Back), "FFFF00");
    EXPECT_EQ(Pages::PageColour(Pages::Role::AllBack), "F0F0F0");
    EXPECT_NE(SettingsStore::GetSetting("Form", "htmlcolor_left", "none"), "none");
}

TEST_F(ColourWindow, BackAndTheCloseBoxDropTheChanges)
{
    const std::vector<std::pair<const char*, std::function<void()>>> closings = {
        {"back button", [] { w().Cmd_End[0]->click(); }},
        {"menu", [] { w().menu_cancel->trigger(); }},
        {"close box", [] { w().SubWindow()->close(); }},
    };
    for (const auto& [what, close] : closings) {
        w().Show();
        UiScript::ChooseColor(0x0000FF);
        QTest::mouseClick(w().Label2[2], Qt::LeftButton);
        EXPECT_EQ(w().Editing()[Pages::Role::SyoBack], QString::number(0x0000FF)) << what;
        close();
        QApplication::processEvents();
        EXPECT_FALSE(Form_HTML_color::isLoaded()) << what;
        // Still the fallback, so a discarding close does not even write the unchanged colours.
        EXPECT_EQ(stored("syo_back"), "<none>") << what;
        EXPECT_EQ(HtmlSyoBack, "14811135") << what;
        // Reopened, it shows the old colour.
        EXPECT_EQ(w().Editing()[Pages::Role::SyoBack], "14811135") << what;
        // The check above loaded the window again; closing it lets the next pass start from a
        // fresh one.
        w().Cmd_End[0]->click();
    }
}

}
