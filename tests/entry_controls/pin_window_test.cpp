// Pin input in the score-sheet window: the mode switch, the pin buttons with
// their pictures, the quick and frame buttons, the frame diagrams.
#include "EntryWindowFixture.h"

#include "platform/settings/SettingsStore.h"

namespace {

class PinWindow : public EntryWindowTest {};

TEST_F(PinWindow, TheModeSwitchBringsEitherPanelIntoTheFrameAndIsRemembered)
{
    QWidget* markPanel = sheet().Panel()->markPanel();
    EXPECT_TRUE(inView(markPanel));
    EXPECT_FALSE(inView(sheet().PinPanel));
    click(sheet().Cmd_Mode);
    EXPECT_EQ(sheet().Frame_Mode->title(), QStringLiteral(" ピン入力 "));
    EXPECT_TRUE(inView(sheet().PinPanel));
    EXPECT_FALSE(inView(markPanel));
    EXPECT_EQ(sheet().PinPanel->x() + Twips::ToPixelsX(4000), markPanel->x());

    ASSERT_TRUE(form_main::unload());
    EXPECT_EQ(SettingsStore::GetSetting(QStringLiteral("form"), QStringLiteral("main_mode"), {}), QStringLiteral("0"));
    // Opened again, the window is in pin input with the pin panel in view.
    sheet().Show();
    QApplication::processEvents();
    EXPECT_EQ(sheet().Frame_Mode->title(), QStringLiteral(" ピン入力 "));
    EXPECT_TRUE(inView(sheet().PinPanel));
    click(sheet().Cmd_Mode);
    EXPECT_TRUE(inView(sheet().Panel()->markPanel()));
    EXPECT_FALSE(inView(sheet().PinPanel));
}

TEST_F(PinWindow, AGameByPinsShowsItsPicturesMarksAndScores)
{
    click(sheet().Cmd_Mode);
    EXPECT_EQ(pinView().pct_pin[6]->toolTip(), QStringLiteral("７番 (1)"));
    EXPECT_EQ(pinView().cmd_MDS[0]->text(), QStringLiteral("＊"));
    for (QToolButton* pin : pinView().pct_pin) {
        EXPECT_FALSE(pin->icon().isNull());
        EXPECT_TRUE(pin->text().isEmpty());
    }
    // Frame 1: 7-10 left standing, detected as a split.
    pins("1 1 4 4 .");
    EXPECT_EQ(boxTexts(2), QStringList({"8s", "－", "　"}));
    EXPECT_EQ(Sheet(0, 0).BoxKind[0], BoxKindValue::Split);
    EXPECT_EQ(sheet().Model().boxColor(0), SplitBoxColor);
    EXPECT_EQ(Sheet(0, 0).PinsLeft[0], 576);
    picture(QStringLiteral("pin_input_after_split.png"));

    // Frame 2 in the middle of its rack: pin 4 felled by the second ball,
    // pins 7 and 8 left standing, nothing converted yet.
    pins("q 1 1 2 2");
    EXPECT_EQ(sheet().Model().boxText(2), QStringLiteral("　"));
    EXPECT_EQ(sheet().Model().pinColor(10 + 3), Pin2Color);
    EXPECT_EQ(sheet().Model().pinColor(10 + 6), Pin3Color);
    EXPECT_EQ(sheet().Model().pinColor(10 + 0), Pin1Color);
    picture(QStringLiteral("pin_input_mid_rack.png"));
    pins(".");
    EXPECT_EQ(boxTexts(3), QStringList({"8s", "－", "７", "１"}));
    EXPECT_EQ(sheet().Txt_score[2]->text(), QStringLiteral("16"));

    // The rest by quick buttons: strikes to the end.
    pins("X X X X X X X X X X");
    EXPECT_EQ(sheet().Txt_score[10]->text(), QStringLiteral("256"));
    EXPECT_EQ(sheet().Txt_score[0]->text(), QStringLiteral("266")); // handicap 10
}

TEST_F(PinWindow, APictureThatCannotBeReadShowsThePinsNumberAndLosesNoBall)
{
    QFile broken(QStringLiteral("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    Pin2Name = QStringLiteral("missing.jpg");
    Pin3Name = QStringLiteral("broken.jpg");
    click(sheet().Cmd_Mode);
    pins("1");
    EXPECT_TRUE(pinView().pct_pin[6]->icon().isNull());
    EXPECT_EQ(pinView().pct_pin[6]->text(), QStringLiteral("7"));
    EXPECT_FALSE(pinView().pct_pin[5]->icon().isNull());
    pins("1 4 O");
    EXPECT_EQ(pinView().pct_pin[6]->text(), QStringLiteral("7"));
    EXPECT_EQ(boxTexts(1), QStringList({"8s", "１"}));
    picture(QStringLiteral("pin_input_missing_picture.png"));
}

TEST_F(PinWindow, FrameDiagramsMoveTheCursorAndTheExtensionsOnlyWhenEnabled)
{
    marks("9 - 9 -");
    clickDiagram(0);
    EXPECT_EQ(CurBox, 0);
    EXPECT_EQ(sheet().Model().diagramColor(0), NormalBoxColor);
    EXPECT_EQ(sheet().Model().diagramColor(2), BlankPinColor);
    // Diagram 11 is disabled before the tenth frame scores 20: nothing happens.
    clickDiagram(11);
    EXPECT_EQ(CurBox, 0);
    clickDiagram(2);
    EXPECT_EQ(CurBox, 4);
    marks("X X X X X X X X X X");
    sheet().New_score();
    ASSERT_TRUE(sheet().Pct_flame[11]->isEnabled());
    clickDiagram(11);
    EXPECT_EQ(CurBox, 20);
    EXPECT_EQ(sheet().Model().CurFrame, 11);
}

}
