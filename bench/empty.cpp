// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a Qt Widgets window: an empty QWidget with a title and a
// size, shown. Nothing is drawn on activation, so only the runner's watch
// for the map of its window times it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(401, 180);
    window.show();
    return QApplication::exec();
}
