// The program entry: the window, centred on the screen, and the event loop.
// The window installs the remembered language itself.
#include "Unit1/TForm1.h"
#include "Unit1/history/last_puzzle.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brokkel-helper"));
    QApplication::setDesktopFileName(QStringLiteral("brokkel-helper"));
    unit1::TForm1 form;
    if (const QScreen* screen = form.screen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
    // Asked once the window is on screen, so the question has its owner.
    QTimer::singleShot(0, &form, [&form] { unit1::offerLastPuzzle(form); });
    return app.exec();
}
