#pragma once
// A multi-line text box whose text is read back exactly as it was set, line
// ends included ("A\r\nB\r\n"), as a Windows text box keeps it; the box shows
// each CR LF (or lone CR or LF) as a line break. It is read-only: the program
// writes it, the user reads and scrolls it.
#include <QPlainTextEdit>

class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget* parent = nullptr);
    QString Text() const { return text_; }
    void SetText(const QString& text);
private:
    QString text_;
};
