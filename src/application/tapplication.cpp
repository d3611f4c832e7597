// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "tapplication.h"

#include "accessiblebridge.h"
#include "accessiblefactory.h"
#include "desktopid.h"
#include "errorbox.h"
#include "mainwindow.h"
#include "eventsource.h"
#include "notice.h"
#include "platformstart.h"
#include "programend.h"
#include "qttexts.h"
#include "systemfonts.h"

#include <QAccessible>
#include <QMessageBox>

#include <cstdio>

namespace {

// Qt reads options such as -style from the arguments it is given; the game takes none,
// so Qt sees only a program name.
int argumentCount = 1;
char *argumentValues[] = {nullptr, nullptr};

// Called before Qt connects to the display, in QApplication's own construction.
int &argumentCountHoldingMessages(const char *program)
{
    // Qt only reads the program's name.
    argumentValues[0] = const_cast<char *>(program);
    PlatformStart::holdMessages(program);
    return argumentCount;
}

// The game starts and plays without the faces its layouts were drawn with, but says
// once which are missing and where they come from.
void reportMissingFaces(const char *program)
{
    const QString missing = SystemFonts::missingFaces();
    if (!missing.isEmpty())
        Notice::tell(program, QStringLiteral("%1: %2").arg(QLatin1String(program), missing));
}

} // namespace

TApplication::TApplication(const char *program)
    : QApplication(argumentCountHoldingMessages(program), argumentValues)
{
    PlatformStart::releaseMessages();
    installGermanQtTexts(qtTexts);
    QAccessible::installFactory(accessibleInterfaceFor);
    EventSource::setErrorReport(&TApplication::ShowException);
    setApplicationName(QLatin1String(program));
    reportMissingFaces(program);
}

TApplication::~TApplication()
{
    // The forms are widgets and must go before the application object.
    forms.clear();
}

void TApplication::setTitle(const QString &title)
{
    applicationTitle = title;
}

void TApplication::setDesktopId(const QString &id)
{
    DesktopId::apply(id);
}

void TApplication::setIcon(const QString &source)
{
    MainWindow::setIcon(source);
}

int TApplication::Run()
{
    if (startUpFailed || forms.empty())
        return 1;
    ProgramEnd::follow(*this);
    MainWindow::show(forms.front().get());
    AccessibleBridge::follow(forms.front().get());
    return exec();
}

void TApplication::ShowException(const QString &message)
{
    ErrorBox::show(errorBox(message));
}

QMessageBox *TApplication::errorBox(const QString &message)
{
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    const auto *application = qobject_cast<TApplication *>(QCoreApplication::instance());
    const QString title = application ? application->title() : QString();
    return new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, activeWindow());
}

void TApplication::failStartUp(const QString &message)
{
    startUpFailed = true;
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    ErrorBox::showFinal(errorBox(message));
}
