/*
 * Sets up a line edit that takes focus by Tab and click.
 */
#include "tedit.h"

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}
