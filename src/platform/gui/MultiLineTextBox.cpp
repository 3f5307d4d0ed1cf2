/*
 * Keeps the given text untouched in text_, while the editor shows the copy that Ui::DisplayText
 * makes of it.
 */
#include "platform/gui/MultiLineTextBox.h"

#include "platform/gui/UserInterface.h"

MultiLineTextBox::MultiLineTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void MultiLineTextBox::SetText(const QString& text)
{
    text_ = text;
    setPlainText(Ui::DisplayText(text));
}
