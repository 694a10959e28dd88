#pragma once

#include "core/horscodage.h"
#include "core/theme.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kav {

// What the editor is about to write, field by field, checked against the
// code page of the data tree's files before anything is written.

// One field that holds characters Windows-1252 cannot hold.
struct ChampHorsCodage
{
    int place = 0;             // question slot (from 1); 0 for a title or a descriptor line
    QString champ;             // "Question 3, réponse juste", "Titre du questionnaire"
    bool nomDeFichier = false; // a media name: never replaced, the file must be renamed
    QList<CaractereHorsCodage> caracteres;
};

// The fields of one question that hold such characters, in the order of the
// question panel.
QList<ChampHorsCodage> champs_hors_codage(const FicheQuestion &fiche, int place);
// The title, then every block, slot 1 first.
QList<ChampHorsCodage> champs_hors_codage(const QString &intitule,
                                          const QList<FicheQuestion> &blocs);
// A theme's descriptor: its description and its author line.
QList<ChampHorsCodage> champs_hors_codage(const Descripteur &descripteur);
// One field of the caller's (a new questionnaire's title).
QList<ChampHorsCodage> champs_hors_codage(const QString &champ, const QString &texte);

// One line per character: the field, the character named, then "→" and
// its replacement, or what the teacher has to do.
QStringList lignes_hors_codage(const QList<ChampHorsCodage> &champs);
// Whether "Remplacer" has something to replace.
bool remplacement_propose(const QList<ChampHorsCodage> &champs);

// The plain replacements put into the text fields of a question; the media
// names are left alone, as they name files.
void remplace_dans_fiche(FicheQuestion &fiche);

} // namespace kav
