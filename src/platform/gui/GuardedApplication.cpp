/*
 * Routes each event through Deliver, which turns an escaping std::exception into a message box and
 * a false result.
 */
#include "platform/gui/GuardedApplication.h"

#include "platform/db/DbError.h"
#include "platform/gui/UserInterface.h"

#include <exception>

namespace {
// A failure met while its own message is shown is not said a second time.
bool saying = false;

void say(const QString& text)
{
    if (saying)
        return;
    // Set before the box opens: events delivered while it is up can fail and come back here.
    saying = true;
    Ui::MsgBox(text);
    saying = false;
}
}

QString GuardedApplication::DatabaseFailureText()
{
    return QStringLiteral("データベースを読み書きできませんでした。");
}

QString GuardedApplication::FailureText()
{
    return QStringLiteral("処理を続けられませんでした。操作をやり直してください。");
}

bool GuardedApplication::Deliver(const std::function<bool()>& delivery)
{
    try {
        return delivery();
    } catch (const dao::DbError&) {
        say(DatabaseFailureText());
    } catch (const std::exception&) {
        say(FailureText());
    }
    // Reached only after a caught failure: the event counts as unhandled.
    return false;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    return Deliver([&] { return QApplication::notify(receiver, event); });
}
