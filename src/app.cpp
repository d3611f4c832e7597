// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventhandler.h"
#include "tapplication.h"

// The game takes no options; Qt's entry point on Windows calls main with its arguments.
int main(int, char **)
{
    TApplication Application;
    Application.setTitle(QStringLiteral("Zielfeld"));
    Application.setDesktopId(QStringLiteral(ZIELFELD_APP_ID));
    Application.setIcon(QStringLiteral(":/assets/icon.svg"));
    Application.CreateForm(Form1);
    return Application.Run();
}
