/*
 * Builds, checks and plays the race circuits of the 7-by-5 board. construit_circuit walks the
 * editor's pieces from the start square and writes one tag per cell: entry side, exit side, red
 * and blue car flags and a two-digit step number, with "gg" for grass. pieces_depuis_lignes turns
 * such tags back into piece codes. circuit_valide walks a file's tags again along their exit
 * sides, and choisit_circuit draws only among files it accepts. Circuit keeps a game's 35 tags and
 * moves a car by moving its flag to the cell that its current cell's exit side leads to.
 */
#include "circuit.h"

#include "dossiers.h"
#include "fichiers.h"
#include "hasard.h"
#include "messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(Circuit)
};

} // namespace

namespace {

struct Piece
{
    QChar a; // the two sides the piece joins
    QChar b;
};

// Only the road pieces "01" to "06" are found. The start "07", grass "00" and any other code give
// false and leave *p untouched, which construit_circuit reads as "not a road piece".
bool pieceDe(const QString &code, Piece *p)
{
    static const QHash<QString, Piece> pieces = {
        {QStringLiteral("01"), {QLatin1Char('o'), QLatin1Char('e')}},
        {QStringLiteral("02"), {QLatin1Char('n'), QLatin1Char('s')}},
        {QStringLiteral("03"), {QLatin1Char('o'), QLatin1Char('s')}},
        {QStringLiteral("04"), {QLatin1Char('n'), QLatin1Char('e')}},
        {QStringLiteral("05"), {QLatin1Char('e'), QLatin1Char('s')}},
        {QStringLiteral("06"), {QLatin1Char('o'), QLatin1Char('n')}},
    };
    const auto it = pieces.constFind(code);
    if (it == pieces.constEnd())
        return false;
    *p = *it;
    return true;
}

// Gives the side by which a car enters the next cell after leaving by cote: leaving by 'e' enters
// by 'o', and so on. Any side other than n, s and e gives 'e', 'o' included.
QChar oppose(QChar cote)
{
    switch (cote.unicode()) {
    case 'n': return QLatin1Char('s');
    case 's': return QLatin1Char('n');
    case 'e': return QLatin1Char('o');
    default: return QLatin1Char('e');
    }
}

// The neighbour left by side `sortie`, or -1 off the board (never wrapping).
int voisin(int cellule, QChar sortie)
{
    // Cells run in reading order, so cell 13 is column 6 of row 1: its 'e' neighbour is -1 (last
    // column), its 's' neighbour is 20 and its 'n' neighbour is 6.
    const int colonne = cellule % kColonnes;
    const int rangee = cellule / kColonnes;
    switch (sortie.toLower().unicode()) {
    case 'n': return rangee == 0 ? -1 : cellule - kColonnes;
    case 's': return rangee == kRangees - 1 ? -1 : cellule + kColonnes;
    case 'e': return colonne == kColonnes - 1 ? -1 : cellule + 1;
    case 'o': return colonne == 0 ? -1 : cellule - 1;
    default: return -1;
    }
}

QString deuxChiffres(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

} // namespace

ResultatCircuit construit_circuit(const QStringList &pieces, Messages &messages,
                                  const QString &titre, const std::function<void(int)> &visite)
{
    ResultatCircuit resultat;
    QStringList tags;
    for (int i = 0; i < kCases; ++i)
        tags.append(QStringLiteral("gg"));

    // Every "07" among the first 35 codes overwrites depart, so the walk starts at the last start
    // square in reading order. If the loop passes another one, the walk refuses it.
    int depart = -1;
    for (int i = 0; i < kCases && i < pieces.size(); ++i) {
        if (pieces.at(i) == QLatin1String("07"))
            depart = i;
    }
    if (depart < 0) {
        messages.affiche(Textes::tr("Vous avez oublié la case Départ !"),
                         Messages::Icone::Avertissement, Messages::Boutons::Ok, titre);
        return resultat;
    }

    // Each refusal returns resultat as it stands: accepte false, tags empty, and visites holding
    // the cells walked so far, the refused one included.
    const auto refuse = [&]() {
        messages.affiche(Textes::tr("Refusé : le circuit doit faire une boucle !"),
                         Messages::Icone::Avertissement, Messages::Boutons::Ok, titre);
        return resultat;
    };

    QChar entree; // empty on the first visit of the start square
    int compteur = 1;
    int cellule = depart;
    // Worked loop: 8 is the start and exits 'e' to 9. The "03" at 9 is entered by 'o' and left by
    // 's' to 16. The "06" at 16 is entered by 'n' and left by 'o' to 15. The "04" at 15 is entered
    // by 'e' and left by 'n' back to 8. Tags: 9 "os0002", 16 "no0003", 15 "en0004", 8 "de1105".
    for (;;) {
        resultat.visites.append(cellule);
        if (visite)
            visite(cellule);
        const QString code = pieces.value(cellule);
        bool complet = false;
        QChar sortie;
        Piece p;
        if (pieceDe(code, &p)) {
            // A piece must be entered by one of its two sides and left by the other. Meeting it
            // from a side it lacks, such as a straight piece met sideways, breaks the loop.
            if (entree == p.a)
                sortie = p.b;
            else if (entree == p.b)
                sortie = p.a;
            else
                return refuse();
            // The tag holds the entry side, the exit side and "00" for no car; the step number is
            // appended below.
            tags[cellule] = QString(entree) + sortie + QStringLiteral("00");
        } else if (code == QLatin1String("07")) {
            // A second start square on the path would give a file whose start
            // line is not where the walk began: refused like any broken loop.
            if (cellule != depart)
                return refuse();
            // The start square always sends the walk east first. Its tag reads "gg01" until the
            // return overwrites it.
            if (entree.isNull()) {
                sortie = QLatin1Char('e');
            } else {
                // The start is reached again from any side. It gets both car flags, and its step
                // number is the loop's length plus one (05 for a loop of four cells).
                tags[cellule] = QStringLiteral("de11");
                complet = true;
            }
        } else {
            return refuse();
        }
        tags[cellule] += deuxChiffres(compteur);
        ++compteur;
        if (complet)
            break;
        const int suivante = voisin(cellule, sortie);
        if (suivante < 0)
            return refuse();
        entree = oppose(sortie);
        cellule = suivante;
    }
    resultat.accepte = true;
    resultat.tags = tags;
    return resultat;
}

// Only the first two letters count, the entry and exit sides, in either order and in lower case:
// "os0002" and "so0005" both give "03". The start is recognised only as "de" in that order, and
// every other line, missing lines included, gives "00".
QStringList pieces_depuis_lignes(const QStringList &lignes)
{
    QStringList codes;
    for (int i = 0; i < kCases; ++i) {
        const QString paire = lignes.value(i).left(2);
        QString code = QStringLiteral("00");
        if (paire == QLatin1String("oe") || paire == QLatin1String("eo"))
            code = QStringLiteral("01");
        else if (paire == QLatin1String("sn") || paire == QLatin1String("ns"))
            code = QStringLiteral("02");
        else if (paire == QLatin1String("os") || paire == QLatin1String("so"))
            code = QStringLiteral("03");
        else if (paire == QLatin1String("ne") || paire == QLatin1String("en"))
            code = QStringLiteral("04");
        else if (paire == QLatin1String("se") || paire == QLatin1String("es"))
            code = QStringLiteral("05");
        else if (paire == QLatin1String("on") || paire == QLatin1String("no"))
            code = QStringLiteral("06");
        else if (paire == QLatin1String("de"))
            code = QStringLiteral("07");
        codes.append(code);
    }
    return codes;
}

QStringList lit_pieces(const QString &fichier)
{
    return pieces_depuis_octets(lit_octets(fichier));
}

QStringList pieces_depuis_octets(const QByteArray &octets)
{
    return pieces_depuis_lignes(decoupe_lignes(octets));
}

QStringList fichiers_circuits(const QString &dossier)
{
    // The whole name must match: 'c', exactly three digits and ".txt", in any case. "C012.TXT" and
    // "c012.txt" pass; "C12.TXT" and "C0123.TXT" do not.
    static const QRegularExpression motif(QStringLiteral("^c\\d{3}\\.txt$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList noms;
    const QDir d(resoudre_chemin(dossier));
    for (const QString &nom : d.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (motif.match(nom).hasMatch())
            noms.append(nom);
    }
    return noms;
}

QString nom_nouveau_circuit(const QString &dossier)
{
    QList<int> numeros;
    for (const QString &nom : fichiers_circuits(dossier))
        numeros.append(nom.mid(1, 3).toInt());
    // The sorted numbers are scanned for the first gap from 1. With C001, C002 and C004, precedent
    // stops at 2 and the new name is C003.TXT; with no file it is C001.TXT. A repeated number, or
    // C000, does not stop the scan.
    std::sort(numeros.begin(), numeros.end());
    int precedent = 0;
    for (int n : numeros) {
        if (n > precedent + 1)
            break;
        precedent = std::max(precedent, n);
    }
    const int nouveau = precedent + 1;
    if (nouveau > 999)
        return QString();
    return QStringLiteral("C") + QString::number(nouveau).rightJustified(3, QLatin1Char('0'))
           + QStringLiteral(".TXT");
}

bool circuit_valide(const QStringList &tags)
{
    if (tags.size() != kCases)
        return false;
    int depart = -1;
    for (int i = 0; i < kCases; ++i) {
        if (tags.at(i).startsWith(QLatin1Char('d'), Qt::CaseInsensitive)) {
            if (depart >= 0)
                return false;
            depart = i;
        }
    }
    if (depart < 0 || !tags.at(depart).startsWith(QLatin1String("de"), Qt::CaseInsensitive))
        return false;
    // Both cars start on the start square and nowhere else, or trouve_voiture
    // would put a car on a cell off the loop.
    for (int i = 0; i < kCases; ++i) {
        // Characters 2 and 3 are the car flags. The start must hold "11" and no other tag may hold
        // a '1' there, so a file whose start reads "de10" is refused.
        const QString drapeaux = tags.at(i).mid(2, 2);
        if (i == depart ? drapeaux != QLatin1String("11") : drapeaux.contains(QLatin1Char('1')))
            return false;
    }
    // Every square of the loop is a six-character tag ending with its number.
    const auto carreBienForme = [](const QString &t) {
        return t.size() == 6 && t.at(4).isDigit() && t.at(5).isDigit();
    };
    int cellule = depart;
    // The walk takes at most 35 steps. A walk that cycles without reaching the start, or that
    // meets grass ("gg" is not six characters), gives false instead of looping. Only the exit
    // side, character 1, is followed; entry sides are not compared.
    for (int pas = 0; pas < kCases; ++pas) {
        const QString &t = tags.at(cellule);
        if (!carreBienForme(t))
            return false;
        const int suivante = voisin(cellule, t.at(1));
        if (suivante < 0)
            return false;
        if (suivante == depart)
            return true;
        cellule = suivante;
    }
    return false;
}

bool circuit_valide_octets(const QByteArray &octets)
{
    return circuit_valide(decoupe_lignes(octets).mid(0, kCases));
}

QString choisit_circuit(const QString &dossier, Hasard &hasard)
{
    QStringList valides;
    for (const QString &nom : fichiers_circuits(dossier)) {
        const QString chemin = dans_dossier(dossier, nom);
        if (circuit_valide_octets(lit_octets(chemin)))
            valides.append(chemin);
    }
    if (valides.isEmpty())
        return QString();
    return valides.at(hasard.entier(valides.size()));
}

QString choisit_circuit(const QString &dossier, Hasard &hasard, Messages &messages)
{
    const QString chemin = choisit_circuit(dossier, hasard);
    if (chemin.isEmpty()) {
        messages.affiche(Textes::tr("Aucun circuit n'est disponible"), Messages::Icone::Erreur,
                         Messages::Boutons::Ok, Textes::tr("Interruption"));
    }
    return chemin;
}

bool Circuit::charge(const QString &fichier, int nbJoueurs)
{
    // The board is rebuilt from whatever bytes were read, even when the read failed, so the return
    // value only tells whether the file was read.
    bool ok = false;
    const QByteArray octets = lit_octets(fichier, &ok);
    charge_octets(octets, nbJoueurs);
    return ok;
}

void Circuit::charge_octets(const QByteArray &octets, int nbJoueurs)
{
    const QStringList lignes = decoupe_lignes(octets);
    QStringList tags;
    for (int i = 0; i < kCases; ++i) {
        QString ligne = i < lignes.size() ? lignes.at(i) : QStringLiteral("gg");
        // Tags are not checked, only padded. With one player the flag at index 3 is cleared, so
        // "de1105" loads as "de1005" and no cell holds that car.
        if (nbJoueurs == 1 && ligne.size() >= 4 && ligne.at(3) == QLatin1Char('1'))
            ligne[3] = QLatin1Char('0');
        tags.append(ligne);
    }
    mTags = tags;
}

void Circuit::setTags(const QStringList &tags)
{
    mTags = tags.mid(0, kCases);
    while (mTags.size() < kCases)
        mTags.append(QStringLiteral("gg"));
}

QString Circuit::image(int cellule) const
{
    const QString t = tag(cellule);
    // The flag characters are part of the picture's name: a road cell gives "os00.bmp", or
    // "os10.bmp" while the car of index 2 stands on it, and the loaded start gives "de11.bmp".
    if (t.compare(QLatin1String("gg"), Qt::CaseInsensitive) == 0 || t.size() < 4)
        return QStringLiteral("gg.bmp");
    return t.left(4) + QStringLiteral(".bmp");
}

int Circuit::caseIndicateur() const
{
    for (int i = 0; i < mTags.size(); ++i) {
        if (mTags.at(i).compare(QLatin1String("gg"), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int Circuit::trouve_voiture(int joueur) const
{
    // joueur + 1 is a string index: joueur 1 reads index 2 and joueur 2 reads index 3, the two
    // flag characters.
    const int position = joueur + 1; // character 3 for red, 4 for blue
    for (int i = 0; i < mTags.size(); ++i) {
        const QString &t = mTags.at(i);
        if (t.size() > position && t.at(position) == QLatin1Char('1'))
            return i;
    }
    // A car found on no cell, as after a one-player load, is reported at cell 0.
    return 0;
}

int Circuit::case_suivante(int cellule) const
{
    const QString t = tag(cellule);
    if (t.size() < 2)
        return cellule;
    const int suivante = voisin(cellule, t.at(1));
    return suivante < 0 ? cellule : suivante;
}

int Circuit::case_visee(int joueur, int pas) const
{
    int cellule = trouve_voiture(joueur);
    for (int i = 0; i < pas; ++i)
        cellule = case_suivante(cellule);
    return cellule;
}

Circuit::Pas Circuit::avance_voiture(int joueur)
{
    const int position = joueur + 1;
    const int k = trouve_voiture(joueur);
    const int t = case_suivante(k);
    Pas pas;
    pas.cellule = t;
    // With no tags, trouve_voiture gives 0 and case_suivante returns 0, which is past the end of
    // the empty list. The board is then left unchanged.
    if (t >= mTags.size()) // no circuit loaded
        return pas;
    // The flag is cleared before it is set, so at a dead end, where t equals k, the car stays in
    // place with its flag kept.
    if (mTags[k].size() > position)
        mTags[k][position] = QLatin1Char('0');
    if (mTags[t].size() > position)
        mTags[t][position] = QLatin1Char('1');
    pas.rencontre = mTags[t].size() >= 4 && mTags[t].mid(2, 2) == QLatin1String("11");
    pas.arrivee = mTags[t].startsWith(QLatin1Char('d'), Qt::CaseInsensitive);
    return pas;
}

} // namespace kav
