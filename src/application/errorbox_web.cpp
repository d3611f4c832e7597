// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "errorbox.h"

#include <QMessageBox>

#include <emscripten.h>

namespace ErrorBox {

void show(QMessageBox *box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void showFinal(QMessageBox *box)
{
    EM_ASM(
        {
            if (typeof zielfeldFailed === "function")
                zielfeldFailed(UTF8ToString($0));
        },
        box->text().toUtf8().constData());
    delete box;
}

} // namespace ErrorBox
