/*
 * Passes the parent on to QGroupBox and adds no state.
 */
#include "tgroupbox.h"

TGroupBox::TGroupBox(QWidget *parent)
    : QGroupBox(parent)
{
}
