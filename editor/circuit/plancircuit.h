#pragma once

#include <QString>
#include <QStringList>

namespace kav {

// The drawing being edited in the circuit editor: the piece code of each of
// the 35 squares (numbered 1 to 35 in reading order), the file it came from
// and whether it changed since it was last cleared, read or written.
class PlanCircuit
{
public:
    // Where a dragged piece comes from: a palette piece (1 to 7) or a board
    // square (1 to 35).
    struct Origine
    {
        enum class Genre { Palette, Plan };
        Genre genre = Genre::Palette;
        int numero = 0;

        static Origine palette(int piece) { return {Genre::Palette, piece}; }
        static Origine plan(int carre) { return {Genre::Plan, carre}; }
        bool operator==(const Origine &autre) const
        {
            return genre == autre.genre && numero == autre.numero;
        }
    };

    enum class Depot { Accepte, Refuse };

    static constexpr int kCarres = 35;
    static constexpr int kPieceDepart = 7;

    PlanCircuit();

    // The code of palette piece p: p with two digits.
    static QString code_piece(int piece);
    // The palette piece that a code stands for, 0 for none ("", "00", other).
    static int piece_du_code(const QString &code);

    // Copies a palette piece or a board square onto square `cible`. Refused,
    // changing nothing, when the start square would be copied or doubled.
    Depot poser_piece(int cible, Origine source);
    // Takes the piece off square j.
    void vider_case(int carre);
    // A drop on the bin: empties the board square dragged there; any drop on
    // the bin counts as a change, a palette piece included.
    void depose_sur_poubelle(Origine source);

    // An empty drawing with no file.
    void nouveau();
    // The codes read from `fichier`, unchanged.
    void charge(const QString &fichier, const QStringList &codes);

    QString code(int carre) const;
    // Sets a square's code as it is, without the drop rules or the change
    // flag: for undoing and redoing a change already checked.
    void setCode(int carre, const QString &code);
    QStringList codes() const { return mCodes; }
    bool a_depart() const;

    bool modifie() const { return mModifie; }
    void setModifie(bool modifie) { mModifie = modifie; }

    QString fichier_courant() const { return mFichierCourant; }
    void setFichierCourant(const QString &chemin) { mFichierCourant = chemin; }
    // The name part of fichier_courant, as shown above the board.
    QString nom_fichier() const;

private:
    static bool carre_valide(int carre) { return carre >= 1 && carre <= kCarres; }

    QStringList mCodes;
    QString mFichierCourant;
    bool mModifie = false;
};

} // namespace kav
