#pragma once
// The version window: what the program is and the version of this build.
#include "platform/gui/ChildWindow.h"

class QAction;
class QLabel;
class QPushButton;

class Form_version : public ChildForm<Form_version> {
public:
    Form_version();

    // The version line before the version numbers are appended.
    static const QString DesignedVersionLine;

    QLabel* Label1;
    QLabel* Label2;      // the version line
    QPushButton* Cmd_OK;
    QAction* menu_back;  // 戻る

    void Cmd_OK_Click();

protected:
    void Form_Load() override;
};
