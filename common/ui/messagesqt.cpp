#include "messagesqt.h"

#include "boitemessage.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>

namespace kav {

namespace {

// Runs the box, with a normal pointer while the user reads it even when the
// program shows it is busy.
void montre(BoiteMessage &boite)
{
    const bool occupe = QApplication::overrideCursor() != nullptr;
    if (occupe)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    boite.exec();
    if (occupe)
        QApplication::restoreOverrideCursor();
}

} // namespace

MessagesQt::MessagesQt(QWidget *parent)
    : mParent(parent)
{
}

Messages::Reponse MessagesQt::affiche(const QString &texte, Icone icone, Boutons boutons,
                                      const QString &titre)
{
    BoiteMessage boite(texte, icone, boutons, titre, mParent);
    montre(boite);
    return boite.reponse();
}

int MessagesQt::choix(const QString &texte, Icone icone, const QStringList &boutons,
                      const QString &titre)
{
    BoiteMessage boite(texte, icone, boutons, titre, mParent);
    montre(boite);
    return boite.choix();
}

QString MessagesQt::saisie(const QString &invite, const QString &titre, const QString &defaut)
{
    QInputDialog boite(mParent);
    boite.setWindowTitle(titre);
    boite.setLabelText(invite);
    boite.setTextValue(defaut);
    // The invite may quote a teacher's name: shown as typed.
    for (QLabel *etiquette : boite.findChildren<QLabel *>())
        etiquette->setTextFormat(Qt::PlainText);
    boite.setOkButtonText(QCoreApplication::translate("BoiteMessage", "OK"));
    boite.setCancelButtonText(QCoreApplication::translate("BoiteMessage", "Annuler"));
    return boite.exec() == QDialog::Accepted ? boite.textValue() : QString();
}

void MessagesQt::bip()
{
    QApplication::beep();
}

} // namespace kav
