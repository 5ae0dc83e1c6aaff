// Project1: the program entry. Reads no command line,
// brings up the window LED, runs the event loop until it is closed and
// ends with exit status 0.
#include "Unit1.h"
#include "ui/fonts.h"

#include <QApplication>

int main(int, char** argv) {
    // The program reads no command line: Qt sees the program name only.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication Application(qtArgc, qtArgv);

    // The window's faces come with the program, whatever fonts the machine has.
    ui::registerFonts();

    // The window has a taskbar button of its own: a Qt top-level window
    // without an owner is an application window and gets one, and no
    // hidden application window stands in front of it.
    LED = new TLED;  // creates every component, then runs FormCreate
    LED->setAttribute(Qt::WA_DeleteOnClose);
    LED->show();
    Application.exec();  // ends when the window is closed (last window)
    return 0;
}
