/*
 * Gathers the files under :/icons into one window icon, then shows the baseline window and runs
 * Qt's event loop.
 */
#include <QApplication>
#include <QDir>
#include <QIcon>

#include "baseline_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QIcon icon;
    for (const QString& file : QDir(":/icons").entryList(QDir::Files))
        icon.addFile(":/icons/" + file);
    QApplication::setWindowIcon(icon);
    BaselineWindow window;
    window.show();
    return QApplication::exec();
}
