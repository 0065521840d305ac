// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Renders each page of the window to a PNG, for the README and for looking
// at the layout without a display: zorvik_shots OUTPUT_FOLDER
#include "uLanguage.h"
#include "uMAIN.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: zorvik_shots OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    // In the desktop's language, as the program itself would start.
    InstallTranslations(application, WindowLanguage(QLocale::system().uiLanguages()));

    TForm1 Form1;
    Form1.show();
    Form1.FormActivate();
    // One unanswered check on each drill, so that the expected answers show.
    Form1.Button2Click();
    Form1.bbCheckClick();
    // The window opens on "U2"; every page change draws new U2 tasks, so
    // that page is taken first, with its check still on show.
    auto *pages = Form1.findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    const std::pair<int, const char *> order[] = {{1, "u2"}, {0, "binhex"}, {2, "wyniki"}};
    for (const auto &[page, name] : order) {
        pages->setCurrentIndex(page);
        const QString file = folder.filePath(QStringLiteral("zorvik-%1.png").arg(QLatin1String(name)));
        if (!Form1.grab().save(file)) {
            QTextStream(stderr) << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
