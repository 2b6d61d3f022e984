#include <QApplication>

#include "baseline_window.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BaselineWindow window;
    window.show();
    return QApplication::exec();
}
