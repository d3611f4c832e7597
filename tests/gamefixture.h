// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "eventhandler.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>

#include <memory>

class QWidget;

// The game window as the program opens it, shown, active and drawn on the screen, with
// no hits counted.
std::unique_ptr<TForm1> openGame();

// Whether the screen shows what the window would draw now. The screen shows what the
// window drew when it last was asked to, so a change that asks for no repaint leaves
// the old picture there; grabbing the window instead would draw it afresh.
bool screenShowsTheWindow(TForm1 &game);
// Draws whatever the window has been asked to draw by now, and waits until the screen
// shows the window: no repaint asked for earlier can then cover for a change to come.
bool settleScreen(TForm1 &game);

// A left click as the player makes it: through the window, to whatever lies at the
// given point of the window.
void clickAt(TForm1 &game, const QPoint &windowPoint);
void clickOn(TForm1 &game, QWidget *control);
// A point of a target, given relative to its top-left corner, in window coordinates.
QPoint pointOf(TForm1 &game, const TImage *target, const QPoint &offset = QPoint(40, 30));

// The eighteen targets, Image1 to Image18, in number order.
QList<TImage *> targetsOf(const TForm1 &game);

// The base of the tests that play the game: each test function gets a fresh window.
class GameTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { game = openGame(); }
    void cleanup() { game.reset(); }

protected:
    // Brings the game into the phase "ready", "running" or "stopped" by its buttons; any
    // other name stops the test program, so that a misspelt row cannot pass unplayed.
    void enterPhase(const QString &phase);
    // Does what the player does as a row of a table names it: "Start", "Stop", "Huhn 7",
    // "Speed 1" (the speed bar to 1 ms by its key), or waits for the next "Tick" of the
    // running game; any other name stops the test program, as enterPhase does.
    void act(const QString &action);

    std::unique_ptr<TForm1> game;
};
