// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventhandler.h"
#include "eventview.h"
#include "programoptions.h"
#include "tapplication.h"

// The game takes no options but those that tell of it, the one that opens its events
// view and the one that builds it from another layout; Qt's entry point on Windows calls
// main with its arguments.
int main(int argc, char **argv)
{
    const ProgramOptions::Choice options = ProgramOptions::read(argc, argv, ZIELFELD_VERSION);
    if (options.ended)
        return *options.ended;
    TApplication Application("zielfeld");
    Application.setTitle(QStringLiteral("Zielfeld"));
    Application.setDesktopId(QStringLiteral(ZIELFELD_APP_ID));
    Application.setIcon(QStringLiteral(":/assets/icon.svg"));
    Application.CreateForm(Form1, options.layoutFile);
    EventView::offer(Form1, options.showEvents);
    return Application.Run();
}
