// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QTranslator>

// Qt's own texts, such as the speed bar's context menu and the answers to the command
// line's options, are German like every text of the game, whatever the desktop's
// language: loads them into translator and installs it, where Qt's German texts are.
void installGermanQtTexts(QTranslator &translator);
