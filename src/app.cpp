// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventhandler.h"
#include "tapplication.h"

int main()
{
    TApplication Application;
    Application.setTitle(QStringLiteral("Zielfeld"));
    Application.setDesktopId(QStringLiteral(ZIELFELD_APP_ID));
    Application.setIcon(QStringLiteral(":/assets/icon.svg"));
    Application.CreateForm(Form1);
    return Application.Run();
}
