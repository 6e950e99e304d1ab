// Qt's own French texts in the standard dialogs: the file dialog of "Enregistrer…" and its
// question before replacing a file; the window's own dialogs keep their texts and "OK".
#include "AdvancedSearchWindow.h"
#include "LengthStreams.h"
#include "Seams.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Runs `step` on the modal dialog of type T once it is open, from the event loop that the
// dialog runs; `step` must close it.
template <typename T> void whenOpen(std::function<void(T*)> step) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->deleteLater();
            timer->stop();
            step(dialog);
        }
    });
    timer->start();
}

QStringList buttonTexts(QWidget* dialog) {
    QStringList texts;
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
        if (button->isVisible() && !button->text().isEmpty())
            texts += button->text();
    return texts;
}

} // namespace

class FrenchDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void saveDialogAndItsQuestion();
    void windowDialogsKeepTheirOk();
};

void FrenchDialogsTest::initTestCase() {
    QVERIFY2(ui::installFrenchTranslations(), "qtbase_fr is not installed");
}

void FrenchDialogsTest::saveDialogAndItsQuestion() {
    QTemporaryDir folder;
    const QString existing = folder.filePath(QStringLiteral("mots.txt"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    wordlists::LengthStreams streams;
    ui::AdvancedSearchWindow window(streams);
    QStringList dialogButtons;
    QString question;
    QStringList questionButtons;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        dialogButtons = buttonTexts(dialog);
        // Replacing an existing file asks first.
        whenOpen<QMessageBox>([&](QMessageBox* box) {
            question = box->text();
            questionButtons = buttonTexts(box);
            box->button(QMessageBox::Yes)->click();
        });
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString chosen = window.askSaveFileName(&window, existing);
    QCOMPARE(chosen, existing);
    QCOMPARE(dialogButtons, (QStringList{"&Enregistrer", "Annuler"}));
    QCOMPARE(question, QStringLiteral("Le fichier mots.txt existe déjà\nVoulez-vous l'écraser ?"));
    QCOMPARE(questionButtons, (QStringList{"&Oui", "&Non"}));
}

void FrenchDialogsTest::windowDialogsKeepTheirOk() {
    QStringList seen;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        seen += buttonTexts(box);
        box->accept();
    });
    ui::seams::messageDialog(QStringLiteral("titre"),
                             QStringLiteral("Impossible de lancer l'exploreur."));
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        seen += buttonTexts(box);
        box->accept();
    });
    ui::seams::exceptionReport(QStringLiteral("titre"), QStringLiteral("Erreur."));
    QCOMPARE(seen, (QStringList{"OK", "OK"}));
}

QTEST_MAIN(FrenchDialogsTest)
#include "tst_french_dialogs.moc"
