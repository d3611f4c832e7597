// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

// Measures every caption of the game window against the room its control leaves it, in
// the faces the game chose or in others, to choose faces by:
//   captionwidths                the faces the game sets its texts in
//   captionwidths SANS MONO      the texts of "MS Sans Serif" in SANS, those of
//                                "Courier New" in MONO, at the same size and weight
// One line a caption: control, face as found, width and height needed, room; "TOO WIDE"
// where the text does not fit.

#include "captions.h"
#include "eventhandler.h"
#include "systemfonts.h"
#include "tapplication.h"

#include <QFontInfo>
#include <QStringList>

#include <cstdio>

namespace {

// The widget's font, in the stand-in given for the layout's face it was set in.
QFont measuredFont(const QWidget *widget, const QStringList &standIns)
{
    QFont font = widget->font();
    if (standIns.size() == 2) {
        if (font.family() == SystemFonts::family(QStringLiteral("MS Sans Serif")))
            font.setFamily(standIns.at(0));
        else if (font.family() == SystemFonts::family(QStringLiteral("Courier New")))
            font.setFamily(standIns.at(1));
    }
    return font;
}

void measure(const QWidget *widget, const QStringList &standIns)
{
    const QString text = captionOf(widget);
    if (text.isEmpty())
        return;
    const QFont font = measuredFont(widget, standIns);
    const QSize needed = sizeNeeded(font, text);
    const QRect room = widget->contentsRect();
    std::printf("%-12s %-28s %-18s %3d x %2d in %3d x %2d%s\n", qPrintable(widget->objectName()),
                qPrintable(QStringLiteral("\"%1\"").arg(text)), qPrintable(QFontInfo(font).family()),
                needed.width(), needed.height(), room.width(), room.height(),
                needed.width() > room.width() || needed.height() > room.height() ? "  TOO WIDE" : "");
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList standIns;
    for (int i = 1; i < argc; ++i)
        standIns.append(QString::fromLocal8Bit(argv[i]));
    TApplication Application("captionwidths");
    Application.CreateForm(Form1);
    if (!Form1)
        return 1;
    measure(Form1, standIns);
    for (const QWidget *widget : Form1->findChildren<QWidget *>())
        measure(widget, standIns);
    return 0;
}
