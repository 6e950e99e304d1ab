// The two links with the real launcher, run against a stand-in xdg-open put first on PATH:
// a launcher that ends with an error is reported, the window is not blocked while it
// runs, and the help page is named from a start directory outside Windows-1252.
#include "Ansi.h"
#include "LengthStreams.h"
#include "Seams.h"
#include "Settings.h"
#include "Unit1.h"

#include "DllFixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

using testsupport::DllFixture;

namespace {

const QString kSiteFailure = QStringLiteral("Impossible de lancer l'exploreur.");
const QString kHelpFailure = QStringLiteral("Impossible de lancer InternetExplorer.");

// Records its arguments, waits while a "hold" file exists, then exits with the code
// written in "exit-code".
const char kStandIn[] = R"sh(#!/bin/sh
here=$(dirname "$0")
printf '%s\n' "$@" >> "$here/arguments"
while [ -e "$here/hold" ]; do sleep 0.02; done
exit "$(cat "$here/exit-code")"
)sh";

} // namespace

class LinksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void launcherOutcomeIsShown_data();
    void launcherOutcomeIsShown();
    void windowIsNotBlockedWhileTheLauncherRuns();
    void noLauncherAtAll();

private:
    void setExitCode(int code);
    QStringList recordedArguments() const;
    QString helpPage() const;
    QWidget* control(const char* name) const;

    QStringList m_messages;
    QStringList m_reports;
    QByteArray m_path;
    std::unique_ptr<DllFixture> m_fixture;
    QString m_bin;
    std::unique_ptr<wordlists::LengthStreams> m_streams;
    std::unique_ptr<ui::TForm1> m_form;
};

void LinksTest::initTestCase() {
    ui::seams::messageDialog = [this](const QString&, const QString& text) { m_messages += text; };
    ui::seams::exceptionReport = [this](const QString&, const QString& text) { m_reports += text; };
    m_path = qgetenv("PATH");
}

// The window starts in a folder named "Ωmega", which Windows-1252 cannot spell.
void LinksTest::init() {
    m_messages.clear();
    m_reports.clear();
    m_fixture = std::make_unique<DllFixture>();
    m_fixture->writeEmptyLengthLists();
    QDir root(m_fixture->root());
    QVERIFY(root.mkdir(QStringLiteral("Ωmega")));
    QVERIFY(root.rename(QStringLiteral("Dll"), QStringLiteral("Ωmega/Dll")));
    QVERIFY(QDir::setCurrent(root.filePath(QStringLiteral("Ωmega"))));

    QVERIFY(root.mkdir(QStringLiteral("bin")));
    m_bin = root.filePath(QStringLiteral("bin"));
    QFile standIn(m_bin + QStringLiteral("/xdg-open"));
    QVERIFY(standIn.open(QIODevice::WriteOnly));
    standIn.write(kStandIn);
    standIn.close();
    QVERIFY(standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    setExitCode(0);
    qputenv("PATH", QFile::encodeName(m_bin) + ":/usr/bin:/bin");

    m_streams = std::make_unique<wordlists::LengthStreams>();
    m_form = std::make_unique<ui::TForm1>(*m_streams);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY(m_reports.isEmpty());
}

void LinksTest::cleanup() {
    QFile::remove(m_bin + QStringLiteral("/hold"));
    m_form.reset();
    m_streams.reset();
    qputenv("PATH", m_path);
    m_fixture.reset();
}

void LinksTest::setExitCode(int code) {
    QFile file(m_bin + QStringLiteral("/exit-code"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(code));
}

QStringList LinksTest::recordedArguments() const {
    QFile file(m_bin + QStringLiteral("/arguments"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString LinksTest::helpPage() const {
    return QDir(m_fixture->root()).filePath(QStringLiteral("Ωmega")) +
           QStringLiteral("/Zezavevez.html");
}

QWidget* LinksTest::control(const char* name) const {
    auto* widget = m_form->findChild<QWidget*>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

void LinksTest::launcherOutcomeIsShown_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message"); // empty: none
    // xdg-open exits with 3 when it finds no program for the address, 4 when the program
    // it found failed.
    QTest::newRow("site, opened") << "BI0" << 0 << "";
    QTest::newRow("site, no browser") << "BI0" << 3 << kSiteFailure;
    QTest::newRow("help page, opened") << "SpeedButton1" << 0 << "";
    QTest::newRow("help page, no browser") << "SpeedButton1" << 3 << kHelpFailure;
    QTest::newRow("help page, the browser failed") << "SpeedButton1" << 4 << kHelpFailure;
}

void LinksTest::launcherOutcomeIsShown() {
    QFETCH(QString, button);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    setExitCode(exitCode);
    QTest::mouseClick(control(button.toLatin1().constData()), Qt::LeftButton);
    const QString argument = button == "BI0" ? ui::kAuthorSiteUrl : helpPage();
    QTRY_COMPARE(recordedArguments(), QStringList{argument});
    if (message.isEmpty()) {
        QTest::qWait(200); // time for a late report to show, were there one
        QVERIFY(m_messages.isEmpty());
    } else {
        QTRY_COMPARE(m_messages, QStringList{message});
    }
    QVERIFY(m_reports.isEmpty());
    // StartDir keeps the directory as Windows-1252 spells it, the Ω lost.
    const QByteArray startDir = m_form->state().StartDir;
    QCOMPARE(startDir, platform::toAnsi(QDir::currentPath()));
    QVERIFY(platform::fromAnsi(startDir) != QDir::currentPath());
}

void LinksTest::windowIsNotBlockedWhileTheLauncherRuns() {
    QFile hold(m_bin + QStringLiteral("/hold"));
    QVERIFY(hold.open(QIODevice::WriteOnly));
    hold.close();
    setExitCode(3);
    QTest::mouseClick(control("BI0"), Qt::LeftButton);
    QTRY_COMPARE(recordedArguments(), QStringList{ui::kAuthorSiteUrl});

    // The launcher is still running: the window answers the player meanwhile.
    QTest::keyClicks(control("Edit300"), "ab");
    QTest::mouseClick(control("Verif"), Qt::LeftButton);
    QCOMPARE(m_form->state().Edit100.text(), QStringLiteral("Ce Mot n'existe pas!!!!!!"));
    QVERIFY(m_messages.isEmpty());

    QVERIFY(QFile::remove(hold.fileName()));
    QTRY_COMPARE(m_messages, QStringList{kSiteFailure});
}

void LinksTest::noLauncherAtAll() {
    qputenv("PATH", QFile::encodeName(m_fixture->root()));
    for (const char* button : {"BI0", "SpeedButton1"})
        QTest::mouseClick(control(button), Qt::LeftButton);
    QTRY_COMPARE(m_messages, (QStringList{kSiteFailure, kHelpFailure}));
    QVERIFY(m_reports.isEmpty());
}

QTEST_MAIN(LinksTest)
#include "tst_links.moc"
