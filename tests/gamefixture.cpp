// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "gamefixture.h"

#include "createform.h"
#include "testmain.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QMetaMethod>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Opens the game window for a test and drives it as a player would, by mouse and key events or by
// a control's own click. A window counts as open once it is active and the screen matches what it
// would draw now; both waits are bounded by eventWait, and openGame ends the program when either
// runs out. clickOn and pointOf turn a place inside a control into window coordinates, and clickAt
// delivers the click there. enterPhase and act reach their states through the game's controls, so
// the handlers behind them run.
std::unique_ptr<TForm1> openGame()
{
    HitCount = 0;
    std::unique_ptr<TForm1> game = createForm<TForm1>();
    game->show();
    game->activateWindow();
    if (!QTest::qWaitForWindowActive(game.get(), eventWait))
        qFatal("the game window did not become active");
    if (!settleScreen(*game))
        qFatal("the game window was not drawn");
    return game;
}

bool settleScreen(TForm1 &game)
{
    // The activation, for one, asks for a repaint that changes nothing on the screen.
    QCoreApplication::sendPostedEvents(&game, QEvent::UpdateRequest);
    return QTest::qWaitFor([&game] { return screenShowsTheWindow(game); }, eventWait);
}

bool screenShowsTheWindow(TForm1 &game)
{
    // On the offscreen platform a window grabbed from the screen is what it last drew.
    const QImage shown = game.screen()->grabWindow(game.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    return shown == game.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void clickAt(TForm1 &game, const QPoint &windowPoint)
{
    QTest::mouseClick(game.windowHandle(), Qt::LeftButton, Qt::NoModifier, windowPoint);
}

void clickOn(TForm1 &game, QWidget *control)
{
    clickAt(game, control->mapTo(&game, control->rect().center()));
}

QPoint pointOf(TForm1 &game, const TImage *target, const QPoint &offset)
{
    // The target's geometry is relative to its parent, so the point is built there first: a target
    // at (456, 480) with the default offset gives (496, 510) in the field, which is then mapped to
    // the window.
    auto *field = qobject_cast<QWidget *>(target->parent());
    return field->mapTo(&game, target->geometry().topLeft() + offset);
}

QList<TImage *> targetsOf(const TForm1 &game)
{
    return {game.Image1,  game.Image2,  game.Image3,  game.Image4,  game.Image5,  game.Image6,
            game.Image7,  game.Image8,  game.Image9,  game.Image10, game.Image11, game.Image12,
            game.Image13, game.Image14, game.Image15, game.Image16, game.Image17, game.Image18};
}

void GameTest::enterPhase(const QString &phase)
{
    if (phase != u"ready" && phase != u"running" && phase != u"stopped")
        qFatal("no phase \"%s\"", qPrintable(phase));
    if (phase == u"ready")
        return;
    clickOn(*game, game->Button1);
    // Stopped is reached by way of running, since Button2 is freed by the start.
    if (phase == u"stopped")
        clickOn(*game, game->Button2);
}

void GameTest::act(const QString &action)
{
    if (action == u"Start") {
        clickOn(*game, game->Button1);
    } else if (action == u"Stop") {
        clickOn(*game, game->Button2);
    } else if (action == u"Huhn 7") {
        // Raised on the target itself, for it jumps while the game runs and a fixed point could
        // miss it.
        game->Image7->click();
    } else if (action == u"Tick") {
        const int event = QMetaMethod::fromSignal(&TTimer::OnTimer).methodIndex();
        // Counted before the wait, so a tick that came earlier cannot satisfy it.
        const quint64 ticks = game->Timer1->callCount(event);
        QTRY_VERIFY_WITH_TIMEOUT(game->Timer1->callCount(event) > ticks, eventWait);
    } else if (action == u"Speed 1") {
        game->ScrollBar1->setFocus();
        QTest::keyClick(game->ScrollBar1, Qt::Key_Home);
    } else {
        qFatal("no action \"%s\"", qPrintable(action));
    }
}
