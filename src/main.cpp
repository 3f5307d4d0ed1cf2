// The program: the application object, the Japanese font and the main window,
// whose creation is the start-up. No command-line argument or environment
// variable of the program's own is read.
#include "frame/forms/Form_menu.h"
#include "frame/forms/SkorvikLogo.h"
#include "platform/gui/ProgramEnd.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    // Only the program's name is passed on: the arguments are not the program's input.
    int appArgc = argc > 0 ? 1 : 0;
    QApplication app(appArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Skorvik32"));
    QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
    QApplication::setWindowIcon(SkorvikLogo::ProgramIcon());

    // Qt's own dialogs (files, colours) in Japanese where the translation is installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    Form_menu& frame = Form_menu::instance();
    int code = ProgramEnd::ExitCode();
    if (!ProgramEnd::HasEnded()) {
        frame.show();
        code = QApplication::exec();
    }
    Form_menu::DestroyInstance();
    return code;
}
