// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventview.h"

#include "eventwindow.h"
#include "layouterror.h"
#include "tform.h"
#include "windowframe.h"
#include "windowplace.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

namespace {

// Opens and closes the view of one form. The view reads the form's controls until it is
// gone, and a form deletes its children, the controls first, in the order they were
// made, which puts this switch, made after them, last: so the view goes when the form
// is hidden, as a form is at the start of its deletion, before any of its children.
class ViewSwitch : public QObject
{
public:
    explicit ViewSwitch(TForm *form)
        : QObject(form)
        , form(form)
    {
        auto *key = new QShortcut(QKeySequence(Qt::Key_F12), form);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, &ViewSwitch::toggle);
        form->installEventFilter(this);
    }

    // Where the form was never shown.
    ~ViewSwitch() override { delete window; }

    // A form minimized is hidden too, but by the window system.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == form && event->type() == QEvent::Hide && !event->spontaneous())
            delete window;
        return false;
    }

    void toggle()
    {
        if (window && window->isVisible())
            window->close();
        else
            open();
    }

    // A closed view is deleted later; a new one may open before.
    void open()
    {
        if (window && window->isVisible())
            return;
        try {
            window = new EventWindow(*form);
        } catch (const LayoutError &error) {
            QMessageBox::critical(form, QStringLiteral("Ereignisse – Zielfeld"), QString::fromUtf8(error.what()));
            return;
        }
        auto *key = new QShortcut(QKeySequence(Qt::Key_F12), window);
        connect(key, &QShortcut::activated, this, &ViewSwitch::toggle);
        // The game goes on when the view closes, and ends, when it is closed, with the
        // view still open.
        window->setAttribute(Qt::WA_QuitOnClose, false);
        // The player's keys go on reaching the game.
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        placeBeside(window, form);
        QPointer<EventWindow> shown = window;
        WindowFrame::whenKnown(window, [shown, form = form] {
            if (shown)
                placeBeside(shown, form);
        });
        window->show();
    }

private:
    TForm *form;
    QPointer<EventWindow> window;
};

} // namespace

namespace EventView {

void offer(TForm *form, bool open)
{
    if (!form)
        return;
    auto *view = new ViewSwitch(form);
    // Beside the form once it is shown, when its place on the screen is known.
    if (open)
        QTimer::singleShot(0, view, &ViewSwitch::open);
}

} // namespace EventView
