#pragma once
// The script that answers the user-interface services in tests, and the record
// of what they showed. Answers are taken in the order queued; each must fit the
// box it answers. A box shown with no answer queued is a test fault: the
// unscripted handler is called (by default it aborts with the box's text, so a
// test never hangs) and the box then gets its negative answer (OK for OK-only,
// Cancel, No, "" or a cancelled dialog).
//
// Scripting is on after Begin() and always under the offscreen platform.
#include "platform/gui/UserInterface.h"

#include <QString>

#include <functional>
#include <vector>

namespace UiScript {

enum class Kind { MessageBox, InputBox, OpenFile, SaveFile, Color };

// One box or dialog as it was shown.
struct Shown {
    Kind kind = Kind::MessageBox;
    QString text;                    // message or prompt, exactly as passed (CR kept)
    QString title;
    Ui::Buttons buttons = Ui::Buttons::OkOnly;
    Ui::Icon icon = Ui::Icon::None;
    int defaultButton = 1;
    bool systemModal = false;
    QString defaultText;             // input box
    QString filter, initDir, fileName; // file dialogs, as set before showing
    int32_t color = 0;               // colour dialog, as set before showing
    Ui::Answer answer = Ui::Answer::Ok; // message box: the answer it gave
};

// A program start asked for (nothing is started while scripted).
struct Started {
    QString program;      // as given, e.g. the setting `brw`
    QString argument;     // as given
    QString commandLine;  // Ui::CommandLine(program, argument)
    bool programFound = false; // the program exists here and would have been started
    bool viaDesktop = false;   // opened with the desktop's default handler instead
};

// Starts a fresh script: no answers queued, nothing recorded, empty clipboard.
void Begin();
// Ends scripting (unless the platform is offscreen).
void End();
bool Active();

void AnswerMsgBox(Ui::Answer answer);
void PressEnterOnMsgBox();                 // the preselected button
void AnswerInputBox(const QString& text);  // "" as Cancel does
void ChooseFile(const QString& path);
void CancelFileDialog();
void ChooseColor(int32_t color);
void CancelColorDialog();
int PendingAnswers();

const std::vector<Shown>& ShownBoxes();
const Shown& LastShown();                  // the last one; a test fault when none
int Beeps();
const std::vector<Started>& StartedPrograms();

// Called with a description whenever a box has no fitting answer queued.
void SetUnscriptedHandler(std::function<void(const QString&)> handler);

// Begin() on construction, End() on destruction.
struct Session {
    Session() { Begin(); }
    ~Session() { End(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

}
