#pragma once
// The points list "ポイントのデータ": the placing and points of every player
// of the last calculation, in the order of the night's placing.
#include "platform/gui/ChildWindow.h"

#include <QStringList>

class QAction;
class QGroupBox;
class QListWidget;
class QPushButton;

class Form_QZB : public ChildForm<Form_QZB> {
public:
    Form_QZB();

    QGroupBox* Frame1 = nullptr;
    QListWidget* List_qzb = nullptr;
    QPushButton* Cmd_OK = nullptr;
    QAction* menu_off = nullptr;

    // Replaces the list with these items.
    void Fill(const QStringList& items);

    void Cmd_OK_Click();
};
