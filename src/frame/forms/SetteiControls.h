#pragma once
// Small controls of the settings dialog: a picture box for a pin picture that
// says so when its file cannot be loaded, and a push button whose caption
// goes onto a second line where it holds a run of blanks.
#include <QImage>
#include <QPushButton>
#include <QString>
#include <QWidget>

class PinPictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PinPictureBox(QWidget* parent = nullptr);
    // Loads the picture file (a relative name is found in the program
    // folder); false when it cannot be loaded, the box then shows that.
    bool LoadPicture(const QString& name);
    bool HasPicture() const { return !picture_.isNull(); }
    QString MissingText() const;
signals:
    void Click();
protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
private:
    QImage picture_;
};

class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
protected:
    void paintEvent(QPaintEvent* event) override;
};
