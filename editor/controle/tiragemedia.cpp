/*
 * Turns the media check's lists into printed lines and prints them. lignes_tirage builds the
 * lines: a bold dated heading, then each list under its bold title, with ajoute_liste placing the
 * entries in four columns of an 80-character line. imprime_lignes sets each line as its own
 * unwrapped block of a document and prints that document. imprime_avec_repli chooses where the
 * pages go, falling back to a PDF in the documents folder, and reports each failure through
 * Messages.
 */
#include "controle/tiragemedia.h"

#include "core/messages.h"
#include "ui/application.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QCoreApplication>

namespace kav {

namespace {

constexpr int kLargeurColonne = 20;
constexpr int kLargeurLigne = 80;

void ajoute_liste(QList<LigneTirage> &lignes, const QString &titre, const QStringList &entrees,
                  bool ligneVideApres)
{
    // An empty list prints nothing, not even its title, so no empty heading appears on the page.
    if (entrees.isEmpty())
        return;
    lignes.append({titre, true});
    QString ligne;
    for (int k = 0; k < entrees.size(); ++k) {
        // Stop 20 is print column 20, the first column being stop 0.
        const int arret = (kLargeurColonne * k) % kLargeurLigne;
        // k keeps counting after a wrap, so a wrapped entry keeps its own column. With a
        // 25-character first entry, the second entry (column 19) starts a new line padded to 19
        // spaces, and the third still lands at column 39. The fifth entry (k=4, 80 % 80 = 0)
        // always goes back to column 0.
        const int colonne = arret == 0 ? 0 : arret - 1;
        // Past its column already (or back to the first one): a new line.
        if (ligne.size() > colonne) {
            lignes.append({ligne, false});
            ligne.clear();
        }
        ligne = ligne.leftJustified(colonne, QLatin1Char(' ')) + entrees.at(k);
    }
    // The loop emits a line only when the next entry cannot fit on it, so the last, partly filled
    // line is flushed here.
    lignes.append({ligne, false});
    if (ligneVideApres)
        lignes.append({QString(), false});
}

} // namespace

QList<LigneTirage> lignes_tirage(const QDateTime &quand, const ListesMedia &listes)
{
    QList<LigneTirage> lignes;
    lignes.append({QCoreApplication::translate("TirageMedia", "KAVRILO - EDITEUR - Tirage du ")
                       + quand.toString(QStringLiteral("dd-MM-yyyy hh:mm")),
                   true});
    lignes.append({QString(), false});
    ajoute_liste(lignes, QCoreApplication::translate("TirageMedia", "Fichiers disponibles"), listes.presents, true);
    ajoute_liste(lignes, QCoreApplication::translate("TirageMedia", "Fichiers nécessaires"), listes.necessaires, true);
    ajoute_liste(lignes, QCoreApplication::translate("TirageMedia", "Fichiers inutiles"), listes.inutiles, true);
    // A blank line follows the missing files only when a list of unreadable files is printed after
    // them.
    ajoute_liste(lignes, QCoreApplication::translate("TirageMedia", "Fichiers manquants"), listes.manquants,
                 !listes.illisibles.isEmpty());
    ajoute_liste(lignes, QCoreApplication::translate("TirageMedia", "Fichiers illisibles"), listes.illisibles, false);
    return lignes;
}

bool imprime_lignes(const QList<LigneTirage> &lignes, QPrinter &imprimante)
{
    QTextDocument document;
    document.setDefaultFont(police(QStringLiteral("Courier New"), 10));
    QTextCursor curseur(&document);
    QTextCharFormat normal;
    normal.setFontWeight(QFont::Normal);
    QTextCharFormat gras;
    gras.setFontWeight(QFont::Bold);
    QTextBlockFormat bloc;
    // Non-breakable blocks keep each printed line whole, so an entry is never wrapped onto a line
    // of its own, which would shift the columns.
    bloc.setNonBreakableLines(true);
    for (int i = 0; i < lignes.size(); ++i) {
        // A new document already holds one empty block. The first line takes that block over, so
        // the page does not open with a blank line.
        if (i == 0)
            curseur.setBlockFormat(bloc);
        else
            curseur.insertBlock(bloc);
        curseur.insertText(lignes.at(i).texte, lignes.at(i).gras ? gras : normal);
    }
    document.print(&imprimante);
    // Printing a document gives no result of its own, so only the printer's error state marks a
    // failure.
    return imprimante.printerState() != QPrinter::Error;
}

QString imprime_avec_repli(const QList<LigneTirage> &lignes, QPrinter *imprimante,
                           const QString &base, const QString &annonce, Messages &messages,
                           const QString &titre)
{
    // Both echec and a successful print on paper return an empty path, so the returned value tells
    // only the PDF fallback apart.
    const auto echec = [&] {
        messages.affiche(QCoreApplication::translate("TirageMedia", "L'impression n'a pas pu se faire."), Messages::Icone::Erreur,
                         Messages::Boutons::Ok, titre);
        return QString();
    };
    if (imprimante)
        return imprime_lignes(lignes, *imprimante) ? QString() : echec();
    if (!QPrinterInfo::defaultPrinter().isNull()) {
        // The default printer is used at high resolution, the same as the PDF below.
        QPrinter parDefaut(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        return imprime_lignes(lignes, parDefaut) ? QString() : echec();
    }

    // No printer at all: the same pages go to a PDF the teacher can print
    // elsewhere.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QDir().mkpath(documents);
    // A second print within the same minute gets " (2)", " (3)"...: an
    // earlier one is never overwritten.
    QString chemin = QDir(documents).filePath(base + QStringLiteral(".pdf"));
    // QFileInfo::exists follows links and is false for a dangling one. isSymLink counts such a
    // link as taken too, so the PDF is never written through a link.
    for (int n = 2; QFileInfo::exists(chemin) || QFileInfo(chemin).isSymLink(); ++n)
        chemin = QDir(documents).filePath(base + QStringLiteral(" (%1).pdf").arg(n));
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(chemin);
    // The PDF counts as written only when the printer shows no error and the file is then found on
    // disk.
    if (!imprime_lignes(lignes, pdf) || !QFileInfo::exists(chemin)) {
        messages.affiche(QCoreApplication::translate("TirageMedia", "Aucune imprimante n'est installée, et le fichier ")
                             + QDir::toNativeSeparators(chemin)
                             + QCoreApplication::translate("TirageMedia", " n'a pas pu être écrit."),
                         Messages::Icone::Erreur, Messages::Boutons::Ok, titre);
        return QString();
    }
    messages.affiche(QCoreApplication::translate("TirageMedia", "Aucune imprimante n'est installée : ") + annonce
                         + QCoreApplication::translate("TirageMedia", " dans le fichier\n") + QDir::toNativeSeparators(chemin),
                     Messages::Icone::Information, Messages::Boutons::Ok, titre);
    return chemin;
}

} // namespace kav
