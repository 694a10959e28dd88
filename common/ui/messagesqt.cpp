#include "messagesqt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

#include <utility>

namespace kav {

MessagesQt::MessagesQt(QWidget *parent)
    : mParent(parent)
{
}

Messages::Reponse MessagesQt::affiche(const QString &texte, Icone icone, Boutons boutons,
                                      const QString &titre)
{
    QMessageBox boite(mParent);
    boite.setWindowTitle(titre);
    // Texts are written with CR LF between lines.
    QString affiche = texte;
    affiche.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    boite.setText(affiche);
    switch (icone) {
    case Icone::Erreur: boite.setIcon(QMessageBox::Critical); break;
    case Icone::Avertissement: boite.setIcon(QMessageBox::Warning); break;
    case Icone::Question: boite.setIcon(QMessageBox::Question); break;
    case Icone::Information: boite.setIcon(QMessageBox::Information); break;
    }
    switch (boutons) {
    case Boutons::Ok:
        boite.setStandardButtons(QMessageBox::Ok);
        break;
    case Boutons::OuiNon:
        boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        boite.setDefaultButton(QMessageBox::Yes);
        break;
    case Boutons::OuiNonAnnuler:
        boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        boite.setDefaultButton(QMessageBox::Yes);
        break;
    }
    // The French captions, whether or not Qt's own translation was found.
    const std::pair<QMessageBox::StandardButton, QString> francais[] = {
        {QMessageBox::Yes, QStringLiteral("Oui")},
        {QMessageBox::No, QStringLiteral("Non")},
        {QMessageBox::Cancel, QStringLiteral("Annuler")},
        {QMessageBox::Ok, QStringLiteral("OK")}};
    for (const auto &[bouton, libelle] : francais) {
        if (QAbstractButton *b = boite.button(bouton))
            b->setText(libelle);
    }
    // Restore a normal pointer while the user reads.
    const bool occupe = QApplication::overrideCursor() != nullptr;
    if (occupe)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int choix = boite.exec();
    if (occupe)
        QApplication::restoreOverrideCursor();
    switch (choix) {
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    case QMessageBox::Cancel: return Reponse::Annuler;
    default: return boutons == Boutons::Ok ? Reponse::Ok : Reponse::Annuler;
    }
}

QString MessagesQt::saisie(const QString &invite, const QString &titre, const QString &defaut)
{
    QInputDialog boite(mParent);
    boite.setWindowTitle(titre);
    boite.setLabelText(invite);
    boite.setTextValue(defaut);
    boite.setOkButtonText(QStringLiteral("OK"));
    boite.setCancelButtonText(QStringLiteral("Annuler"));
    return boite.exec() == QDialog::Accepted ? boite.textValue() : QString();
}

void MessagesQt::bip()
{
    QApplication::beep();
}

} // namespace kav
