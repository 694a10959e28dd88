#pragma once

#include <QList>
#include <QString>

namespace kav {

// One line of the theme chooser: the description cut or padded to 50
// characters, and the theme folder kept apart from what is shown.
struct ElementTheme
{
    QString texte;
    QString dossier; // ends with '/'
};

// The themes a player may choose: the sub-folders of the themes folder that
// hold a descriptor and can be played, sorted by description as a French
// reader expects (accents beside their letter, case ignored, numbers in
// number order). A theme that cannot be played (no questionnaire 01, a gap in the
// numbers, a count of 0 or more questions announced than written) is not
// offered: a race on it would ask nothing on some squares.
class ListeThemes
{
public:
    static QList<ElementTheme> cherche(const QString &dossierThemes);
    static QString texte_affiche(const QString &description);
};

} // namespace kav
