// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "errorbox.h"

#include <QMessageBox>

namespace ErrorBox {

void show(QMessageBox *box)
{
    box->exec();
    delete box;
}

void showFinal(QMessageBox *box)
{
    show(box);
}

} // namespace ErrorBox
