/*
 * Provides the message box, input box, beep, clipboard and screen size that windows call. The
 * interactive services ask UiScript::Active first: when it is true the call goes to the script
 * with its text unchanged, and no Qt box or system clipboard is touched. Otherwise a builder
 * prepares the real box and the service runs it and translates the outcome. The builders do not
 * show anything themselves, so a box can be inspected without waiting for a person.
 */
#include "platform/gui/UserInterface.h"

#include "platform/gui/Twips.h"
#include "platform/gui/UiScriptDetail.h"

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

// A box without a title of its own shows the program's name in its title bar.
const QString ProgramTitle = QStringLiteral("Skorvik32");

// Null when no window of the program is active; the box then has no parent.
QWidget* ownerWindow()
{
    return QApplication::activeWindow();
}

QMessageBox::Icon boxIcon(Ui::Icon icon)
{
    switch (icon) {
    case Ui::Icon::Stop: return QMessageBox::Critical;
    case Ui::Icon::Question: return QMessageBox::Question;
    case Ui::Icon::Exclamation: return QMessageBox::Warning;
    case Ui::Icon::Information: return QMessageBox::Information;
    case Ui::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString Ui::DisplayText(const QString& text)
{
    QString shown = text;
    // CR LF has to go first. Replacing single CRs first would turn one CR LF into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

std::unique_ptr<QMessageBox> Ui::BuildMessageBox(const QString& text, const MsgBoxStyle& style)
{
    auto box = std::make_unique<QMessageBox>(ownerWindow());
    // Left to itself, Qt guesses whether a text is rich text, and a message containing something
    // like <b> could lose those characters.
    box->setTextFormat(Qt::PlainText);
    box->setText(DisplayText(text));
    box->setWindowTitle(style.title.isEmpty() ? ProgramTitle : style.title);
    box->setIcon(boxIcon(style.icon));
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
    switch (style.buttons) {
    case Buttons::OkOnly:
        first = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        // Escape and the title bar's close button then count as OK, the only answer this box has.
        box->setEscapeButton(first);
        break;
    case Buttons::OkCancel:
        first = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        second = box->addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
        box->setEscapeButton(second);
        break;
    case Buttons::YesNo:
        first = box->addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
        second = box->addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
        break;
    }
    // MsgBox recognises the clicked button by these object names, so they must stay in step with
    // the comparison there.
    first->setObjectName(QStringLiteral("first"));
    if (second)
        second->setObjectName(QStringLiteral("second"));
    // Asking for button 2 on an OK-only box falls back to the first, as there is no second.
    box->setDefaultButton(style.defaultButton == 2 && second ? second : first);
    if (style.systemModal) {
        box->setWindowModality(Qt::ApplicationModal);
        // Set before the box is shown, because changing window flags hides a widget that is
        // already visible.
        box->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    return box;
}

Ui::Answer Ui::MsgBox(const QString& text, const MsgBoxStyle& style)
{
    if (UiScript::Active()) {
        UiScript::Shown shown;
        shown.kind = UiScript::Kind::MessageBox;
        shown.text = text;
        shown.title = style.title;
        shown.buttons = style.buttons;
        shown.icon = style.icon;
        shown.defaultButton = style.defaultButton;
        shown.systemModal = style.systemModal;
        return UiScript::detail::messageBox(shown);
    }
    auto box = BuildMessageBox(text, style);
    box->exec();
    // clickedButton is null when the box was closed without a button; the two-button cases below
    // then give the negative answer, Cancel or No.
    const bool second = box->clickedButton() && box->clickedButton()->objectName() == QLatin1String("second");
    switch (style.buttons) {
    case Buttons::OkOnly: return Answer::Ok;
    case Buttons::OkCancel: return second || !box->clickedButton() ? Answer::Cancel : Answer::Ok;
    case Buttons::YesNo: return second || !box->clickedButton() ? Answer::No : Answer::Yes;
    }
    return Answer::Ok;
}

std::unique_ptr<QInputDialog> Ui::BuildInputBox(const QString& prompt, const QString& title,
                                                const QString& defaultText)
{
    auto box = std::make_unique<QInputDialog>(ownerWindow());
    box->setInputMode(QInputDialog::TextInput);
    box->setLabelText(DisplayText(prompt));
    box->setWindowTitle(title.isEmpty() ? ProgramTitle : title);
    box->setTextValue(defaultText);
    box->setOkButtonText(QStringLiteral("OK"));
    box->setCancelButtonText(QStringLiteral("キャンセル"));
    return box;
}

QString Ui::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (UiScript::Active()) {
        UiScript::Shown shown;
        shown.kind = UiScript::Kind::InputBox;
        shown.text = prompt;
        shown.title = title;
        shown.defaultText = defaultText;
        return UiScript::detail::inputBox(shown);
    }
    auto box = BuildInputBox(prompt, title, defaultText);
    // Cancelling and accepting an empty line both give an empty string, so a caller cannot tell
    // them apart.
    if (box->exec() != QDialog::Accepted)
        return QString();
    return box->textValue();
}

void Ui::Beep()
{
    if (UiScript::Active()) {
        UiScript::detail::beep();
        return;
    }
    QApplication::beep();
}

QString Ui::ClipboardText()
{
    if (UiScript::Active())
        return UiScript::detail::clipboard();
    return QGuiApplication::clipboard()->text();
}

void Ui::SetClipboardText(const QString& text)
{
    if (UiScript::Active()) {
        // The script hands out a reference to its own clipboard text, so assigning here changes
        // what ClipboardText returns next.
        UiScript::detail::clipboard() = text;
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}

void Ui::ClearClipboard()
{
    if (UiScript::Active()) {
        UiScript::detail::clipboard().clear();
        return;
    }
    QGuiApplication::clipboard()->clear();
}

float Ui::ScreenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The whole screen is measured, not just the area left free by panels. At 96 DPI, 1920 pixels
    // give 28800 twips; without a screen the result is 0.
    return screen ? float(Twips::FromPixelsX(screen->size().width())) : 0.0f;
}

float Ui::ScreenHeight()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? float(Twips::FromPixelsY(screen->size().height())) : 0.0f;
}
