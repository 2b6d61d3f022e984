#pragma once

#include <QWidget>

// The program's window built the usual Qt way, as the yardstick for the benchmarks: the same six
// controls at the same places, colours and fonts, draggable with ordinary mouse handlers.
class BaselineWindow : public QWidget {
public:
    BaselineWindow();
};
