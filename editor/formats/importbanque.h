#pragma once

#include "formats/importquestions.h"
#include "medias/apportmedia.h"
#include "questionnaire/questionnaireouvert.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kav {

// The pictures and sounds a bank carries, brought into a theme as the
// teacher's own files are: the first picture of the question's text becomes
// the question's picture and the first sound its sound; the first hint's the
// help's; the general feedback's the explanation's. Every other file is named
// as having no place. Nothing is written before ecrit(): a file that exceeds
// the conversion's limits refuses the whole import.
class JointsImport : public PlaceurMedias
{
public:
    explicit JointsImport(const QString &dossierTheme);

    void place(const BrouillonQuestion &brouillon, FicheQuestion &fiche, QStringList &notes) override;

    // Why the import must be refused (a carried file beyond the limits of the
    // conversion); empty when it may go on.
    const QString &refus() const { return mRefus; }

    // Writes the files to store, never replacing one of the theme; their
    // names ("IMAGES/carte.BMP") go to ecrits.
    bool ecrit(QStringList &ecrits, QString *erreur);

private:
    struct Converti
    {
        MediaApporte media;
        bool limite = false; // refused for exceeding a limit of the conversion
    };
    Converti convertit(const FichierJoint &joint, UsageImage usage);
    // The name a converted file is stored under: its own when free or when
    // the theme already holds the very same bytes under it, else a new one.
    QString nomPour(const MediaApporte &media, const QString &nomJoint);

    QString mDossier;
    QString mRefus;
    struct AEcrire
    {
        QString sous;
        QString nom;
        QByteArray octets;
    };
    QList<AEcrire> mAEcrire;
};

// A questionnaire an import fills.
struct DestinationImport
{
    int numero = 0;
    QString chemin;
    QString categorie; // empty for the questions filed under none
    QuestionnaireOuvert questionnaire;
    bool nouveau = false;
    int prises = 0;
};

// Gives the questionnaire for the group of rang (0: the first, the one the
// teacher chose): fills numero, chemin, questionnaire, nouveau. False with
// a reason to refuse the whole import.
using ChoixDestination =
    std::function<bool(int rang, const QString &categorie, DestinationImport &destination, QString *raison)>;

struct ImportBanque
{
    RapportImport rapport;
    QList<DestinationImport> destinations;
};

// Reads the file and places its questions: all of them into the first
// destination, or, parCategorie, each category's into its own questionnaire
// (the questions filed under no category into the first). The carried
// pictures and sounds are written into the theme when at least one question
// is taken and nothing refused the import; the questionnaires are the
// caller's to save (their titles set for those the import creates).
ImportBanque importe_banque(const QString &chemin, const QString &dossierTheme, bool parCategorie,
                           const ChoixDestination &choix);

// The window's import: the first group into the open questionnaire (left
// unsaved, for the teacher to save), each further category into a new
// questionnaire under the theme's next free numbers, written at once and
// named in the report; no questionnaire of the theme is replaced.
RapportImport importe_dans_ouvert(const QString &chemin, const QString &dossierTheme,
                                  QuestionnaireOuvert &ouvert, bool parCategorie);

// The questionnaire's title for a category path ("Géographie / Europe" gives
// "Europe").
QString intitule_categorie(const QString &categorie);

} // namespace kav
