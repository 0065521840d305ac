// SPDX-FileCopyrightText: 2026 Zorvik developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline: the least a Qt Widgets program does to show a window that,
// like Zorvik, writes a task into a label on its first activation.
#include <QApplication>
#include <QEvent>
#include <QLabel>

namespace {

class BareWindow : public QWidget
{
public:
    BareWindow()
    {
        setWindowTitle(QStringLiteral("Bare"));
        m_task->move(16, 8);
    }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && m_task->text().isEmpty()) {
            m_task->setText(QStringLiteral("73"));
            m_task->adjustSize();
        }
        return QWidget::event(event);
    }

private:
    QLabel *const m_task = new QLabel(this);
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(401, 180);
#ifdef Q_OS_WASM
    // As the program shows its window: in a browser, show() fills the page.
    window.showNormal();
#else
    window.show();
#endif
    return QApplication::exec();
}
