// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventhandler.h"
#include "tapplication.h"

// The game takes no options; Qt's entry point on Windows calls main with its arguments.
// Where its messages send the player differs by platform, as the build says.
int main(int, char **)
{
    TApplication Application({"zielfeld", QStringLiteral(ZIELFELD_MANUAL), QStringLiteral(ZIELFELD_FACES_SOURCE)});
    Application.setTitle(QStringLiteral("Zielfeld"));
    Application.setDesktopId(QStringLiteral(ZIELFELD_APP_ID));
    Application.setIcon(QStringLiteral(":/assets/icon.svg"));
    Application.CreateForm(Form1);
    return Application.Run();
}
