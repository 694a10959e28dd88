/*
 * Keeps the board's 35 square codes in a list indexed from 0, while callers number squares from 1.
 * It applies the drop rules: palette pieces become their two-digit code, board squares are copied
 * as their code, and the start code "07" may appear only once. Each accepted drop, emptying or bin
 * drop sets the change flag; nouveau and charge clear it, and setCode leaves it alone.
 */
#include "circuit/plancircuit.h"

#include <QFileInfo>

namespace kav {

namespace {
// The start piece's code, as code_piece(7) writes it; a_depart and the copy rule compare against
// it exactly.
const QString kDepart = QStringLiteral("07");
}

PlanCircuit::PlanCircuit()
{
    nouveau();
}

QString PlanCircuit::code_piece(int piece)
{
    // Pads to two digits: 3 gives "03", 7 gives "07".
    return QString::number(piece).rightJustified(2, QLatin1Char('0'));
}

int PlanCircuit::piece_du_code(const QString &code)
{
    if (code.size() != 2)
        return 0;
    bool ok = false;
    const int piece = code.toInt(&ok);
    // "7" is refused for its length, and "00" or "08" for their value; each gives 0.
    return ok && piece >= 1 && piece <= kPieceDepart ? piece : 0;
}

PlanCircuit::Depot PlanCircuit::poser_piece(int cible, Origine source)
{
    if (!carre_valide(cible))
        return Depot::Refuse;
    QString nouveau;
    if (source.genre == Origine::Genre::Plan) {
        if (!carre_valide(source.numero))
            return Depot::Refuse;
        // The start square is never copied, not even onto itself.
        nouveau = code(source.numero);
        if (nouveau == kDepart)
            return Depot::Refuse;
    } else {
        if (source.numero < 1 || source.numero > kPieceDepart)
            return Depot::Refuse;
        // One start square per circuit, the target's own included.
        if (source.numero == kPieceDepart && a_depart())
            return Depot::Refuse;
        nouveau = code_piece(source.numero);
    }
    mCodes[cible - 1] = nouveau;
    mModifie = true;
    return Depot::Accepte;
}

void PlanCircuit::vider_case(int carre)
{
    if (!carre_valide(carre))
        return;
    mCodes[carre - 1] = QString();
    mModifie = true;
}

void PlanCircuit::depose_sur_poubelle(Origine source)
{
    if (source.genre == Origine::Genre::Plan)
        vider_case(source.numero);
    mModifie = true;
}

void PlanCircuit::nouveau()
{
    mCodes = QStringList();
    for (int i = 0; i < kCarres; ++i)
        mCodes.append(QString());
    mFichierCourant.clear();
    mModifie = false;
}

void PlanCircuit::charge(const QString &fichier, const QStringList &codes)
{
    nouveau();
    // A missing line leaves its square empty; lines past the 35th are ignored.
    for (int i = 0; i < kCarres; ++i)
        mCodes[i] = codes.value(i);
    mFichierCourant = fichier;
    mModifie = false;
}

QString PlanCircuit::code(int carre) const
{
    return carre_valide(carre) ? mCodes.at(carre - 1) : QString();
}

void PlanCircuit::setCode(int carre, const QString &code)
{
    if (carre_valide(carre))
        mCodes[carre - 1] = code;
}

bool PlanCircuit::a_depart() const
{
    return mCodes.contains(kDepart);
}

QString PlanCircuit::nom_fichier() const
{
    return mFichierCourant.isEmpty() ? QString() : QFileInfo(mFichierCourant).fileName();
}

} // namespace kav
