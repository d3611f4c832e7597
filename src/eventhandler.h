// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include "tbitbtn.h"
#include "tbutton.h"
#include "tedit.h"
#include "tform.h"
#include "tgroupbox.h"
#include "timage.h"
#include "tpanel.h"
#include "tscrollbar.h"
#include "tstatictext.h"
#include "tstatusbar.h"
#include "ttimer.h"

#include <QtGlobal>

// The game window. Its controls and their event bindings come from its stored layout;
// each control is a field named as in the layout, each bound event a handler slot.
class TForm1 : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TPanel *Panel1 MEMBER Panel1)
    Q_PROPERTY(TGroupBox *GroupBox1 MEMBER GroupBox1)
    Q_PROPERTY(TGroupBox *GroupBox2 MEMBER GroupBox2)
    Q_PROPERTY(TBitBtn *BitBtn1 MEMBER BitBtn1)
    Q_PROPERTY(TBitBtn *BitBtn2 MEMBER BitBtn2)
    Q_PROPERTY(TImage *Image1 MEMBER Image1)
    Q_PROPERTY(TImage *Image2 MEMBER Image2)
    Q_PROPERTY(TImage *Image3 MEMBER Image3)
    Q_PROPERTY(TImage *Image4 MEMBER Image4)
    Q_PROPERTY(TImage *Image5 MEMBER Image5)
    Q_PROPERTY(TImage *Image6 MEMBER Image6)
    Q_PROPERTY(TStatusBar *StatusBar1 MEMBER StatusBar1)
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TImage *Image7 MEMBER Image7)
    Q_PROPERTY(TImage *Image8 MEMBER Image8)
    Q_PROPERTY(TImage *Image9 MEMBER Image9)
    Q_PROPERTY(TImage *Image10 MEMBER Image10)
    Q_PROPERTY(TImage *Image11 MEMBER Image11)
    Q_PROPERTY(TImage *Image12 MEMBER Image12)
    Q_PROPERTY(TImage *Image13 MEMBER Image13)
    Q_PROPERTY(TImage *Image14 MEMBER Image14)
    Q_PROPERTY(TImage *Image15 MEMBER Image15)
    Q_PROPERTY(TImage *Image16 MEMBER Image16)
    Q_PROPERTY(TImage *Image17 MEMBER Image17)
    Q_PROPERTY(TImage *Image18 MEMBER Image18)
    Q_PROPERTY(TButton *Button2 MEMBER Button2)
    Q_PROPERTY(TTimer *Timer1 MEMBER Timer1)
    Q_PROPERTY(TScrollBar *ScrollBar1 MEMBER ScrollBar1)
    Q_PROPERTY(TStaticText *StaticText1 MEMBER StaticText1)
    Q_PROPERTY(TStaticText *StaticText2 MEMBER StaticText2)
    Q_PROPERTY(TStaticText *StaticText3 MEMBER StaticText3)
    Q_PROPERTY(TEdit *Edit1 MEMBER Edit1)
    Q_PROPERTY(TStaticText *StaticText4 MEMBER StaticText4)
    Q_PROPERTY(TImage *Image19 MEMBER Image19)
    Q_PROPERTY(TTimer *Timer19 MEMBER Timer19)

public:
    // The pointers start null and can be set by name through the properties above. The handlers
    // use them unchecked, so they must be filled in before the first event arrives.
    TPanel *Panel1 = nullptr;
    TGroupBox *GroupBox1 = nullptr;
    TGroupBox *GroupBox2 = nullptr;
    // Resets the game. Button2Click enables it and its own handler disables it again, so each
    // reset has to follow a stop.
    TBitBtn *BitBtn1 = nullptr;
    TBitBtn *BitBtn2 = nullptr;
    // Image1 to Image18 are the targets. A hit hides one and BitBtn1Click shows them all; adding
    // one means changing Timer1Timer, BitBtn1Click and the 18 in hit() together.
    TImage *Image1 = nullptr;
    TImage *Image2 = nullptr;
    TImage *Image3 = nullptr;
    TImage *Image4 = nullptr;
    TImage *Image5 = nullptr;
    TImage *Image6 = nullptr;
    TStatusBar *StatusBar1 = nullptr;
    // Disabled while a game is on; hit() reads that state to decide whether a click counts.
    TButton *Button1 = nullptr;
    TImage *Image7 = nullptr;
    TImage *Image8 = nullptr;
    TImage *Image9 = nullptr;
    TImage *Image10 = nullptr;
    TImage *Image11 = nullptr;
    TImage *Image12 = nullptr;
    TImage *Image13 = nullptr;
    TImage *Image14 = nullptr;
    TImage *Image15 = nullptr;
    TImage *Image16 = nullptr;
    TImage *Image17 = nullptr;
    TImage *Image18 = nullptr;
    // Stops the movement only: the score stays, and Button1 stays disabled until the reset.
    TButton *Button2 = nullptr;
    // Moves the targets. A TTimer starts out enabled at 1000 ms, so the targets move before
    // Button1 is clicked unless Enabled is set to false first.
    TTimer *Timer1 = nullptr;
    // Its position is passed on only when it changes, so Timer1 keeps its own interval until the
    // bar is first moved.
    TScrollBar *ScrollBar1 = nullptr;
    TStaticText *StaticText1 = nullptr;
    TStaticText *StaticText2 = nullptr;
    TStaticText *StaticText3 = nullptr;
    // Shows the score as text. The count is kept in HitCount and never read back from here.
    TEdit *Edit1 = nullptr;
    TStaticText *StaticText4 = nullptr;
    // Shown for a full score; it is no target and has no click handler.
    TImage *Image19 = nullptr;
    // Blinks Image19 from the eighteenth hit until the reset.
    TTimer *Timer19 = nullptr;

public slots:
    // The handlers are slots, so they can be found by name at run time; renaming one breaks a
    // binding stored under the old name.
    void FormCreate(QObject *Sender);
    void Button1Click(QObject *Sender);
    void Timer1Timer(QObject *Sender);
    void Button2Click(QObject *Sender);
    void ScrollBar1Change(QObject *Sender);
    void Image3Click(QObject *Sender);
    void Image16Click(QObject *Sender);
    void Image1Click(QObject *Sender);
    void Image9Click(QObject *Sender);
    void Image12Click(QObject *Sender);
    void Image2Click(QObject *Sender);
    void Image10Click(QObject *Sender);
    void Image11Click(QObject *Sender);
    void Image17Click(QObject *Sender);
    void Image8Click(QObject *Sender);
    void Image5Click(QObject *Sender);
    void Image15Click(QObject *Sender);
    void Image4Click(QObject *Sender);
    void Image7Click(QObject *Sender);
    void Image14Click(QObject *Sender);
    void Image13Click(QObject *Sender);
    void Image6Click(QObject *Sender);
    void Image18Click(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void Timer19Timer(QObject *Sender);

public:
    QList<Variable> variables() const override;
};

// Null until a form is assigned to it; the handlers work on their own object instead.
extern TForm1 *Form1;

// The hits of the game in progress, 0 to 18.
extern quint8 HitCount;
