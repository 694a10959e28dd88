#include "messagesqt.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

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
    bool ok = false;
    const QString texte = QInputDialog::getText(mParent, titre, invite, QLineEdit::Normal,
                                                defaut, &ok);
    return ok ? texte : QString();
}

void MessagesQt::bip()
{
    QApplication::beep();
}

} // namespace kav
