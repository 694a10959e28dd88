/*
 * Holds the drawing and a QUndoStack whose commands change it. Every edit reaches the stack
 * through pousse or ajoute as a CommandeCircuit. The stack's clean state decides the modified
 * flag, which synchronise copies into the plan and announces. remplace is the one loading path and
 * clears the stack first. chargeModifications lays recovered lines over the loaded file as a
 * single command.
 */
#include "circuit/editioncircuit.h"

#include "core/circuit.h"
#include "core/messages.h"

#include <QUndoStack>

namespace kav {

namespace {

// The loop check without its messages: only whether it accepts matters.
class SansMessages : public Messages
{
public:
    // Every message answers Ok and every input comes back empty, so the check never waits on the
    // teacher.
    Reponse affiche(const QString &, Icone, Boutons, const QString &) override { return Reponse::Ok; }
    QString saisie(const QString &, const QString &, const QString &) override { return {}; }
    void bip() override {}
};

// Compares piece numbers, not code strings, so a change that keeps the same piece makes no
// command.
bool memePiece(const QString &a, const QString &b)
{
    return PlanCircuit::piece_du_code(a) == PlanCircuit::piece_du_code(b);
}

// The first two letters of a line that reading turns back into the code.
QString coteDuCode(const QString &code)
{
    // Any piece number not listed here, the empty square's included, gives "gg".
    switch (PlanCircuit::piece_du_code(code)) {
    case 1: return QStringLiteral("oe");
    case 2: return QStringLiteral("ns");
    case 3: return QStringLiteral("os");
    case 4: return QStringLiteral("ne");
    case 5: return QStringLiteral("es");
    case 6: return QStringLiteral("on");
    case 7: return QStringLiteral("de");
    default: return QStringLiteral("gg");
    }
}

} // namespace

EditionCircuit::EditionCircuit(QObject *parent)
    : QObject(parent)
    , mPile(new QUndoStack(this))
{
    // Undoing or redoing onto or off the clean index updates the flag without any edit method
    // running.
    connect(mPile, &QUndoStack::cleanChanged, this, &EditionCircuit::synchronise);
}

PlanCircuit::Depot EditionCircuit::pose(int cible, PlanCircuit::Origine source)
{
    // Tried on a copy, so a refused drop leaves mPlan unchanged. An accepted drop returns Accepte
    // even when pousse finds the same piece and pushes nothing.
    PlanCircuit essai = mPlan;
    if (essai.poser_piece(cible, source) == PlanCircuit::Depot::Refuse)
        return PlanCircuit::Depot::Refuse;
    const QString apres = essai.code(cible);
    pousse(cible, apres,
           source.genre == PlanCircuit::Origine::Genre::Palette ? CommandeCircuit::texte_pose(apres)
                                                                : CommandeCircuit::texte_copie(apres));
    return PlanCircuit::Depot::Accepte;
}

void EditionCircuit::jette(PlanCircuit::Origine source)
{
    // A palette piece dropped on the bin does nothing; a board square is emptied by giving it an
    // empty code.
    if (source.genre != PlanCircuit::Origine::Genre::Plan)
        return;
    const QString avant = mPlan.code(source.numero);
    pousse(source.numero, QString(), CommandeCircuit::texte_suppression(avant));
}

void EditionCircuit::pousse(int carre, const QString &apres, const QString &texte)
{
    const QString avant = mPlan.code(carre);
    // Squares run from 1 to kCarres; an out-of-range number or an unchanged piece pushes nothing.
    if (carre < 1 || carre > PlanCircuit::kCarres || memePiece(avant, apres))
        return;
    ajoute({{carre, avant, apres}}, texte);
}

void EditionCircuit::ajoute(QList<CommandeCircuit::Changement> changements, const QString &texte)
{
    mPile->push(new CommandeCircuit(mPlan, [this](int carre) { annonceCase(carre); }, std::move(changements),
                                    texte));
}

void EditionCircuit::annonceCase(int carre)
{
    Q_EMIT caseChangee(carre);
    Q_EMIT dessinChange();
}

void EditionCircuit::remplace(const QString &fichier, const QStringList &codes)
{
    const QStringList avant = mPlan.codes();
    // Clearing leaves the stack empty and clean. synchronise is then called explicitly so that the
    // flag and the plan agree even when the clean state did not change.
    mPile->clear();
    mPlan.charge(fichier, codes);
    synchronise();
    // Only squares whose code differs are announced, followed by a single announcement for the
    // whole drawing.
    for (int k = 1; k <= PlanCircuit::kCarres; ++k) {
        if (avant.at(k - 1) != mPlan.code(k))
            Q_EMIT caseChangee(k);
    }
    Q_EMIT dessinChange();
}

void EditionCircuit::nouveau()
{
    remplace(QString(), QStringList());
}

void EditionCircuit::charge(const QString &fichier, const QStringList &codes)
{
    remplace(fichier, codes);
}

void EditionCircuit::marqueEnregistre()
{
    mPile->setClean();
    synchronise();
}

bool EditionCircuit::modifie() const
{
    return !mPile->isClean();
}

void EditionCircuit::synchronise()
{
    // modifieChange fires only when the flag differs from the last one announced.
    const bool m = modifie();
    mPlan.setModifie(m);
    if (m != mModifieAnnonce) {
        mModifieAnnonce = m;
        Q_EMIT modifieChange(m);
    }
}

QStringList EditionCircuit::lignesAEnregistrer(bool *accepte) const
{
    SansMessages muet;
    const ResultatCircuit r = construit_circuit(mPlan.codes(), muet, QString());
    if (accepte)
        *accepte = r.accepte;
    return r.accepte ? r.tags : QStringList();
}

QStringList EditionCircuit::lignesDessin() const
{
    QStringList lignes;
    for (int k = 1; k <= PlanCircuit::kCarres; ++k)
        lignes.append(coteDuCode(mPlan.code(k)) + QStringLiteral("0000"));
    return lignes;
}

void EditionCircuit::chargeModifications(const QString &fichier, const QStringList &lignes)
{
    const QStringList surDisque =
        fichier.isEmpty() ? QStringList() : lit_pieces(fichier);
    remplace(fichier, surDisque);
    // This list is read at index k-1 for each square, so it must hold kCarres codes.
    const QStringList retrouves = pieces_depuis_lignes(lignes);
    QList<CommandeCircuit::Changement> changements;
    for (int k = 1; k <= PlanCircuit::kCarres; ++k) {
        const QString avant = mPlan.code(k);
        const QString apres = retrouves.at(k - 1);
        if (!memePiece(avant, apres))
            changements.append({k, avant, apres});
    }
    // Pushed after the stack was cleared and made clean, so the modified flag turns on and a
    // single undo returns the drawing to the file.
    if (!changements.isEmpty())
        ajoute(changements, CommandeCircuit::texte_retrouvees());
}

} // namespace kav
