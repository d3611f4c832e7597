// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "programoptions.h"

#include "qttexts.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTranslator>

namespace ProgramOptions {

Choice read(int argc, char **argv, const char *version)
{
    // Without options the game starts at once, with no application object before its own.
    if (argc < 2)
        return {};
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(version));
    QTranslator qtTexts;
    installGermanQtTexts(qtTexts);

    QCommandLineParser parser;
    // Qt's options are words after one dash (-platform, -reverse), not letters to take
    // apart: -reverse is no -v.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Achtzehn Hühner springen durch das Zielfeld; wer alle trifft, dem weht die Zielflagge."));
    // Qt's own help option would offer Qt's options too, which the game does not take;
    // the same option, with Qt's text, offers the game's alone.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                  QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption events(QStringLiteral("ereignisse"),
                                    QStringLiteral("Zeigt neben dem Spiel jedes Ereignis, wie es eintritt (auch F12)."));
    parser.addOption(events);
    const QCommandLineOption layout(QStringLiteral("layout"),
                                    QStringLiteral("Baut das Spiel aus dem Layout in DATEI, etwa einem in der Ereignisansicht gespeicherten."),
                                    QStringLiteral("DATEI"));
    parser.addOption(layout);
    // Whatever else the command line holds, Qt's options among it, changes nothing.
    parser.parse(application.arguments());
    if (parser.isSet(help))
        parser.showHelp(0);
    if (parser.isSet(versionOption))
        parser.showVersion();
    return {std::nullopt, parser.isSet(events), parser.value(layout)};
}

} // namespace ProgramOptions
