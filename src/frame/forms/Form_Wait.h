#pragma once
// The busy window: only a title bar saying that the program is working. A
// window about to do long work shows it first and hides or unloads it after;
// the work runs on the one thread in between. It opens at 500, 500 twips each
// time it is loaded; a hidden one stays where the user put it.
#include "platform/gui/ChildWindow.h"

class Form_Wait : public ChildForm<Form_Wait> {
public:
    Form_Wait();

    static const QString CaptionText;

    // Shows it and lets it reach the screen before the caller's work starts,
    // which keeps the thread busy until it is done.
    void Show();

protected:
    void Form_Load() override;
};
