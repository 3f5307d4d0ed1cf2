#pragma once
// The program's application object. A failure that escapes an event handler
// (a database that cannot be read, a list without rows) would end the
// program with its unsaved night; here it is caught where the event loop
// delivers the event, said to the user, and the program goes on.
#include <QApplication>

#include <functional>

class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs one delivery; a failure escaping it is said and false is given.
    static bool Deliver(const std::function<bool()>& delivery);
    // What the user is told.
    static QString DatabaseFailureText();
    static QString FailureText();
};
