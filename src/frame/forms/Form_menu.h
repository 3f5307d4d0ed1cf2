#pragma once
// The main window: the frame in which every other window of the program is a
// child window. Creating it is the program's start (MDIForm_Load); every
// attempt to close it asks the exit confirmation (MDIForm_QueryUnload), whose
// OK saves the frame's settings and ends the program at once.
#include "frame/StartupSettings.h"
#include "platform/gui/MdiFrame.h"
#include "platform/gui/SingleInstance.h"
#include "platform/gui/Twips.h"

class Form_menu : public MdiFrame {
    Q_OBJECT
public:
    // The main window, created on first use; its creation runs the start-up.
    static Form_menu& instance();
    static Form_menu* loadedInstance();
    // Tests: removes the main window and its child windows without any unload
    // procedure and lets go of the running-copy lock.
    static void DestroyInstance();

    // A close attempt (the launcher's 終了): asks the exit confirmation.
    void Unload();

    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    void SetGeometryTwips(const StartupSettings::MainGeometry& g);

    // The main window's caption.
    static const QString Caption;
    // Used when the stored geometry cannot be read.
    static const StartupSettings::MainGeometry DesignedGeometry;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    Form_menu();
    void MDIForm_Load();
    void MDIForm_QueryUnload(int& Cancel);
    void OpenLauncher();

    void FitFrameToScreenShare();

    SingleInstance running_;
    Twips::Memo left_, top_, width_, height_;
    // The frame's width and height in pixels that the 90 % rule asks for,
    // until the frame is known (0: nothing pending).
    int fitFrameWidth_ = 0, fitFrameHeight_ = 0;
    bool frameOnScreen_ = false; // the first placement was checked once the frame was known
    void KeepFrameOnScreen();
};
