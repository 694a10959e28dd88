#include "circuit/recuperationcircuit.h"

#include "circuit/editioncircuit.h"

#include "core/dossiers.h"
#include "core/fichiers.h"

namespace kav {

RecuperationCircuit::RecuperationCircuit(EditionCircuit &edition, const QString &dossier, Horloge &horloge,
                                         QObject *parent)
    : QObject(parent)
    , mEdition(edition)
    , mGardien(CopieRecuperation::Genre::Circuit, dossier, horloge, [this] { return releve(); }, this)
{
    // Every change of the drawing, undo and redo included, and every save
    // or new drawing that changes what is left unsaved.
    const auto change = [this] { mGardien.changement(); };
    connect(&edition, &EditionCircuit::dessinChange, this, change);
    connect(&edition, &EditionCircuit::modifieChange, this, change);
}

bool RecuperationCircuit::jamaisEnregistre(const QString &original)
{
    return original.endsWith(QLatin1Char('/'));
}

GardienRecuperation::Releve RecuperationCircuit::releve() const
{
    const PlanCircuit &p = mEdition.plan();
    GardienRecuperation::Releve r;
    r.nonEnregistre = mEdition.modifie();
    if (p.fichier_courant().isEmpty()) {
        r.original = avec_separateur(dossiers().circuits);
        r.titre = tr("nouveau circuit");
    } else {
        r.original = p.fichier_courant();
        r.titre = tr("circuit ") + p.nom_fichier().toUpper();
    }
    // Every piece laid, on the loop or not: an unfinished drawing is what a
    // save would refuse, and it is the work to keep.
    r.contenu = assemble_lignes(mEdition.lignesDessin());
    return r;
}

} // namespace kav
