// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DrillProbe.h"
#include "PinnedRandom.h"
#include "uPlatform.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <memory>

// The window every window test drives, with the draws the test decides:
// the first BIN/HEX number and the two first U2 numbers are drawn on the
// first activation, two U2 numbers on every page change the trainer makes.
// A test that lets the window draw more than it pinned fails, unless it
// says so (draws.unpinnedAllowed). The window's source reads the queue in
// place, so a trainer is neither copied nor moved.
class Trainer
{
public:
    Draws draws;
    std::unique_ptr<TForm1> form;

    Trainer() = default;
    Trainer(const Trainer &) = delete;
    Trainer &operator=(const Trainer &) = delete;
    ~Trainer()
    {
        if (draws.overdrawn > 0 && !draws.unpinnedAllowed && !QTest::currentTestFailed()) {
            const QByteArray message
                = "the window drew " + QByteArray::number(draws.overdrawn) + " number(s) more than the test pinned";
            QTest::qFail(message.constData(), __FILE__, __LINE__);
        }
    }

    // A shown and activated window whose first tasks are binHex on "BIN HEX",
    // toPattern (to write in bits) and toDecimal (to read back) on "U2".
    // Returns false when the window could not be shown and activated, or
    // its first activation did not draw exactly these tasks.
    [[nodiscard]] bool start(int binHex = 0, int toPattern = 0, int toDecimal = 0)
    {
        draws.binHex(binHex);
        draws.u2(toPattern);
        draws.u2(toDecimal);
        build();
        return activate() && draws.values.empty();
    }

    // The window on the draws queued so far, neither shown nor activated:
    // what a pupil never sees, for the tests of what comes before.
    void build()
    {
        // The program's fonts, as the program gets them before its window.
        static const bool fonts = (InstallLayoutFonts(), true);
        Q_UNUSED(fonts);
        form = std::make_unique<TForm1>(std::make_unique<PinnedRandom>(draws));
    }

    // Shows the built window and brings it to the front. Returns false when
    // it did not become active or was not seeded exactly once.
    [[nodiscard]] bool activate()
    {
        ShowProgramWindow(*form);
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get()) && draws.randomizeCalls == 1;
    }

    template<typename T = QWidget> T *child(const QString &name) const
    {
        auto *widget = form->findChild<T *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }

    QString text(const char *label) const { return child<QLabel>(QLatin1String(label))->text(); }
    bool shown(const char *name) const { return !child(QLatin1String(name))->isHidden(); }
    QColor colour(const char *label) const
    {
        return child(QLatin1String(label))->palette().color(QPalette::WindowText);
    }
    PauseTimer *timer(const char *name) const { return child<PauseTimer>(QLatin1String(name)); }
    DrillProbe probe() const { return DrillProbe(*form); }

    // Each page change draws new "U2" tasks: toPattern and toDecimal.
    void showPage(const QString &page, int toPattern = 0, int toDecimal = 0)
    {
        pinPageChange(child(page), toPattern, toDecimal);
        child<QTabWidget>(QStringLiteral("PageControl1"))->setCurrentWidget(child(page));
    }

    // Shows the page that holds the control.
    void showPageOf(const QString &name, int toPattern = 0, int toDecimal = 0)
    {
        auto *pages = child<QTabWidget>(QStringLiteral("PageControl1"));
        for (int page = 0; page < pages->count(); ++page) {
            if (pages->widget(page)->isAncestorOf(child(name)))
                showPage(pages->widget(page)->objectName(), toPattern, toDecimal);
        }
    }

    void clickTab(const char *page, int toPattern = 0, int toDecimal = 0)
    {
        auto *pages = child<QTabWidget>(QStringLiteral("PageControl1"));
        QTabBar *tabs = pages->tabBar();
        pinPageChange(child(QLatin1String(page)), toPattern, toDecimal);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(pages->indexOf(child(QLatin1String(page)))).center());
    }

    // Sets a drill's boxes to the pattern, as a pupil clicking them would.
    void clickPattern(int firstBox, const QString &pattern) const
    {
        for (int i = 0; i < 8; ++i) {
            auto *box = child<QCheckBox>(QStringLiteral("CheckBox%1").arg(firstBox + i));
            if (box->isChecked() != (pattern.at(i) == QLatin1Char('1')))
                QTest::mouseClick(box, Qt::LeftButton);
        }
    }

    // Types the text over the box's own, key by key; a text beyond printable
    // ASCII is pasted instead: Qt Test types ASCII keys only, and a control
    // character would be a command (Tab moves on).
    void type(const char *edit, const QString &text) const
    {
        auto *line = child<QLineEdit>(QLatin1String(edit));
        line->setFocus();
        line->selectAll();
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Delete);
        else if (std::any_of(
                     text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7E; }))
            line->insert(text);
        else
            QTest::keyClicks(line, text);
    }

    void click(const char *button) const
    {
        QTest::mouseClick(child<QPushButton>(QLatin1String(button)), Qt::LeftButton);
    }

private:
    void pinPageChange(const QWidget *page, int toPattern, int toDecimal)
    {
        if (child<QTabWidget>(QStringLiteral("PageControl1"))->currentWidget() == page)
            return;
        draws.u2(toPattern);
        draws.u2(toDecimal);
    }
};
