// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "windowframe.h"

#include <QEvent>
#include <QObject>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Watches a window's moves and resizes until its frame is known; Qt reads the frame
// anew on each of them, and a window manager moves the client area when it frames it.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget *window, std::function<void()> fit)
        : QObject(window), window(window), fit(std::move(fit))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && (event->type() == QEvent::Move || event->type() == QEvent::Resize
                                  || event->type() == QEvent::Show)
            && !WindowFrame::of(window).isNull()) {
            window->removeEventFilter(this);
            // Not within the window's own move, which the fit may move again.
            QTimer::singleShot(0, window, fit);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window;
    std::function<void()> fit;
};

} // namespace

namespace WindowFrame {

QMargins of(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void whenKnown(QWidget *window, std::function<void()> fit)
{
    if (window->isVisible() && !of(window).isNull())
        fit();
    else
        new FrameWatch(window, std::move(fit));
}

} // namespace WindowFrame
