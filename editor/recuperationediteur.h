#pragma once

#include "garde/gardienrecuperation.h"

#include <QObject>

namespace kav {

class Editeur;
class Messages;

// The recovery of the questionnaire editor's unsaved work: a copy kept while
// the open questionnaire has unsaved changes, and at start the copies left
// by editors that ended without a clean quit offered back.
class RecuperationEditeur : public QObject
{
    Q_OBJECT

public:
    RecuperationEditeur(Editeur &editeur, const QString &dossier, Horloge &horloge,
                        QObject *parent = nullptr);

    // Clears the refused copies past their time, then asks for each copy
    // left by an editor that no longer runs whether to take it back. One
    // questionnaire is taken back; the others wait for the next start.
    void proposeAuDemarrage(Messages &messages);
    // The end: the copy goes once its work is saved; work left unsaved is
    // kept with the refused copies.
    void termine() { mGardien.termine(); }

    GardienRecuperation &gardien() { return mGardien; }

    // "SERIE_03 — Les animaux": the file's name and the title.
    static QString titre(const QString &chemin, const QString &intitule);

private:
    GardienRecuperation::Releve releve();

    Editeur &mEditeur;
    Horloge &mHorloge;
    GardienRecuperation mGardien;
    QString mVu;
};

} // namespace kav
