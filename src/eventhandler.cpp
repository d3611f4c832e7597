// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventhandler.h"

#include "random.h"

#include <QString>

// Runs a game of clicking moving pictures. Button1 starts it, and each tick of Timer1 then moves
// Image1 to Image18; a click handler passes its picture to hit(), which hides it and raises
// HitCount. The eighteenth hit shows Image19 and starts Timer19, which makes it blink. Button2
// stops the movement and enables BitBtn1, which resets the count and the pictures for the next
// game.
TForm1 *Form1 = nullptr;
quint8 HitCount = 0;

namespace {

// A new random place in the target field; the Left is drawn before the Top.
void scatter(TImage *target)
{
    target->setLeft(Random(680) + 10);
    target->setTop(Random(490) + 10);
}

// A click on a target counts only while a game is on, that is, from Start until Retry.
void hit(TForm1 &form, TImage *target)
{
    // Button1 doubles as the flag for a running game, so hits still count after Button2 has
    // stopped the movement.
    if (!form.Button1->isEnabled()) {
        target->setVisible(false);
        ++HitCount;
        form.Edit1->setText(QString::number(HitCount));
    }
    // Reaching 18 leaves Timer1 running and BitBtn1 as it was; Button2 is still needed before a
    // reset.
    if (HitCount == 18) {
        form.Image19->setVisible(true);
        form.Timer19->setEnabled(true);
    }
}

} // namespace

QList<TForm::Variable> TForm1::variables() const
{
    // The pointer goes to a global, so it stays valid and shows the current count.
    return {{QStringLiteral("HitCount"), &HitCount}};
}

void TForm1::FormCreate(QObject *)
{
    Randomize();
}

void TForm1::Button1Click(QObject *)
{
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    Timer1->setEnabled(true);
}

void TForm1::Timer1Timer(QObject *)
{
    // Targets already hit are moved too, so each tick draws 36 random numbers however many are
    // left.
    scatter(Image1);
    scatter(Image2);
    scatter(Image3);
    scatter(Image4);
    scatter(Image5);
    scatter(Image6);
    scatter(Image7);
    scatter(Image8);
    scatter(Image9);
    scatter(Image10);
    scatter(Image11);
    scatter(Image12);
    scatter(Image13);
    scatter(Image14);
    scatter(Image15);
    scatter(Image16);
    scatter(Image17);
    scatter(Image18);
}

void TForm1::Button2Click(QObject *)
{
    BitBtn1->setEnabled(true);
    Timer1->setEnabled(false);
}

void TForm1::ScrollBar1Change(QObject *)
{
    // The position is the interval in milliseconds, so 300 gives a move every 300 ms and a higher
    // position a slower game. At 0 or below the timer stops ticking.
    Timer1->setInterval(ScrollBar1->position());
}

// The click handlers ignore the sender and name their picture themselves, so each must be bound to
// the image in its name.
void TForm1::Image3Click(QObject *)
{
    hit(*this, Image3);
}

void TForm1::Image16Click(QObject *)
{
    hit(*this, Image16);
}

void TForm1::Image1Click(QObject *)
{
    hit(*this, Image1);
}

void TForm1::Image9Click(QObject *)
{
    hit(*this, Image9);
}

void TForm1::Image12Click(QObject *)
{
    hit(*this, Image12);
}

void TForm1::Image2Click(QObject *)
{
    hit(*this, Image2);
}

void TForm1::Image10Click(QObject *)
{
    hit(*this, Image10);
}

void TForm1::Image11Click(QObject *)
{
    hit(*this, Image11);
}

void TForm1::Image17Click(QObject *)
{
    hit(*this, Image17);
}

void TForm1::Image8Click(QObject *)
{
    hit(*this, Image8);
}

void TForm1::Image5Click(QObject *)
{
    hit(*this, Image5);
}

void TForm1::Image15Click(QObject *)
{
    hit(*this, Image15);
}

void TForm1::Image4Click(QObject *)
{
    hit(*this, Image4);
}

void TForm1::Image7Click(QObject *)
{
    hit(*this, Image7);
}

void TForm1::Image14Click(QObject *)
{
    hit(*this, Image14);
}

void TForm1::Image13Click(QObject *)
{
    hit(*this, Image13);
}

void TForm1::Image6Click(QObject *)
{
    hit(*this, Image6);
}

void TForm1::Image18Click(QObject *)
{
    hit(*this, Image18);
}

void TForm1::BitBtn1Click(QObject *)
{
    Button1->setEnabled(true);
    Button2->setEnabled(false);
    Timer19->setEnabled(false);
    // hit() rewrites the text only on a hit, so the old score would stay on show without this.
    Edit1->setText(QStringLiteral("0"));
    HitCount = 0;
    BitBtn1->setEnabled(false);
    Image1->setVisible(true);
    Image2->setVisible(true);
    Image3->setVisible(true);
    Image4->setVisible(true);
    Image5->setVisible(true);
    Image6->setVisible(true);
    Image7->setVisible(true);
    Image8->setVisible(true);
    Image9->setVisible(true);
    Image10->setVisible(true);
    Image11->setVisible(true);
    Image12->setVisible(true);
    Image13->setVisible(true);
    Image14->setVisible(true);
    Image15->setVisible(true);
    Image16->setVisible(true);
    Image17->setVisible(true);
    Image18->setVisible(true);
    Image19->setVisible(true);
}

void TForm1::Timer19Timer(QObject *)
{
    // One full blink takes two ticks.
    Image19->setVisible(!Image19->isVisible());
}
