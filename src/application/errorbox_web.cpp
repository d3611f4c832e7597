// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "errorbox.h"

#include <QMessageBox>

#include <emscripten.h>

namespace {

// The page says why the game could not start in its own line, if it knows how.
EM_JS(void, tellPageFailed, (const char *reason), {
    if (typeof zielfeldFailed === "function")
        zielfeldFailed(UTF8ToString(reason));
});

} // namespace

namespace ErrorBox {

void show(QMessageBox *box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void showFinal(QMessageBox *box)
{
    tellPageFailed(box->text().toUtf8().constData());
    delete box;
}

} // namespace ErrorBox
