// The program: the application object, the Japanese font, the club's data
// folder and the main window, whose creation is the start-up. No command-line
// argument is read; one environment variable names another data folder.
#include "frame/forms/Form_menu.h"
#include "frame/forms/SkorvikLogo.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/GuardedApplication.h"
#include "platform/gui/ProgramEnd.h"
#include "platform/gui/UserInterface.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    // Only the program's name is passed on: the arguments are not the program's input.
    int appArgc = argc > 0 ? 1 : 0;
    GuardedApplication app(appArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Skorvik32"));
    QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
    QApplication::setWindowIcon(SkorvikLogo::ProgramIcon());

    // Qt's own dialogs (files, colours) in Japanese where the translation is installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    // The club's data lives apart from the program's files (a new build or a
    // removed build folder never touches it); the first start seeds it with
    // the delivered database.
    const QString data = ProgramFolder::chosenDataFolder([](const char* name) { return qEnvironmentVariable(name); });
    QString why;
    if (!ProgramFolder::prepareDataFolder(data, ProgramFolder::filesPath(), &why)) {
        Ui::MsgBox(why);
        return 1;
    }
    ProgramFolder::setPath(data);

    Form_menu& frame = Form_menu::instance();
    int code = ProgramEnd::ExitCode();
    if (!ProgramEnd::HasEnded()) {
        frame.show();
        code = QApplication::exec();
    }
    Form_menu::DestroyInstance();
    return code;
}
