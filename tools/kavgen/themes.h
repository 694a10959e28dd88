#pragma once

#include "sons.h"

#include "core/theme.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QString>

namespace kavgen {

struct QuestionnaireModele
{
    QString titre;
    QList<kav::FicheQuestion> fiches;
};

// A sample theme as it is written: its folder name, descriptor,
// questionnaires (numbered from 01 in this order) and the media they name.
struct ThemeModele
{
    QString dossier;
    kav::Descripteur descripteur;
    QList<QuestionnaireModele> questionnaires;
    QMap<QString, QImage> images;
    QMap<QString, Signal> sons;
};

// Questions written in a small text form, one block per question, blocks
// separated by an empty line:
//   ? the question        = the right answer        - a wrong answer (four)
// and then the lines of the questionnaire file itself for the rest: "@" and
// "#" media, "*" help, "&" explanation ("*@", "&#"...).
QList<kav::FicheQuestion> lit_questions(const QString &texte);

ThemeModele theme_calcul(QString *erreur);
ThemeModele theme_monde(QString *erreur);

// Writes a theme under dossierThemes. Files that already exist are kept.
bool ecrit_theme(const QString &dossierThemes, const ThemeModele &theme, QString *erreur);

} // namespace kavgen
