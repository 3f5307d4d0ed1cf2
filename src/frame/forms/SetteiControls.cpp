/*
 * Loads and paints a pin picture, reports clicks on it, and paints button captions that may span
 * two lines. LoadPicture and the box's paintEvent meet only in picture_: loading fills it and
 * requests a repaint, and painting shows whatever it holds. A null picture_ is the one mark of
 * failure, and it selects the message instead of the image.
 */
#include "frame/forms/SetteiControls.h"

#include "platform/ProgramFolder.h"
#include "platform/files/FileOps.h"
#include "platform/files/PathLookup.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

PinPictureBox::PinPictureBox(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
}

bool PinPictureBox::LoadPicture(const QString& name)
{
    // Emptied first, so a blank name or an absent file leaves a null image, not the previous
    // picture.
    picture_ = QImage();
    const QString path = name.trimmed().isEmpty() ? QString() : ProgramFolder::ownFile(name);
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        QImageReader reader(path);
        // The format is taken from the file's bytes, so a picture with the wrong extension still
        // loads.
        reader.setDecideFormatFromContent(true);
        picture_ = reader.read();
    }
    setToolTip(picture_.isNull() ? MissingText() + QStringLiteral("\n") + name : name);
    update();
    return !picture_.isNull();
}

QString PinPictureBox::MissingText() const
{
    return QStringLiteral("画像がありません");
}

void PinPictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    // The pictures are drawn on the pin panel's background colour.
    p.fillRect(r, QColor(0xE0, 0xE0, 0xE0));
    if (!picture_.isNull()) {
        // Pictures are only ever shrunk: 200x100 in a 100x100 box becomes 100x50, drawn at (0,
        // 25). A smaller one keeps its size.
        const QImage shown = picture_.width() > r.width() || picture_.height() > r.height()
                                 ? picture_.scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 : picture_;
        p.drawImage(QPoint((r.width() - shown.width()) / 2, (r.height() - shown.height()) / 2), shown);
    } else {
        p.setPen(QColor(160, 0, 0));
        p.drawText(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap, MissingText());
    }
    p.setPen(palette().color(QPalette::Dark));
    // The outline reaches one pixel past the rectangle's size; without the -1 its right and bottom
    // edges would be cut off.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void PinPictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // A release also arrives here after the mouse was dragged off the box; the position test lets
    // the user cancel a click that way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption's run of blanks is where its second line starts.
    static const QRegularExpression blanks(QStringLiteral("[ \u3000]{2,}"));
    QString caption = option.text;
    const QRegularExpressionMatch gap = blanks.match(caption);
    // "AB  CD" matches from 2 to 4 and becomes "AB" above "CD". A single blank does not match, and
    // later runs stay as they are.
    if (gap.hasMatch())
        caption = caption.left(gap.capturedStart()).trimmed() + QLatin1Char('\n')
                  + caption.mid(gap.capturedEnd()).trimmed();
    // With the text emptied the style draws only the button itself; otherwise the caption would
    // appear twice.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}
