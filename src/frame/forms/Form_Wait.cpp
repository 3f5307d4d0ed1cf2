#include "frame/forms/Form_Wait.h"

#include <QCoreApplication>

const QString Form_Wait::CaptionText = QStringLiteral("処理中です。しばらくお待ちください。");

Form_Wait::Form_Wait()
    : ChildForm({.name = QStringLiteral("Form_Wait"),
                 .caption = CaptionText,
                 .savePosition = PositionSave::Never,
                 .clientWidth = 4710,
                 .clientHeight = 30,
                 // Only a title bar: the work it stands for cannot be cancelled.
                 .closeBox = false})
{
}

void Form_Wait::Form_Load()
{
    Move(500, 500);
}

void Form_Wait::Show()
{
    ChildWindow::Show();
    // Paint and layout events are handled now; what the user does waits for the work to end.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
