// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#pragma once

class QMessageBox;

// How the error box is shown, where the platform decides: a desktop waits in it until
// the player closes it, as a modal box does; a page in the web browser cannot wait in
// an event loop of its own and shows it while the game goes on behind it. One file for
// the desktops and one for the page, chosen by the build.
namespace ErrorBox {

// Shows box, which then belongs to the error box, modal to its parent window.
void show(QMessageBox *box);

// Shows box, which then belongs to the error box, for an error that ends the program
// before its window opens: a desktop waits in it as in any other; a page, whose program
// ends beneath a box that cannot wait, says its text in the page's own line instead.
void showFinal(QMessageBox *box);

} // namespace ErrorBox
