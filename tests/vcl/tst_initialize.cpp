// SPDX-License-Identifier: MIT
// The application's start in a process of its own, before any toolkit
// application exists: what Qt says while its application is created is held
// back, and once it stands every message goes to the handler that was there
// before, as though the start had never held any.

#include "vcl/Forms.h"

#include <QApplication>
#include <QTest>

namespace {

QStringList heard;

void hear(QtMsgType, const QMessageLogContext &, const QString &text)
{
    heard << text;
}

} // namespace

class TestInitialize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void messagesAfterTheStartReachTheHandlerBefore()
    {
        QVERIFY(qobject_cast<QApplication *>(QCoreApplication::instance()));
        QVERIFY2(heard.contains("said after the start"), qPrintable(heard.join(" | ")));
    }
};

// The start must run before QTest's own runner, which puts a handler of its
// own in place while it runs the test functions.
int main(int argc, char **argv)
{
    qInstallMessageHandler(hear);
    TApplication application;
    application.Initialize(argc, argv);
    qWarning("said after the start");
    qInstallMessageHandler(nullptr);
    TestInitialize test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_initialize.moc"
