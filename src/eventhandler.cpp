// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

// Das Spielfenster: was das Programm tut, wenn etwas passiert. Zu jedem Ereignis, etwa
// einem Klick auf einen Knopf oder einem Ticken eines Zeitgebers, gehört hier eine
// Funktion, ein Ereignisbehandler. Welcher Behandler zu welchem Ereignis gehört, steht
// in der gespeicherten Gestaltung des Fensters, eventhandler.xml.
//
// Zeichen von C++, die hier oft vorkommen:
// - Button1 ist ein Zeiger auf einen Knopf: er sagt, wo der Knopf im Speicher liegt.
//   Mit dem Pfeil -> spricht man den Knopf an, auf den er zeigt, zum Beispiel um ihn
//   zu sperren.
// - QObject * ist ein Zeiger auf irgendein Ding von Qt. Jeder Ereignisbehandler bekommt
//   so das Steuerelement, das das Ereignis ausgelöst hat. Die Behandler hier brauchen
//   es nicht, darum hat der Zeiger keinen Namen.
// - QStringLiteral macht aus Zeichen in Anführungszeichen einen Text von Qt.
// - true heißt ja, false heißt nein.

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

// Zwei Hilfsfunktionen, die nur in dieser Datei gebraucht werden.
namespace {

// Setzt ein Huhn an eine zufällige Stelle im Zielfeld. Random(680) ist eine Zufallszahl
// von 0 bis 679. Zuerst wird Left gewürfelt, der Abstand vom linken Rand, dann Top, der
// Abstand von oben.
void scatter(TImage *target)
{
    target->setLeft(Random(680) + 10);
    target->setTop(Random(490) + 10);
}

// Ein Klick auf ein Huhn zählt nur, solange ein Spiel läuft: von „... und Los geht's!!!“
// bis „Wiederholen“, solange also der Startknopf Button1 gesperrt ist. Dann verschwindet
// das Huhn, und die Trefferzahl wächst um eins. Beim 18. Treffer erscheinen die
// Zielflaggen und fangen an zu blinken.
//
// form ist das Spielfenster. Das & heißt: die Funktion bekommt keine Kopie des Fensters,
// sondern genau dieses, und mit einem Punkt erreicht sie seine Knöpfe. target zeigt auf
// das Huhn, das geklickt wurde.
void hit(TForm1 &form, TImage *target)
{
    // Das Ausrufezeichen heißt „nicht“: wenn der Startknopf nicht freigegeben ist.
    if (!form.Button1->isEnabled()) {
        target->setVisible(false);
        // Zwei Pluszeichen zählen um eins weiter.
        ++HitCount;
        // QString::number schreibt die Zahl als Text, wie das Feld ihn zeigt.
        form.Edit1->setText(QString::number(HitCount));
    }
    // Zwei Gleichheitszeichen fragen, ob beide Seiten gleich sind.
    if (HitCount == 18) {
        form.Image19->setVisible(true);
        form.Timer19->setEnabled(true);
    }
}

} // namespace

// Für die Ereignisansicht: die Variablen dieser Datei, die sie zeigt.
QList<TForm::Variable> TForm1::variables() const
{
    // The pointer goes to a global, so it stays valid and shows the current count.
    return {{QStringLiteral("HitCount"), &HitCount}};
}

// Das Fenster ist eben entstanden: Der Zufall wird mit der Uhrzeit angestoßen, damit
// jedes Spiel anders verläuft.
void TForm1::FormCreate(QObject *)
{
    Randomize();
}

// Klick auf „... und Los geht's!!!“: Das Spiel beginnt. Der Startknopf wird gesperrt,
// „OK - fertsch!!!“ freigegeben, und der Zeitgeber Timer1 fängt an zu ticken.
void TForm1::Button1Click(QObject *)
{
    Button1->setEnabled(false);
    Button2->setEnabled(true);
    Timer1->setEnabled(true);
}

// Timer1 tickt: Jedes der 18 Hühner springt an eine neue Stelle.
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

// Klick auf „OK - fertsch!!!“: Die Hühner bleiben stehen, und „Wiederholen“ wird
// freigegeben.
void TForm1::Button2Click(QObject *)
{
    BitBtn1->setEnabled(true);
    Timer1->setEnabled(false);
}

// Der Regler der Hühner-Geschwindigkeit wurde bewegt: Seine Stellung wird die Zeit
// zwischen zwei Sprüngen, in Millisekunden.
void TForm1::ScrollBar1Change(QObject *)
{
    // The position is the interval in milliseconds, so 300 gives a move every 300 ms and a higher
    // position a slower game. At 0 or below the timer stops ticking.
    Timer1->setInterval(ScrollBar1->position());
}

// Klick auf Huhn 3: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image3Click(QObject *)
{
    hit(*this, Image3);
}

// Klick auf Huhn 16: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image16Click(QObject *)
{
    hit(*this, Image16);
}

// Klick auf Huhn 1: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image1Click(QObject *)
{
    hit(*this, Image1);
}

// Klick auf Huhn 9: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image9Click(QObject *)
{
    hit(*this, Image9);
}

// Klick auf Huhn 12: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image12Click(QObject *)
{
    hit(*this, Image12);
}

// Klick auf Huhn 2: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image2Click(QObject *)
{
    hit(*this, Image2);
}

// Klick auf Huhn 10: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image10Click(QObject *)
{
    hit(*this, Image10);
}

// Klick auf Huhn 11: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image11Click(QObject *)
{
    hit(*this, Image11);
}

// Klick auf Huhn 17: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image17Click(QObject *)
{
    hit(*this, Image17);
}

// Klick auf Huhn 8: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image8Click(QObject *)
{
    hit(*this, Image8);
}

// Klick auf Huhn 5: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image5Click(QObject *)
{
    hit(*this, Image5);
}

// Klick auf Huhn 15: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image15Click(QObject *)
{
    hit(*this, Image15);
}

// Klick auf Huhn 4: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image4Click(QObject *)
{
    hit(*this, Image4);
}

// Klick auf Huhn 7: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image7Click(QObject *)
{
    hit(*this, Image7);
}

// Klick auf Huhn 14: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image14Click(QObject *)
{
    hit(*this, Image14);
}

// Klick auf Huhn 13: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image13Click(QObject *)
{
    hit(*this, Image13);
}

// Klick auf Huhn 6: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image6Click(QObject *)
{
    hit(*this, Image6);
}

// Klick auf Huhn 18: hit zählt den Treffer. *this ist dieses Spielfenster.
void TForm1::Image18Click(QObject *)
{
    hit(*this, Image18);
}

// Klick auf „Wiederholen“: Alles wird wie am Anfang. Nur der Startknopf ist frei, die
// Zielflaggen blinken nicht mehr, die Trefferzahl ist 0, und alle Hühner und die
// Zielflaggen sind wieder zu sehen.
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

// Timer19 tickt: Die Zielflaggen blinken. Das Ausrufezeichen macht aus sichtbar
// unsichtbar und aus unsichtbar sichtbar.
void TForm1::Timer19Timer(QObject *)
{
    // One full blink takes two ticks.
    Image19->setVisible(!Image19->isVisible());
}
