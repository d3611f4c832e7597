// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tbutton.h"
#include "tform.h"
#include "timage.h"
#include "tscrollbar.h"
#include "ttimer.h"

#include <QByteArray>
#include <QHash>
#include <QString>

// A small form for testing the layer, whose stored layout is the resource
// :/layouts/FixtureForm.xml. Its handlers count their calls, and the one named in
// failingHandler throws: a standard exception with failure as its text, or an int.
class FixtureForm : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TScrollBar *ScrollBar1 MEMBER ScrollBar1)
    Q_PROPERTY(TImage *Image1 MEMBER Image1)
    Q_PROPERTY(TButton *Button2 MEMBER Button2)
    Q_PROPERTY(TTimer *Timer1 MEMBER Timer1)

public:
    FixtureForm() = default;

    TButton *Button1 = nullptr;
    TScrollBar *ScrollBar1 = nullptr;
    TImage *Image1 = nullptr;
    TButton *Button2 = nullptr;
    TTimer *Timer1 = nullptr;

    // Which handler throws what, for every fixture form alike, so that it holds for
    // OnCreate too, raised while the form is made.
    static inline QString failingHandler;
    static inline QString failure;
    static inline bool standardFailure = true;

    QHash<QString, int> calls;
    // What the last handler that ran had reached: "angefangen" or "fertig".
    QString reached;

public slots:
    void FormCreate(QObject *) { handle(QStringLiteral("FormCreate")); }
    void Button1Click(QObject *) { handle(QStringLiteral("Button1Click")); }
    void ScrollBar1Change(QObject *) { handle(QStringLiteral("ScrollBar1Change")); }
    void Image1Click(QObject *) { handle(QStringLiteral("Image1Click")); }
    // One tick at a time: a ticking timer would raise a new error under the open box.
    void Timer1Timer(QObject *)
    {
        Timer1->setEnabled(false);
        handle(QStringLiteral("Timer1Timer"));
    }

private:
    void handle(const QString &handler);
};

// The fixture's stored layout, to be changed by a test before it is read.
QByteArray fixtureLayout();
