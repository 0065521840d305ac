// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrillProbe.h"
#include "PinnedRandom.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

// A shown and activated window whose draws the test decides: the first
// BIN/HEX number and the two first U2 numbers are drawn on activation.
class Trainer
{
public:
    Draws draws;
    std::unique_ptr<TForm1> form;

    // Returns false when the window could not be shown and activated.
    [[nodiscard]] bool start(int binHex = 0, int toPattern = 0, int toDecimal = 0)
    {
        draws.binHex(binHex);
        draws.u2(toPattern);
        draws.u2(toDecimal);
        form = std::make_unique<TForm1>(std::make_unique<PinnedRandom>(draws));
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get()) && draws.randomizeCalls == 1 && draws.values.empty();
    }

    template<typename T = QWidget> T *child(const char *name) const
    {
        auto *widget = form->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no control named %s", name);
        return widget;
    }

    QString text(const char *label) const { return child<QLabel>(label)->text(); }
    bool shown(const char *name) const { return !child(name)->isHidden(); }
    QColor colour(const char *label) const { return child(label)->palette().color(QPalette::WindowText); }
    PauseTimer *timer(const char *name) const { return child<PauseTimer>(name); }
    DrillProbe probe() const { return DrillProbe(*form); }

    void showPage(const char *page) const { child<QTabWidget>("PageControl1")->setCurrentWidget(child(page)); }

    void clickTab(const char *page) const
    {
        auto *pages = child<QTabWidget>("PageControl1");
        QTabBar *tabs = pages->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pages->indexOf(child(page))).center());
    }

    // Sets a drill's boxes to the pattern, as a pupil clicking them would.
    void clickPattern(int firstBox, const QString &pattern) const
    {
        for (int i = 0; i < 8; ++i) {
            auto *box = child<QCheckBox>(qPrintable(QStringLiteral("CheckBox%1").arg(firstBox + i)));
            if (box->isChecked() != (pattern.at(i) == QLatin1Char('1')))
                QTest::mouseClick(box, Qt::LeftButton);
        }
    }

    void type(const char *edit, const QString &text) const
    {
        auto *line = child<QLineEdit>(edit);
        line->setFocus();
        line->selectAll();
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else
            QTest::keyClicks(line, text);
    }

    void click(const char *button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
};
