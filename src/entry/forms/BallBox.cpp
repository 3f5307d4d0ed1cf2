#include "entry/forms/BallBox.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMouseEvent>

BallBox::BallBox(int index, QWidget* parent) : QLineEdit(parent), index_(index)
{
    setObjectName(QStringLiteral("Txt_MARK(%1)").arg(index));
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::StrongFocus);
}

// The box's text is never selected or edited by the mouse: a press only moves
// the focus here, a release is the box's click.
void BallBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit pressed(index_);
    event->accept();
}

void BallBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked(index_);
    event->accept();
}

void BallBox::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

void BallBox::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void BallBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        emit tabbedInto(index_);
}

void BallBox::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }
