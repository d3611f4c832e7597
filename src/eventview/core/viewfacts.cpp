// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "viewfacts.h"

namespace ViewFacts {

// Holds the fixed German texts of the events view as plain lookups without state: a label or
// region goes in, a newly built string comes out. Button labels carry their accelerator inside the
// text, and plainLabel derives the bare form from them, so each wording is written in one place.
QString litLineMark()
{
    return QStringLiteral("▶");
}

QString label(Label which)
{
    // No default case, so that a compiler can warn when a new Label has no text; the empty string
    // after the switch covers values outside the enum. The letters after "&" differ from one label
    // here to the next, which a new label has to keep.
    switch (which) {
    case Label::Title:
        return QStringLiteral("Ereignisse");
    case Label::WindowTitle:
        return QStringLiteral("Ereignisse – Zielfeld");
    case Label::Hold:
        return QStringLiteral("&Anhalten");
    case Label::Resume:
        return QStringLiteral("&Weiter");
    case Label::Step:
        return QStringLiteral("&Einzelschritt");
    case Label::Save:
        return QStringLiteral("Protokoll &speichern …");
    case Label::Unselect:
        return QStringLiteral("Auswahl a&ufheben");
    case Label::ShowOrigin:
        return QStringLiteral("&Fensterskizze zeigen");
    case Label::ShowPlaces:
        return QStringLiteral("&Positionen der Bilder zeigen");
    case Label::ZoomIn:
        return QStringLiteral("&Größer");
    case Label::ZoomOut:
        return QStringLiteral("&Kleiner");
    case Label::Present:
        return QStringLiteral("P&räsentation");
    case Label::ShowButtons:
        return QStringLiteral("Knöpfe &zeigen");
    }
    return QString();
}

QString plainLabel(Label which)
{
    // Removes every "&", wherever it stands: "Auswahl a&ufheben" becomes "Auswahl aufheben". A
    // label meant to show an ampersand would lose it too.
    return label(which).remove(u'&');
}

QString regionName(Region which)
{
    switch (which) {
    case Region::Bindings:
        return QStringLiteral("Bindungen");
    case Region::Code:
        return QStringLiteral("Quelltext");
    case Region::State:
        return QStringLiteral("Zustand");
    case Region::Log:
        return QStringLiteral("Protokoll");
    case Region::Announcements:
        return QStringLiteral("Meldungen");
    case Region::Drawing:
        return QStringLiteral("Fensterskizze");
    }
    return QString();
}

QString regionDescription(Region which)
{
    // Takes the same regions as regionName, so a new Region needs a case in both.
    switch (which) {
    case Region::Bindings:
        return QStringLiteral("Jede Bindung des Spielfensters mit ihren Aufrufen");
    case Region::Code:
        return QStringLiteral("Der Quelltext des Ereignisbehandlers; die Zeilen, die etwas geändert haben, sind markiert");
    case Region::State:
        return QStringLiteral("Wo das Spiel seinen Zustand hält");
    case Region::Log:
        return QStringLiteral("Jedes Ereignis der Reihe nach, das älteste zuerst");
    case Region::Announcements:
        return QStringLiteral("Was ein Bildschirmleser gesagt bekommt");
    case Region::Drawing:
        return QStringLiteral("Fensterskizze des Spielfensters; das Steuerelement des letzten Ereignisses leuchtet auf");
    }
    return QString();
}

QString latestLit(const QString &control)
{
    // With the "–" that OutlineLights::latest() gives before any event, this reads "Zuletzt: –".
    return QStringLiteral("Zuletzt: %1").arg(control);
}

} // namespace ViewFacts
