// SPDX-License-Identifier: MIT
// The start-up floor: the least a Qt Widgets program does to put a window like
// the main window on the screen, with text in it: one plain QWidget of the
// same client size and title, showing one line in a label. The program's
// start-up is measured against this, in turns.
//
// The label matters: an empty window never loads a font, while anything that
// shows a word does (the font database, a font file, the shaper and the
// rasteriser), so without it the floor would leave out a share of start-up
// that no program with text can avoid.

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
#ifdef PLEXIDOR_FLOOR_FONT
    // In the browser a program brings the font it draws in (bench/web/).
    QFontDatabase::addApplicationFont(QStringLiteral(PLEXIDOR_FLOOR_FONT));
#endif
    QWidget window;
    window.resize(681, 351);
    window.setWindowTitle(QStringLiteral("Plexidor English"));
    auto *label = new QLabel(QStringLiteral("Plexidor English"), &window);
    label->move(8, 8);
    window.show();
    return application.exec();
}
