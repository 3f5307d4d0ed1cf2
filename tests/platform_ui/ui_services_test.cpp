// The user-interface services as the windows use them, answered from the script.
#include "platform/ProgramFolder.h"
#include "platform/gui/Twips.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/UserInterface.h"
#include "platform/settings/SettingsStore.h"
#include "TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <gtest/gtest.h>

using Ui::Answer;
using Ui::Buttons;

namespace {

// Each test gets a fresh script; a box without an answer fails the test
// instead of aborting the whole program.
class UiServices : public testing::Test {
protected:
    void SetUp() override
    {
        // The handler collects the reports, so a test can go on after an unanswered box and check
        // afterwards how many there were.
        UiScript::SetUnscriptedHandler([this](const QString& what) { unscripted << what; });
    }
    // The handler holds a pointer to this fixture and must be removed before the fixture is
    // destroyed.
    void TearDown() override { UiScript::SetUnscriptedHandler(nullptr); }
    TempProgramFolder folder{false};
    UiScript::Session script;
    QStringList unscripted;
};

TEST_F(UiServices, MessageBoxKindsGiveTheScriptedAnswersAndAreRecorded)
{
    struct Case {
        const char* what;
        Ui::MsgBoxStyle style;
        Answer answer;
    };
    // A field not named in a row keeps the default of MsgBoxStyle, and the comparison below covers
    // those defaults as well.
    const Case cases[] = {
        {"OK only, no title", {}, Answer::Ok},
        {"exit question", {.buttons = Buttons::OkCancel, .defaultButton = 2, .title = QStringLiteral("終了の確認")}, Answer::Ok},
        {"compaction", {.buttons = Buttons::OkCancel, .defaultButton = 1}, Answer::Cancel},
        {"discard night", {.buttons = Buttons::YesNo, .icon = Ui::Icon::Exclamation, .defaultButton = 2, .systemModal = true}, Answer::Yes},
        {"stop icon", {.buttons = Buttons::YesNo, .icon = Ui::Icon::Stop, .systemModal = true}, Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answer has to be queued before the call, because MsgBox takes it at once and does
        // not wait for a user.
        UiScript::AnswerMsgBox(c.answer);
        EXPECT_EQ(Ui::MsgBox(QString::fromUtf8(c.what), c.style), c.answer);
        const UiScript::Shown& shown = UiScript::LastShown();
        EXPECT_EQ(shown.kind, UiScript::Kind::MessageBox);
        EXPECT_EQ(shown.text, QString::fromUtf8(c.what));
        EXPECT_EQ(shown.title, c.style.title);
        EXPECT_EQ(shown.buttons, c.style.buttons);
        EXPECT_EQ(shown.icon, c.style.icon);
        EXPECT_EQ(shown.defaultButton, c.style.defaultButton);
        EXPECT_EQ(shown.systemModal, c.style.systemModal);
        EXPECT_EQ(shown.answer, c.answer);
    }
    // One record per row: a box is recorded once, whatever its answer.
    EXPECT_EQ(UiScript::ShownBoxes().size(), std::size(cases));
    EXPECT_TRUE(unscripted.isEmpty());
}

// Enter gives the answer of the default button, counted from 1: button 2 of OK/Cancel is Cancel,
// and button 2 of Yes/No is No. Without a stated default it is the first button, as the last case
// shows.
TEST_F(UiServices, EnterChoosesThePreselectedButton)
{
    UiScript::PressEnterOnMsgBox();
    EXPECT_EQ(Ui::MsgBox(QStringLiteral("a"), {.buttons = Buttons::OkCancel, .defaultButton = 2}), Answer::Cancel);
    UiScript::PressEnterOnMsgBox();
    EXPECT_EQ(Ui::MsgBox(QStringLiteral("b"), {.buttons = Buttons::OkCancel, .defaultButton = 1}), Answer::Ok);
    UiScript::PressEnterOnMsgBox();
    EXPECT_EQ(Ui::MsgBox(QStringLiteral("c"), {.buttons = Buttons::YesNo, .defaultButton = 2}), Answer::No);
    UiScript::PressEnterOnMsgBox();
    EXPECT_EQ(Ui::MsgBox(QStringLiteral("d"), {.buttons = Buttons::YesNo}), Answer::Yes);
}

TEST_F(UiServices, UnscriptedOrMismatchedBoxesAreReportedAndGetTheNegativeAnswer)
{
    // The substitute answer depends on the buttons: No for Yes/No, Cancel for OK/Cancel, and Ok
    // where there is nothing else to choose.
    EXPECT_EQ(Ui::MsgBox(QStringLiteral("誰も答えない"), {.buttons = Buttons::YesNo}), Answer::No);
    ASSERT_EQ(unscripted.size(), 1);
    EXPECT_TRUE(unscripted[0].contains(QStringLiteral("誰も答えない")));

    UiScript::AnswerMsgBox(Answer::Yes); // no Yes on an OK/Cancel box
    EXPECT_EQ(Ui::MsgBox(QStringLiteral("x"), {.buttons = Buttons::OkCancel}), Answer::Cancel);
    EXPECT_EQ(unscripted.size(), 2);

    UiScript::AnswerInputBox(QStringLiteral("12")); // queued for an input box, a message box comes
    EXPECT_EQ(Ui::MsgBox(QStringLiteral("y")), Answer::Ok);
    EXPECT_EQ(unscripted.size(), 3);
    // What remains is the text meant for an input box. The unfit Yes was used up when its box
    // came, while an answer for another kind of box stays in the queue.
    EXPECT_EQ(UiScript::PendingAnswers(), 1);
}

TEST_F(UiServices, CarriageReturnsSeparateTheLinesShown)
{
    // A carriage return followed by a line feed counts as one break, so 二 and 三 have no empty line
    // between them.
    EXPECT_EQ(Ui::DisplayText(QStringLiteral("一\r二\r\n三\n四")), QStringLiteral("一\n二\n三\n四"));

    const QString threeLines = QStringLiteral("データベースがVer３対応されていません。\r"
                                              "専用のソフト(skv2ver3.exe)を使って\r"
                                              "データベースを更新して下さい。");
    // The Build functions only create the dialog without showing it, so the real Qt box can be
    // examined and no scripted answer is needed.
    auto box = Ui::BuildMessageBox(threeLines, {});
    EXPECT_EQ(box->text().split(QLatin1Char('\n')).size(), 3);
    // Plain text keeps Qt from reading characters such as < in a message as markup.
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // A style without a title falls back to this fixed caption.
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Skorvik32"));

    auto input = Ui::BuildInputBox(QStringLiteral("他のコンピュータで\r読み込むときの"), QStringLiteral("データ番号の入力"),
                                   QStringLiteral("000000"));
    EXPECT_EQ(input->labelText(), QStringLiteral("他のコンピュータで\n読み込むときの"));
    EXPECT_EQ(input->textValue(), QStringLiteral("000000"));
    EXPECT_EQ(input->windowTitle(), QStringLiteral("データ番号の入力"));
}

TEST_F(UiServices, RealBoxesPreselectTheAskedButtonAndStayOnTopWhenSystemModal)
{
    struct Case {
        Ui::MsgBoxStyle style;
        QString preselected;
        QStringList buttons;
    };
    const Case cases[] = {
        {{}, QStringLiteral("OK"), {QStringLiteral("OK")}},
        {{.buttons = Buttons::OkCancel, .defaultButton = 2}, QStringLiteral("キャンセル"), {QStringLiteral("OK"), QStringLiteral("キャンセル")}},
        {{.buttons = Buttons::OkCancel, .defaultButton = 1}, QStringLiteral("OK"), {QStringLiteral("OK"), QStringLiteral("キャンセル")}},
        {{.buttons = Buttons::YesNo, .defaultButton = 2, .systemModal = true}, QStringLiteral("いいえ(&N)"), {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")}},
    };
    for (const Case& c : cases) {
        auto box = Ui::BuildMessageBox(QStringLiteral("?"), c.style);
        // Ends the test here if no button is preselected, since the next line reads through the
        // pointer.
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), c.preselected);
        QStringList texts;
        for (QAbstractButton* b : box->buttons())
            texts << b->text();
        // Both lists are sorted, so the check covers which buttons exist and not the order in
        // which Qt lists them.
        texts.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(texts, expected);
        // The rows without systemModal matter too: they show that an ordinary box does not stay on
        // top.
        EXPECT_EQ(bool(box->windowFlags() & Qt::WindowStaysOnTopHint), c.style.systemModal);
    }
    // The names differ between the two sides: Exclamation is Qt's Warning icon and Stop is its
    // Critical icon.
    EXPECT_EQ(Ui::BuildMessageBox(QStringLiteral("?"), {.icon = Ui::Icon::Exclamation})->icon(), QMessageBox::Warning);
    EXPECT_EQ(Ui::BuildMessageBox(QStringLiteral("?"), {.icon = Ui::Icon::Stop})->icon(), QMessageBox::Critical);
    EXPECT_EQ(Ui::BuildMessageBox(QStringLiteral("?"), {.icon = Ui::Icon::Question})->icon(), QMessageBox::Question);
}

TEST_F(UiServices, InputBoxGivesTheTypedTextAndCancelGivesEmpty)
{
    UiScript::AnswerInputBox(QStringLiteral("020126"));
    EXPECT_EQ(Ui::InputBox(QStringLiteral("番号"), QStringLiteral("データ番号の入力"), QStringLiteral("000000")),
              QStringLiteral("020126"));
    const UiScript::Shown& shown = UiScript::LastShown();
    EXPECT_EQ(shown.kind, UiScript::Kind::InputBox);
    EXPECT_EQ(shown.text, QStringLiteral("番号"));
    EXPECT_EQ(shown.title, QStringLiteral("データ番号の入力"));
    EXPECT_EQ(shown.defaultText, QStringLiteral("000000"));

    // An empty text stands for Cancel. It still counts as a scripted answer, so nothing is
    // reported as unscripted.
    UiScript::AnswerInputBox(QString());
    EXPECT_EQ(Ui::InputBox(QStringLiteral("番号")), QString());
    EXPECT_TRUE(unscripted.isEmpty());
}

TEST_F(UiServices, BeepAndClipboardAreKeptByTheScript)
{
    Ui::Beep();
    Ui::Beep();
    EXPECT_EQ(UiScript::Beeps(), 2);

    // Read before anything is set: the script's own clipboard starts empty, whatever the desktop's
    // clipboard holds.
    EXPECT_EQ(Ui::ClipboardText(), QString());
    Ui::ClearClipboard();
    Ui::SetClipboardText(QStringLiteral("020126"));
    EXPECT_EQ(Ui::ClipboardText(), QStringLiteral("020126"));
    Ui::ClearClipboard();
    EXPECT_EQ(Ui::ClipboardText(), QString());
}

TEST_F(UiServices, FileDialogsTakeTheChoiceOrKeepTheNameAndRestoreTheProgramFolder)
{
    // The directory must exist, or setCurrent would fail and the later checks of the current
    // directory would show nothing.
    QDir(folder.path()).mkdir(QStringLiteral("elsewhere"));
    Ui::CommonDialog cd;
    cd.Filter = QStringLiteral("jpgファイル (*.jpg)|*.jpg|ビットマップファイル (*.bmp)|*.bmp");
    cd.InitDir = folder.path();
    cd.FileName = QStringLiteral("pin1.jpg");

    // A dialog moves the current directory as it browses; it comes back.
    QDir::setCurrent(folder.file(QStringLiteral("elsewhere")));
    UiScript::ChooseFile(folder.file(QStringLiteral("pin9.jpg")));
    EXPECT_TRUE(cd.ShowOpen());
    EXPECT_EQ(cd.FileName, folder.file(QStringLiteral("pin9.jpg")));
    // The dialog ends in the program folder and not in the directory that was current before the
    // call, which was "elsewhere".
    EXPECT_EQ(QDir::currentPath(), QDir(ProgramFolder::path()).absolutePath());
    const UiScript::Shown& open = UiScript::LastShown();
    EXPECT_EQ(open.kind, UiScript::Kind::OpenFile);
    EXPECT_EQ(open.filter, cd.Filter);
    EXPECT_EQ(open.initDir, folder.path());
    // The record keeps the name offered when the dialog opened; the choice is found only in
    // cd.FileName.
    EXPECT_EQ(open.fileName, QStringLiteral("pin1.jpg"));

    QDir::setCurrent(folder.file(QStringLiteral("elsewhere")));
    UiScript::CancelFileDialog();
    EXPECT_FALSE(cd.ShowSave());
    // Cancelling keeps the name from the earlier dialog, so a caller has to look at the result to
    // know whether a file was chosen.
    EXPECT_EQ(cd.FileName, folder.file(QStringLiteral("pin9.jpg")));
    EXPECT_EQ(UiScript::LastShown().kind, UiScript::Kind::SaveFile);
    // The program folder is restored after a cancelled dialog too.
    EXPECT_EQ(QDir::currentPath(), QDir(ProgramFolder::path()).absolutePath());
    EXPECT_TRUE(unscripted.isEmpty());
}

TEST_F(UiServices, FilterPairsBecomeCaselessNameFilters)
{
    // The text alternates label and pattern, divided by |, so four parts make two filters. Each
    // letter of an extension becomes a set of both cases, *.jpg giving *.[jJ][pP][gG], which also
    // matches PIN1.JPG where file names are case-sensitive.
    EXPECT_EQ(Ui::NameFilters(QStringLiteral("jpgファイル (*.jpg)|*.jpg|ビットマップファイル (*.bmp)|*.bmp")),
              (QStringList{QStringLiteral("jpgファイル (*.jpg) (*.[jJ][pP][gG])"),
                           QStringLiteral("ビットマップファイル (*.bmp) (*.[bB][mM][pP])")}));
    // Several patterns divided by semicolons stay in one filter and are divided by blanks.
    // Brackets and commas in the label are left as they are.
    EXPECT_EQ(Ui::NameFilters(QStringLiteral("データファイル (*.dat or *.cdt),バックアップファイル(*.bup)|*.dat;*.cdt;*.bup")),
              (QStringList{QStringLiteral("データファイル (*.dat or *.cdt),バックアップファイル(*.bup) "
                                          "(*.[dD][aA][tT] *.[cC][dD][tT] *.[bB][uU][pP])")}));
    EXPECT_TRUE(Ui::NameFilters(QString()).isEmpty());
}

TEST_F(UiServices, ColourDialogStartsFromTheColourAndKeepsItWhenCancelled)
{
    Ui::CommonDialog cd;
    cd.Color = 0x10DDFF;
    UiScript::ChooseColor(0x8090FF);
    EXPECT_TRUE(cd.ShowColor());
    // The record holds the colour the dialog opened with, not the one chosen.
    EXPECT_EQ(UiScript::LastShown().color, 0x10DDFF);
    EXPECT_EQ(cd.Color, 0x8090FF);
    UiScript::CancelColorDialog();
    EXPECT_FALSE(cd.ShowColor());
    EXPECT_EQ(cd.Color, 0x8090FF);
}

TEST_F(UiServices, ScreenSizeAndTwipsFollowTheLogicalDpi)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // An inch has 1440 twips, so a screen of 96 dpi gives 15 twips a pixel.
    const double perPixel = 1440.0 / screen->logicalDotsPerInchX();
    EXPECT_DOUBLE_EQ(Twips::PerPixelX(), perPixel);
    EXPECT_FLOAT_EQ(Ui::ScreenWidth(), float(screen->size().width() * perPixel));
    EXPECT_FLOAT_EQ(Ui::ScreenHeight(), float(screen->size().height() * 1440.0 / screen->logicalDotsPerInchY()));
    EXPECT_EQ(Twips::ToPixelsX(1440), qRound(screen->logicalDotsPerInchX()));
    // A whole pixel survives the way to twips and back. The other direction can lose the
    // remainder, which is why Memo exists.
    EXPECT_EQ(Twips::ToPixelsX(Twips::FromPixelsX(37)), 37);

    // Memo keeps a value in twips together with the pixel it was set for. At 96 dpi 25 twips lie
    // between pixels 1 and 2, which would read back as 15 or 30; while the pixel is unchanged, get
    // returns the 25 itself. For pixel 100 it computes 100 * 15 = 1500.
    Twips::Memo memo;
    memo.set(25, Twips::ToPixelsX(25));
    EXPECT_FLOAT_EQ(memo.get(Twips::ToPixelsX(25), perPixel), 25);    // not moved: as set
    EXPECT_FLOAT_EQ(memo.get(100, perPixel), float(100 * perPixel));  // moved: from pixels
}

} // namespace
