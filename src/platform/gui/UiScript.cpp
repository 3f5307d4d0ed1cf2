/*
 * Plays the person at the screen: answers wait in one first-in, first-out queue, and each box or
 * dialog reported through the detail functions takes the front one if its kind matches. A missing
 * or unsuitable answer goes to the unscripted handler; if that returns, the box gets its negative
 * result. Queue, records, clipboard and handler live in one static state. Begin renews it, so
 * answers have to be queued after Begin, not before.
 */
#include "platform/gui/UiScriptDetail.h"

#include "platform/gui/Printer.h"

#include <QGuiApplication>

#include <deque>

namespace {

struct Queued {
    UiScript::Kind kind;             // OpenFile stands for both file dialogs
    std::optional<Ui::Answer> answer; // message box; empty: press Enter
    QString text;                    // input box, chosen file
    int32_t color = 0;
    bool cancelled = false;
};

struct State {
    bool begun = false;
    std::deque<Queued> queue;
    std::vector<UiScript::Shown> shown;
    std::vector<UiScript::Started> started;
    int beeps = 0;
    QString clipboard;
    std::function<void(const QString&)> unscripted;
};

State& state()
{
    static State s;
    return s;
}

// qFatal ends the program, so the code after a call to this runs only when a handler is set and
// returns.
void unscripted(const QString& what)
{
    if (state().unscripted)
        state().unscripted(what);
    else
        qFatal("Unscripted user-interface call: %s", qPrintable(what));
}

const char* kindName(UiScript::Kind kind)
{
    switch (kind) {
    case UiScript::Kind::MessageBox: return "message box";
    case UiScript::Kind::InputBox: return "input box";
    case UiScript::Kind::OpenFile: return "open-file dialog";
    case UiScript::Kind::SaveFile: return "save-file dialog";
    case UiScript::Kind::Color: return "colour dialog";
    }
    return "box";
}

// The next queued answer when it is meant for a box of this kind.
std::optional<Queued> take(const UiScript::Shown& shown)
{
    State& s = state();
    // ChooseFile and CancelFileDialog queue OpenFile for either dialog, so a SaveFile box looks
    // for that kind.
    const UiScript::Kind wanted = shown.kind == UiScript::Kind::SaveFile ? UiScript::Kind::OpenFile : shown.kind;
    // An answer of another kind stays at the front: with a colour queued, a message box is
    // reported and the colour still waits for the next colour dialog.
    if (s.queue.empty() || s.queue.front().kind != wanted) {
        unscripted(QStringLiteral("%1 \"%2\" shown with %3")
                       .arg(QString::fromLatin1(kindName(shown.kind)), shown.text,
                            s.queue.empty() ? QStringLiteral("no answer queued")
                                            : QStringLiteral("an answer for a %1 queued")
                                                  .arg(QString::fromLatin1(kindName(s.queue.front().kind)))));
        return std::nullopt;
    }
    Queued q = s.queue.front();
    s.queue.pop_front();
    return q;
}

void queue(Queued q)
{
    state().queue.push_back(std::move(q));
}

bool fits(Ui::Buttons buttons, Ui::Answer answer)
{
    switch (buttons) {
    case Ui::Buttons::OkOnly: return answer == Ui::Answer::Ok;
    case Ui::Buttons::OkCancel: return answer == Ui::Answer::Ok || answer == Ui::Answer::Cancel;
    case Ui::Buttons::YesNo: return answer == Ui::Answer::Yes || answer == Ui::Answer::No;
    }
    return false;
}

// Buttons count from 1, and a number other than 2 gives the first one. For YesNo, 1 is Yes and 2
// is No; OkOnly gives Ok for both.
Ui::Answer button(Ui::Buttons buttons, int number)
{
    switch (buttons) {
    case Ui::Buttons::OkOnly: return Ui::Answer::Ok;
    case Ui::Buttons::OkCancel: return number == 2 ? Ui::Answer::Cancel : Ui::Answer::Ok;
    case Ui::Buttons::YesNo: return number == 2 ? Ui::Answer::No : Ui::Answer::Yes;
    }
    return Ui::Answer::Ok;
}

} // namespace

