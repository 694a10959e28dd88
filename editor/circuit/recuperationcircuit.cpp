#include "circuit/recuperationcircuit.h"

#include "circuit/casecircuit.h"
#include "circuit/editioncircuit.h"
#include "circuit/pplan.h"

#include "core/dossiers.h"
#include "core/fichiers.h"

#include <QAction>

namespace kav {

RecuperationCircuit::RecuperationCircuit(PPlan &plan, const QString &dossier, Horloge &horloge)
    : QObject(&plan)
    , mPlan(plan)
    , mGardien(CopieRecuperation::Genre::Circuit, dossier, horloge, [this] { return releve(); }, this)
{
    // Every change of the drawing is a drop, or a command of the menu.
    const auto change = [this] { mGardien.changement(); };
    for (int k = 1; k <= PlanCircuit::kCarres; ++k)
        connect(plan.carre(k), &CaseCircuit::deposee, this, change);
    connect(plan.poubelle(), &CaseCircuit::deposee, this, change);
    // Undo and redo too, whether from the menu or the keys.
    connect(&plan.edition(), &EditionCircuit::dessinChange, this, change);
    const QList<QAction *> actions = plan.findChildren<QAction *>();
    for (QAction *a : actions)
        connect(a, &QAction::triggered, this, change);
    // Not saved by choice: kept with the refused copies for some days.
    connect(&plan, &PPlan::travailAbandonne, this, [this] { mGardien.metDeCote(); });
    // Closed by its commands or its close box: the copy goes once the
    // drawing is saved, and is set aside otherwise.
    connect(&plan, &QDialog::finished, this, [this] { mGardien.termine(); });
}

bool RecuperationCircuit::jamaisEnregistre(const QString &original)
{
    return original.endsWith(QLatin1Char('/'));
}

GardienRecuperation::Releve RecuperationCircuit::releve() const
{
    const PlanCircuit &p = mPlan.plan();
    GardienRecuperation::Releve r;
    r.nonEnregistre = mPlan.edition().modifie();
    if (p.fichier_courant().isEmpty()) {
        r.original = avec_separateur(dossiers().circuits);
        r.titre = QStringLiteral("nouveau circuit");
    } else {
        r.original = p.fichier_courant();
        r.titre = QStringLiteral("circuit ") + p.nom_fichier().toUpper();
    }
    // Every piece laid, on the loop or not: an unfinished drawing is what a
    // save would refuse, and it is the work to keep.
    r.contenu = assemble_lignes(mPlan.edition().lignesDessin());
    return r;
}

} // namespace kav
