#pragma once
// The user-interface services every window uses: message box, input box, beep,
// clipboard text, the common dialogs (open, save, colour), the screen size and
// the start of other programs (browser for help and written pages).
//
// Tests answer these from a script and read back what was shown (UiScript.h);
// while scripted (always under the offscreen platform) nothing waits for a
// person and no program is started.
#include <QString>

#include <cstdint>
#include <memory>

class QMessageBox;
class QInputDialog;
class QFileDialog;

namespace Ui {

enum class Buttons { OkOnly, OkCancel, YesNo };
enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No };

struct MsgBoxStyle {
    Buttons buttons = Buttons::OkOnly;
    Icon icon = Icon::None;
    int defaultButton = 1;     // 1 the first button (OK, Yes), 2 the second (Cancel, No)
    bool systemModal = false;  // stays above every window until answered
    QString title;             // empty: the box has no title of its own
};

// Shows `text` (lines separated by CR, CR LF or LF) and gives the button chosen.
// Pressing Enter chooses the preselected button.
//   MsgBox(u"入力条件が満たされていません"_s);
//   MsgBox(text, {.buttons = Buttons::OkCancel, .defaultButton = 2, .title = u"終了の確認"_s});
Answer MsgBox(const QString& text, const MsgBoxStyle& style = {});

// The one-line input box: the typed text, or "" when cancelled.
QString InputBox(const QString& prompt, const QString& title = QString(),
                 const QString& defaultText = QString());

void Beep();

QString ClipboardText();
void SetClipboardText(const QString& text);
void ClearClipboard();

// Size of the screen in twips.
float ScreenWidth();
float ScreenHeight();

// The common dialog control of a window (`Cd`, `cd`, `CommonDialog1`): set the
// properties, show it, read FileName or Color. Cancelling leaves FileName and
// Color unchanged and the Show call gives false. After each dialog the program
// folder is the current directory again.
struct CommonDialog {
    QString Filter;       // "description|patterns|description|patterns", patterns joined by ";"
    QString FileName;     // proposed name (relative to InitDir), then the chosen full path
    QString InitDir;      // empty: the current directory
    QString DialogTitle;
    int32_t Color = 0;    // 0x00BBGGRR
    bool ShowOpen();
    bool ShowSave();
    bool ShowColor();
};

// Starts `program` with one argument, not waited for; false when it cannot be
// started. Windows-style names (backslashes, any case) are found on this system.
bool Shell(const QString& program, const QString& argument);
// Opens a page (a file path or a web address) in the browser named by the
// setting `brw`; while that is the default Windows browser, which is not on
// this system, with the desktop's default handler. When neither can open it,
// the user is told once a run how to name a browser.
void OpenInBrowser(const QString& page);
// What the user is told, once a run, when no browser could show a page.
QString NoBrowserMessage();
void ResetBrowserNotice(); // a new run (tests)
// Opens a help page of the program folder: `brw`, the folder, a backslash and `page`.
void OpenHelpPage(const QString& page);

// ---- What was shown, for inspection by tests --------------------------------
// The text as the box shows it: every CR LF, CR or LF a line break.
QString DisplayText(const QString& text);
// The Qt name filters of a common-dialog filter; patterns match without regard to case.
QStringList NameFilters(const QString& filter);
// The command line that Shell describes, with blank-holding parts in quotes.
QString CommandLine(const QString& program, const QString& argument);
// The real boxes, built but not shown.
std::unique_ptr<QMessageBox> BuildMessageBox(const QString& text, const MsgBoxStyle& style);
std::unique_ptr<QInputDialog> BuildInputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText);
}
