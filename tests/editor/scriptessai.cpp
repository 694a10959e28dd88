/*
 * Runs the commands of a test script against a live editor, one batch per tick of a 20 ms timer,
 * so the script keeps moving even while a modal box the editor opened runs its own event loop.
 * depuisEnvironnement reads the file named by KAVRILO_ESSAI_SCRIPT, splits it into lines and gives
 * the new object the editor as parent. On each tick avance runs commands from mIndice onward until
 * one reports that it must wait, and that same command is tried again on the next tick.
 * mFinAttente holds the deadline of a pending "attendre" and goes back to 0 whenever a command
 * completes.
 */
#include "scriptessai.h"

#include "editeur.h"

#include "core/fichiers.h"
#include "ui/boitemessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>

#include <cstdio>

namespace kav {

ScriptEssai::ScriptEssai(Editeur &editeur, const QStringList &commandes, QObject *parent)
    : QObject(parent)
    , mEditeur(editeur)
    , mCommandes(commandes)
{
    // Polled, so that it goes on inside the modal boxes the commands open.
    mPas.setInterval(20);
    // The timer only starts the stepping. The constructor leaves the commands untouched, so the
    // first one runs on the first tick.
    connect(&mPas, &QTimer::timeout, this, &ScriptEssai::avance);
    mPas.start();
}

ScriptEssai *ScriptEssai::depuisEnvironnement(Editeur &editeur)
{
    // An unset or empty variable means no script, and the editor runs exactly as shipped.
    const QString chemin = qEnvironmentVariable("KAVRILO_ESSAI_SCRIPT");
    if (chemin.isEmpty())
        return nullptr;
    QFile f(chemin);
    // A missing or unreadable file also gives no script, with no error reported.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return nullptr;
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Parented to the editor, so the script is destroyed with it and needs no other owner.
    return new ScriptEssai(editeur, lignes, &editeur);
}

void ScriptEssai::avance()
{
    // As many ready commands as possible run in one tick. A false return leaves mIndice where it
    // is, so the same command is retried 20 ms later.
    while (mIndice < mCommandes.size()) {
        // Fields are split on tabs. A line with no tab yields only the command, and
        // champs.value(1) then gives an empty text.
        if (!execute(mCommandes.at(mIndice).split(QLatin1Char('\t'))))
            return;
        ++mIndice;
        // Cleared so that the next "attendre" computes its own deadline rather than reusing this
        // one.
        mFinAttente = 0;
    }
    // The timer stops only once every command has run. A command that never stops waiting keeps it
    // polling.
    mPas.stop();
}

bool ScriptEssai::execute(const QStringList &champs)
{
    const QString commande = champs.value(0).trimmed();
    const QString texte = champs.value(1);
    if (commande == QLatin1String("ouvrir")) {
        // Opens the file's lines directly through ouvrirContenu, without going through the chooser
        // window.
        mEditeur.ouvrirContenu(texte, lit_lignes(texte));
    } else if (commande == QLatin1String("question")) {
        mEditeur.findChild<QPlainTextEdit *>(QStringLiteral("saisie_question"))->setPlainText(texte);
    } else if (commande == QLatin1String("reponse")) {
        mEditeur.findChild<QLineEdit *>(QStringLiteral("Saisie_réponse(%1)").arg(texte.toInt()))
            ->setText(champs.value(2));
    } else if (commande == QLatin1String("intitule")) {
        mEditeur.findChild<QLineEdit *>(QStringLiteral("etiqu_questionnaire"))->setText(texte);
    } else if (commande == QLatin1String("suivant")) {
        mEditeur.findChild<QPushButton *>(QStringLiteral("btn_suivant"))->click();
    } else if (commande == QLatin1String("enregistrer")) {
        // The call is deferred for two reasons. mIndice advances before any box it opens starts a
        // nested event loop. Otherwise the timer would fire inside that loop and run "enregistrer"
        // again.
        QTimer::singleShot(0, &mEditeur, [this] { mEditeur.enregistrerQuestionnaire(); });
    } else if (commande == QLatin1String("quitter")) {
        QTimer::singleShot(0, &mEditeur, [this] { mEditeur.quitter(); });
    } else if (commande == QLatin1String("attendre")) {
        const qint64 maintenant = QDateTime::currentMSecsSinceEpoch();
        // The deadline is set on the first tick only. For example, "attendre 500" first seen at
        // 1000 ms sets 1500, and the command returns false until a tick at or after 1500.
        if (mFinAttente == 0)
            mFinAttente = maintenant + texte.toLongLong();
        return maintenant >= mFinAttente;
    } else if (commande == QLatin1String("repondre")) {
        // Waits until a BoiteMessage is the active modal widget and is visible.
        auto *boite = qobject_cast<BoiteMessage *>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible())
            return false;
        QAbstractButton *choisi = nullptr;
        for (QAbstractButton *b : boite->findChildren<QAbstractButton *>()) {
            // The mnemonic '&' is removed before comparing, so "Oui" matches "&Oui". When several
            // buttons match, the last one found is chosen.
            if (b->text().remove(QLatin1Char('&')) == texte)
                choisi = b;
        }
        if (!choisi)
            return false;
        QTextStream sortie(stdout);
        // Newlines become spaces so that each message takes exactly one output line. It is written
        // before the click closes the box.
        sortie << "message\t" << QString(boite->texte()).replace(QLatin1Char('\n'), QLatin1Char(' ')) << '\n';
        sortie.flush();
        choisi->click();
    }
    return true;
}

} // namespace kav
