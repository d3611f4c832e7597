// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "eventhandler.h"
#include "programoptions.h"
#include "tapplication.h"

#include <optional>

// The game takes no options but those that tell of it; Qt's entry point on Windows calls
// main with its arguments.
int main(int argc, char **argv)
{
    if (const std::optional<int> ended = ProgramOptions::answer(argc, argv, ZIELFELD_VERSION))
        return *ended;
    TApplication Application("zielfeld");
    Application.setTitle(QStringLiteral("Zielfeld"));
    Application.setDesktopId(QStringLiteral(ZIELFELD_APP_ID));
    Application.setIcon(QStringLiteral(":/assets/icon.svg"));
    Application.CreateForm(Form1);
    return Application.Run();
}