void UiScript::Begin()
{
    State& s = state();
    // The handler is carried over the reset, so it may be set before Begin; the rest of the state
    // returns to its defaults.
    auto handler = std::move(s.unscripted);
    s = State();
    s.unscripted = std::move(handler);
    s.begun = true;
    PrinterScript::detail::reset();
    Ui::ResetBrowserNotice();
}

void UiScript::End()
{
    // The records stay readable after End, until the next Begin; unused answers are dropped.
    state().begun = false;
    state().queue.clear();
}

bool UiScript::Active()
{
    if (state().begun)
        return true;
    // Without an application object there is no platform to ask, and the result is false.
    return qGuiApp && QGuiApplication::platformName() == QLatin1String("offscreen");
}

void UiScript::AnswerMsgBox(Ui::Answer answer) { queue({Kind::MessageBox, answer, {}, 0, false}); }
void UiScript::PressEnterOnMsgBox() { queue({Kind::MessageBox, std::nullopt, {}, 0, false}); }
void UiScript::AnswerInputBox(const QString& text) { queue({Kind::InputBox, std::nullopt, text, 0, false}); }
void UiScript::ChooseFile(const QString& path) { queue({Kind::OpenFile, std::nullopt, path, 0, false}); }
void UiScript::CancelFileDialog() { queue({Kind::OpenFile, std::nullopt, {}, 0, true}); }
void UiScript::ChooseColor(int32_t color) { queue({Kind::Color, std::nullopt, {}, color, false}); }
void UiScript::CancelColorDialog() { queue({Kind::Color, std::nullopt, {}, 0, true}); }
int UiScript::PendingAnswers() { return int(state().queue.size()); }

const std::vector<UiScript::Shown>& UiScript::ShownBoxes() { return state().shown; }

const UiScript::Shown& UiScript::LastShown()
{
    // Static, so that the reference returned stays valid after the call.
    static const Shown none;
    if (state().shown.empty()) {
        unscripted(QStringLiteral("no box has been shown"));
        return none;
    }
    return state().shown.back();
}

int UiScript::Beeps() { return state().beeps; }
const std::vector<UiScript::Started>& UiScript::StartedPrograms() { return state().started; }

void UiScript::SetUnscriptedHandler(std::function<void(const QString&)> handler)
{
    state().unscripted = std::move(handler);
}

// ---- Answers given to the services ------------------------------------------

Ui::Answer UiScript::detail::messageBox(Shown shown)
{
    // The negative answer when unscripted: the box's last button.
    Ui::Answer answer = button(shown.buttons, 2);
    if (const auto q = take(shown)) {
        // An empty answer stands for Enter: YesNo with defaultButton 2 gives No.
        const Ui::Answer given = q->answer ? *q->answer : button(shown.buttons, shown.defaultButton);
        // The answer is off the queue by now even if it does not fit, so it cannot hold up the
        // next box. A Yes queued for an OkCancel box is reported, and the Cancel set above stands.
        if (fits(shown.buttons, given))
            answer = given;
        else
            unscripted(QStringLiteral("message box \"%1\" has no button for the queued answer").arg(shown.text));
    }
    // Recorded last because the record includes the answer; a handler called above does not yet
    // find this box in ShownBoxes.
    shown.answer = answer;
    state().shown.push_back(std::move(shown));
    return answer;
}

QString UiScript::detail::inputBox(Shown shown)
{
    // Recorded before the answer is taken, so a handler that asks for LastShown finds this box.
    state().shown.push_back(shown);
    const auto q = take(shown);
    return q ? q->text : QString();
}

std::optional<QString> UiScript::detail::fileDialog(Shown shown)
{
    state().shown.push_back(shown);
    const auto q = take(shown);
    // A missing answer and a cancelled dialog look the same to the caller, while an empty path
    // given to ChooseFile still counts as chosen.
    if (!q || q->cancelled)
        return std::nullopt;
    return q->text;
}

std::optional<int32_t> UiScript::detail::colorDialog(Shown shown)
{
    state().shown.push_back(shown);
    const auto q = take(shown);
    if (!q || q->cancelled)
        return std::nullopt;
    return q->color;
}

void UiScript::detail::beep() { ++state().beeps; }
// Gives the stored string itself, so a caller can read and change it through the reference.
QString& UiScript::detail::clipboard() { return state().clipboard; }
void UiScript::detail::started(Started start) { state().started.push_back(std::move(start)); }
