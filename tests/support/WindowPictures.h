#pragma once
// Pictures of windows as the user sees them, in the program's font: a grab
// of the window with its frame, written as PNG into the folder named by
// SKV_GRAB_DIR for a look, and the check that every visible control of a
// widget lies inside it.
#include "platform/gui/ChildWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMdiSubWindow>
#include <QPixmap>
#include <gtest/gtest.h>

inline QImage GrabWindow(ChildWindow& window, const QString& name)
{
    QApplication::processEvents();
    const QImage image = window.SubWindow()->grab().toImage();
    const QByteArray dir = qgetenv("SKV_GRAB_DIR");
    if (!dir.isEmpty())
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath(name));
    return image;
}

// Every visible child of `parent` (and of its children) lies within its parent.
inline void ExpectControlsInside(QWidget& parent)
{
    const QRect area = parent.rect();
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&parent) || child->isWindow())
            continue;
        EXPECT_TRUE(area.contains(child->geometry()))
            << child->objectName().toStdString() << " in " << parent.objectName().toStdString();
        ExpectControlsInside(*child);
    }
}
