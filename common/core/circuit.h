#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kav {

class Hasard;
class Messages;

// The board: 35 cells, 7 columns by 5 rows, numbered 0 to 34 in reading order.
constexpr int kColonnes = 7;
constexpr int kRangees = 5;
constexpr int kCases = kColonnes * kRangees;

// Piece codes of the circuit editor: "01" to "06" road pieces, "07" the start
// square, "" or "00" an empty cell.
struct ResultatCircuit
{
    bool accepte = false;
    QStringList tags;     // the 35 lines of the file, on acceptance
    QList<int> visites;   // cells visited by the walk, in order
};

// Walks the loop from the start square and builds the 35 lines. The cells are
// reported to `visite` as the walk reaches them (before any refusal message),
// and a refusal is shown through messages with the given title.
ResultatCircuit construit_circuit(const QStringList &pieces, Messages &messages,
                                  const QString &titre,
                                  const std::function<void(int)> &visite = {});

// The piece codes of a circuit file: 35 codes, "00" for grass or missing lines.
// Any line that does not begin with the two sides of a piece, or with "de",
// reads as grass; lines after the 35th are not looked at.
QStringList lit_pieces(const QString &fichier);
QStringList pieces_depuis_lignes(const QStringList &lignes);
QStringList pieces_depuis_octets(const QByteArray &octets);

// The file name ("C" + three digits + ".TXT") of a new circuit in dossier:
// the lowest free number. Empty when all 999 numbers are taken.
QString nom_nouveau_circuit(const QString &dossier);

// The circuit files of a folder ("C" + three digits + ".TXT", any case), sorted.
QStringList fichiers_circuits(const QString &dossier);

// True when the 35 tags form a loop the game can race, as the walk of
// construit_circuit writes it: one start square carrying both cars ("11"), no
// car flag set elsewhere, every square of the loop six characters ending with
// two digits, and following the exit sides from the start comes back to it
// without leaving the board.
bool circuit_valide(const QStringList &tags);
// The same for the bytes of a circuit file: its first 35 lines.
bool circuit_valide_octets(const QByteArray &octets);

// The path of a circuit for a new game, drawn uniformly among the circuit
// files of the folder ("C" + three digits + ".TXT", any case) that
// circuit_valide accepts: a damaged circuit (fewer than 35 lines, broken
// tags, no loop) is never drawn; lines after the 35th are not looked at.
// Empty when there is none.
QString choisit_circuit(const QString &dossier, Hasard &hasard);
// The same, and when there is none the error "Aucun circuit n'est disponible"
// (title "Interruption") is shown; the caller then ends the game.
QString choisit_circuit(const QString &dossier, Hasard &hasard, Messages &messages);

// The board as the game holds it: the 35 tags with the car flags.
class Circuit
{
public:
    struct Pas
    {
        int cellule = 0;
        bool rencontre = false; // both cars now on this square
        bool arrivee = false;   // back on the start square
    };

    // Reads the file; in a one-player game the blue car is not placed. A file
    // of fewer than 35 lines is padded with grass; lines after 35 are ignored.
    // A missing file gives a board of grass and false.
    bool charge(const QString &fichier, int nbJoueurs);
    // The same from the file's bytes. Any bytes give 35 tags; the moves below
    // stay on the board whatever the tags hold (a broken tag is a dead end).
    void charge_octets(const QByteArray &octets, int nbJoueurs);
    bool charge_circuit(const QString &fichier, int nbJoueurs) { return charge(fichier, nbJoueurs); }
    void setTags(const QStringList &tags);

    const QStringList &tags() const { return mTags; }
    QString tag(int cellule) const { return mTags.value(cellule); }
    // First four characters of the tag + ".bmp" ("gg.bmp" for grass).
    QString image(int cellule) const;
    // The first grass cell, where the turn indicator stands; -1 when none.
    int caseIndicateur() const;

    int trouve_voiture(int joueur) const;
    // The next cell along the exit side; the cell itself when the tag is
    // broken or leads off the board.
    int case_suivante(int cellule) const;
    int case_visee(int joueur, int pas) const;
    Pas avance_voiture(int joueur);

private:
    QStringList mTags;
};

} // namespace kav
