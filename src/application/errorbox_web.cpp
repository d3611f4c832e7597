// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "errorbox.h"

#include <QMessageBox>

namespace ErrorBox {

void show(QMessageBox *box)
{
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace ErrorBox
