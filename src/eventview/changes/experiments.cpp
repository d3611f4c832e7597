// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "experiments.h"

#include <QStringList>

// Holds the ready-made experiments and applies one of them to the running program through a
// ProgramChanger. The list is built once, on the first call of all, and later calls return a
// reference to that same list. tryOn walks an experiment's steps in order, turns each into a call
// of set, bind or setBreakpoint, and folds the outcomes into one. Steps name their targets by
// text, so a name written here has to match one the changer knows; otherwise that step is refused
// and the rest still run.
const QList<Experiment> &Experiment::all()
{
    using Step = Experiment::Step;
    // The last experiment unbinds by passing noHandler(), the text that bind accepts for no
    // handler; an empty string would be refused there as an unknown handler.
    static const QList<Experiment> list{
        {QStringLiteral("Was passiert, wenn Start während des Spiels wieder freigegeben wird?"),
         QStringLiteral("Startet das Spiel, dann diesen Versuch, und klickt auf ein Huhn. Zählt der Treffer noch? "
                        "Schaut in den Code von hit: Ein Treffer zählt nur, solange Start gesperrt ist."),
         {{Step::Set, QStringLiteral("Button1.Enabled"), QStringLiteral("true")}}},
        {QStringLiteral("Huhn 7 hält das Spiel an"),
         QStringLiteral("Klickt im laufenden Spiel auf Huhn 7: Das Spiel hält an, kurz bevor Image7Click läuft. "
                        "Mit Einzelschritt seht ihr, was dieser Behandler tut."),
         {{Step::Halt, QStringLiteral("Image7.OnClick"), QString()}}},
        {QStringLiteral("Noch ein Treffer bis zum Sieg"),
         QStringLiteral("HitCount und die Trefferzahl stehen jetzt auf 17. Startet das Spiel und trefft ein einziges "
                        "Huhn: hit zählt bis 18, und bei 18 erscheinen die Zielflaggen."),
         {{Step::Set, QStringLiteral("HitCount"), QStringLiteral("17")},
          {Step::Set, QStringLiteral("Edit1.Text"), QStringLiteral("17")}}},
        {QStringLiteral("Die Zielflaggen blinken schneller"),
         QStringLiteral("Timer19 ist an und tickt alle 50 statt alle 200 Millisekunden: Timer19Timer zeigt und "
                        "versteckt die Zielflaggen viermal so oft."),
         {{Step::Set, QStringLiteral("Timer19.Interval"), QStringLiteral("50")},
          {Step::Set, QStringLiteral("Timer19.Enabled"), QStringLiteral("true")}}},
        {QStringLiteral("Der Takt versteckt Huhn 5"),
         QStringLiteral("Jeder Takt von Timer1 ruft jetzt Image5Click auf statt Timer1Timer. Startet das Spiel: "
                        "Springen die Hühner noch? Was geschieht mit der Trefferzahl bei jedem Takt?"),
         {{Step::Bind, QStringLiteral("Timer1.OnTimer"), QStringLiteral("Image5Click")}}},
        {QStringLiteral("Was passiert, wenn Huhn 3 keinen Behandler mehr hat?"),
         QStringLiteral("Klickt im laufenden Spiel auf Huhn 3: Es bleibt stehen, und auch das Protokoll zeigt "
                        "nichts. Ohne Behandler geschieht bei einem Klick nichts."),
         {{Step::Bind, QStringLiteral("Image3.OnClick"), ProgramChanger::noHandler()}}},
    };
    return list;
}

ProgramChanger::Outcome Experiment::tryOn(ProgramChanger &changer) const
{
    ProgramChanger::Outcome outcome;
    QStringList words;
    for (const Step &step : steps) {
        ProgramChanger::Outcome made;
        if (step.kind == Step::Set) {
            made = changer.set(step.target, step.value);
        } else {
            // Bind and Halt work on a binding's index, so the name is looked up first. An unknown
            // name gives -1, which must not reach bind or setBreakpoint, since they use the index
            // unchecked.
            const int binding = changer.bindingOf(step.target);
            if (binding < 0)
                made = {false, QStringLiteral("%1 gibt es in diesem Programm nicht.").arg(step.target)};
            else if (step.kind == Step::Bind)
                made = changer.bind(binding, step.value);
            else
                made = changer.setBreakpoint(binding, true);
        }
        // One made step is enough: where HitCount is 17 already but Edit1.Text is not, the first
        // step is refused, the second made, and the whole counts as made.
        outcome.made = outcome.made || made.made;
        words.append(made.words);
    }
    outcome.words = words.join(QStringLiteral("; "));
    return outcome;
}
