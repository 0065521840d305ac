// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What reaches a Windows screen reader of each thing the window says. Qt's
// UI Automation bridge raises every text value change as a UI Automation
// notification, with the text, which Windows screen readers speak; the
// window's announcer sends one with each message. Wine cannot run a UI
// Automation client, so the suite takes the events Qt would hand its bridge.
#include "Trainer.h"

#include <QAccessible>
#include <QSignalSpy>

#include <functional>

#include <windows.h>

namespace {

// Hands Qt's accessibility events to the suite instead of the platform, for
// as long as it lives, and keeps what each value change would have said.
class Listening
{
public:
    explicit Listening(const Announcer *announcer)
        : m_previous(QAccessible::installUpdateHandler(hear))
    {
        s_announcer = announcer;
        s_heard.clear();
    }
    ~Listening()
    {
        QAccessible::installUpdateHandler(m_previous);
        s_announcer = nullptr;
    }
    Listening(const Listening &) = delete;
    Listening &operator=(const Listening &) = delete;

    // In order: the message of each text value change of the announcer;
    // for any other value change what it is, so that one a screen reader
    // would speak although the window did not mean to say it shows up.
    const QStringList &heard() const { return s_heard; }

private:
    static void hear(QAccessibleEvent *event)
    {
        if (event->type() != QAccessible::ValueChanged)
            return;
        QAccessibleInterface *node = event->accessibleInterface();
        const QVariant value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
        if (node && node->object() == s_announcer && node->role() == QAccessible::Notification
            && value.metaType() == QMetaType::fromType<QString>())
            s_heard << value.toString();
        else
            s_heard << QStringLiteral("(%1, role %2, a %3 value: %4)")
                           .arg(node && node->object() ? QLatin1String(node->object()->metaObject()->className())
                                                       : QLatin1String("no object"))
                           .arg(node ? node->role() : -1)
                           .arg(QLatin1String(value.typeName()))
                           .arg(value.toString());
    }

    static inline const QObject *s_announcer = nullptr;
    static inline QStringList s_heard;
    QAccessible::UpdateHandler m_previous;
};

// What a UI Automation client does first: it asks the window for its root
// element. Qt's accessibility on Windows sends nothing anywhere until a
// window is asked. The object id is UiaRootObjectId, whose MinGW header
// does not compile as C++ (a parameter there is named "new").
constexpr LPARAM UiaRoot = -25;

void AskForRoot(const Trainer &trainer)
{
    SendMessageW(reinterpret_cast<HWND>(trainer.form->winId()), WM_GETOBJECT, 0, UiaRoot);
}

Announcer *AnnouncerOf(const Trainer &trainer)
{
    auto *announcer = trainer.form->findChild<Announcer *>();
    if (!announcer)
        qFatal("the window has no announcer");
    return announcer;
}

// What the pupil does in the started window, which opens on "U2" with the
// tasks 42 on "BIN HEX", -5 (11111011) and 00000111 (7) on "U2"; a page
// change draws the "U2" tasks 1 and 2.
using Steps = std::function<void(Trainer &)>;

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestUia : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyMessageIsANotification_data();
    void everyMessageIsANotification();
};

void TestUia::initTestCase()
{
    // Qt turns its accessibility on for good with the first request, so
    // only the first window finds it off: until then no event goes
    // anywhere, not even to the suite's own handler.
    Trainer trainer;
    trainer.build();
    QVERIFY(!QAccessible::isActive());
    AskForRoot(trainer);
    QVERIFY(QAccessible::isActive());
}

void TestUia::everyMessageIsANotification_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("message");

    const Steps nothing = [](Trainer &) {};
    const Steps toBinHex = [](Trainer &trainer) { trainer.clickTab("TabSheet1", 1, 2); };
    const Steps rightU2Check = [](Trainer &trainer) {
        trainer.clickPattern(9, QStringLiteral("11111011"));
        trainer.type("edU2V", QStringLiteral("7"));
        trainer.click("bbCheck");
    };
    const Steps wrongBinHexCheck = [toBinHex](Trainer &trainer) {
        toBinHex(trainer);
        trainer.click("Button2");
    };
    const Steps next = [](Trainer &trainer) {
        trainer.draws.u2(5);
        trainer.draws.u2(6);
        trainer.click("Button4");
    };
    // A wrong check pauses for 25 s; the pause is not waited for.
    const Steps pauseEnds = [wrongBinHexCheck](Trainer &trainer) {
        wrongBinHexCheck(trainer);
        QVERIFY(trainer.timer("Timer1")->enabled());
        trainer.draws.binHex(200);
        Q_EMIT trainer.timer("Timer1")->timeout();
    };
    const Steps sayAgain = [rightU2Check](Trainer &trainer) {
        rightU2Check(trainer);
        QTest::keyClick(trainer.child(QStringLiteral("edU2V")), Qt::Key_F2);
    };
    const Steps toResults = [](Trainer &trainer) { trainer.clickTab("TabSheet3", 1, 2); };

    // The last message of each is one that nothing before it says.
    const QString u2Task = QStringLiteral("Zapisz w kodzie U2 liczbę -5. Odczytaj zapis 0 0 0 0 0 1 1 1.");
    const QString right = QStringLiteral("Dobrze, 2 z 2, do oceny 9.");
    QTest::newRow("task at the start") << nothing << u2Task;
    QTest::newRow("task of another page") << toBinHex << "Zapisz dwójkowo i szesnastkowo liczbę 42.";
    QTest::newRow("right check") << rightU2Check << right;
    QTest::newRow("wrong check") << wrongBinHexCheck
                                 << "Bity źle, poprawne 0 0 1 0 1 0 1 0. HEX źle, poprawnie 2 A. Wynik 0 z 2, do "
                                    "oceny 9.";
    QTest::newRow("next task") << next << "Zapisz w kodzie U2 liczbę 5. Odczytaj zapis 0 0 0 0 0 1 1 0.";
    QTest::newRow("new task after the pause") << pauseEnds << "Zapisz dwójkowo i szesnastkowo liczbę 200.";
    QTest::newRow("F2 after a check") << sayAgain << u2Task + QLatin1Char(' ') + right;
    QTest::newRow("results page") << toResults << "Wyniki. BIN HEX: do oceny 10. U2: do oceny 10.";
}

void TestUia::everyMessageIsANotification()
{
    QFETCH(Steps, steps);
    QFETCH(QString, message);

    // The window says its first task as it is first activated: a screen
    // reader that is already running has asked for the window's root by then.
    Trainer trainer;
    trainer.draws.binHex(42);
    trainer.draws.u2(-5);
    trainer.draws.u2(7);
    trainer.build();
    AskForRoot(trainer);
    QVERIFY(QAccessible::isActive());
    const Listening listening(AnnouncerOf(trainer));
    QSignalSpy said(AnnouncerOf(trainer), &Announcer::announced);
    QVERIFY(trainer.activate());

    steps(trainer);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(trainer.draws.values.empty());
    QStringList messages;
    for (const QList<QVariant> &arguments : std::as_const(said))
        messages << arguments.at(0).toString();
    QVERIFY(!messages.isEmpty());
    QCOMPARE(messages.last(), message);
    QCOMPARE(listening.heard(), messages);
}

QTEST_MAIN(TestUia)
#include "tst_uia.moc"
