#pragma once

#include <QGroupBox>

// A framed container with a caption.
class TGroupBox : public QGroupBox
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ title WRITE setTitle)

public:
    explicit TGroupBox(QWidget *parent);
};
