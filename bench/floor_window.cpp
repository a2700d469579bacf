// SPDX-License-Identifier: MIT
// The start-up floor: the least a Qt Widgets program does to put a window like
// the main window on the screen, one plain QWidget of the same client size and
// title. The program's start-up is measured against this, in turns.
//
// Built a second time with PLEXIDOR_FLOOR_TEXT, it also shows one line of
// text in a label. An empty window never loads a font; anything that shows a
// word does (the font database, a font file, the shaper and the rasteriser),
// so this second floor tells that share of the program's start-up from the
// share its own work adds.

#include <QApplication>
#include <QWidget>

#ifdef PLEXIDOR_FLOOR_TEXT
#include <QLabel>
#endif

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(681, 351);
    window.setWindowTitle(QStringLiteral("Plexidor English"));
#ifdef PLEXIDOR_FLOOR_TEXT
    auto *label = new QLabel(QStringLiteral("Plexidor English"), &window);
    label->move(8, 8);
#endif
    window.show();
    return application.exec();
}
