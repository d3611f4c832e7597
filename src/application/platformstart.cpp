// SPDX-FileCopyrightText: 2026 The Zielfeld authors
// SPDX-License-Identifier: MIT

#include "platformstart.h"

#include "notice.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdlib>

namespace {

// A log context cannot be copied, so its fields are kept one by one and a new context is built
// from them on release.
struct HeldMessage
{
    QtMsgType type;
    // Qt's contexts point at string literals, which live as long as the process.
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

// Set by holdMessages, which must therefore run before releaseMessages calls through it.
QtMessageHandler previousHandler = nullptr;

const char *programName = "";

QList<HeldMessage> &held()
{
    static QList<HeldMessage> messages;
    return messages;
}

QString oneLine()
{
    // A platform chosen through the environment is named together with the first message held;
    // with none held, the brackets stay empty.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return QStringLiteral("%1: die Qt-Plattform \"%2\" lässt sich nicht starten (%3).")
            .arg(QLatin1String(programName), QString::fromLocal8Bit(platform),
                 held().isEmpty() ? QString() : held().first().text);
    return Notice::noDisplay(programName);
}

void holdingHandler(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    // Qt aborts the process once a handler returns from a fatal message, so this branch must not
    // return.
    if (type == QtFatalMsg) {
        Notice::tell(programName, oneLine());
        // Nothing has been made yet that would need tearing down.
        std::_Exit(1);
    }
    held().append({type, context.file, context.line, context.function, context.category, text});
}

} // namespace

namespace PlatformStart {

void holdMessages(const char *program)
{
    programName = program;
    previousHandler = qInstallMessageHandler(holdingHandler);
}

void releaseMessages()
{
    // The earlier handler goes back first: a message logged during the replay then reaches it
    // directly instead of growing the list being walked.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(held())) {
        const QMessageLogContext context(message.file, message.line, message.function, message.category);
        previousHandler(message.type, context, message.text);
    }
    held().clear();
}

} // namespace PlatformStart
