#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

namespace kav {

class Messages;

// Lines of a Windows-1252 text: a line ends at CR LF, at a lone CR or at a
// lone LF; a last line without a line end is still a line. An empty text has
// no line. Every reader of both programs cuts lines here. Any bytes are read;
// the lines hold at most one list entry and two bytes of text per byte of
// input.
QStringList decoupe_lignes(const QByteArray &octets);
// Each line followed by CR LF, encoded in Windows-1252.
QByteArray assemble_lignes(const QStringList &lignes);

// True when the file exists and can be opened for reading (case ignored).
bool fichier_existe(const QString &chemin);

// The whole content of a file (case-insensitive lookup). A missing file, a
// folder or an unreadable file gives no byte and sets *ok to false when ok is
// given.
QByteArray lit_octets(const QString &chemin, bool *ok = nullptr);

// Reads the lines of a text file: decoupe_lignes of lit_octets. A missing or
// unreadable file gives no line and sets *ok to false when ok is given.
QStringList lit_lignes(const QString &chemin, bool *ok = nullptr);

// The names of the files of a folder that match a wildcard filter ("*.BMP")
// whatever their case, in no particular order: the files QDir::entryList
// gives with QDir::Files (links to files included, hidden files, folders,
// broken links and other special files left out). Nothing for a folder that
// cannot be read.
QStringList fichiers_du_dossier(const QString &dossier, const QString &filtre);

// Rewrites a whole file through a temporary file and a rename, so a failed
// write never leaves the previous file damaged. *erreur gets the reason, in
// French (raison_en_francais). A rename that the file's server refuses for a
// moment (on a school's share, while another computer reads that file) is
// tried again for about two seconds.
bool ecrit_octets(const QString &chemin, const QByteArray &octets, QString *erreur = nullptr);
// The same write to the path exactly as given, with no case-blind look-up:
// for a caller that already knows the real names of the folder.
bool ecrit_octets_tel_quel(const QString &reel, const QByteArray &octets,
                           QString *erreur = nullptr);
// Lines written whole in Windows-1252, each ended with CR LF. Lines holding a
// character the code page cannot hold are refused: nothing is written, and
// *erreur names the characters.
bool ecrit_lignes(const QString &chemin, const QStringList &lignes, QString *erreur = nullptr);
// The same write for content too big to hold in memory at once: ecrit is
// given the open device, writes into it and returns false with *erreur set
// when the content cannot be made; the file is then left as it was. reel is
// the path exactly as given, as for ecrit_octets_tel_quel.
// With EcritureFlux::NouveauDansDossierTemporaire the file must not exist yet,
// and lies in a folder made for the occasion that is renamed into place once
// whole (an import's temporary folder): the file is then written directly,
// with no copy beside it and no sync to disk of its own, and removed when the
// content cannot be made.
// *renommageRefuse, when given, tells whether the content was whole and only
// the last rename into place was refused (the file busy elsewhere): the same
// write may be tried again.
enum class EcritureFlux { Remplacement, NouveauDansDossierTemporaire };
bool ecrit_en_flux(const QString &reel, const std::function<bool(QIODevice &, QString *)> &ecrit,
                   QString *erreur = nullptr, EcritureFlux maniere = EcritureFlux::Remplacement,
                   bool *renommageRefuse = nullptr);

// Removes a file; a removal refused for a moment (on a school's share, while
// a handle on it, of another computer or one just closed here, is still
// open) is tried again for a fifth of a second. True when the file is gone.
bool supprime_fichier(const QString &chemin);

// Sets a file's time of last change, by its path, without opening the file
// (QFile::setFileTime needs it open, and the mode that costs nothing on a
// local disk, appending, is refused by a school's share, whose FUSE client
// then fails everything on the share for a few seconds). False on failure.
bool change_date_fichier(const QString &chemin, const QDateTime &date);

// The reason a file operation failed, as the system gives it (in English),
// told in French for the teacher, with what it usually means on a school's
// share; a reason not known is given as it is.
QString raison_en_francais(const QString &raison);

// The whole text, every line followed by CR LF; "" for a missing file.
QString lit_fichier(const QString &chemin);
// The same from the bytes of a text: any bytes are read as Windows-1252
// characters, lines cut as decoupe_lignes cuts them.
QString texte_depuis_octets(const QByteArray &octets);

// Value of a bracketed tag: the rest of the line after its first occurrence,
// trimmed. A tag without brackets is reported through messages (when given)
// and searched all the same.
QString valeur_cle(const QString &cle, const QString &texte, Messages *messages = nullptr);

// The text with the tag's value replaced, or the tag line appended.
QString change_cle(const QString &cle, const QString &texte, const QString &valeur);

// Writes the non-empty tag lines of texte sorted without regard to case. One
// retry is offered after a failed write. Returns whether the file was written.
bool ecrit_cles_triees(const QString &chemin, const QString &texte, Messages &messages);

// Index of the first item that begins with (partiel) or equals texte, case
// ignored, searching from the item after depart round to depart; -1 when
// none or when liste is null.
int cherche_dans_liste(const QStringList *liste, const QString &texte, bool partiel, int depart);

// "Val" of a text: the leading whole number (spaces skipped, optional sign),
// 0 when there is none; at most 1 000 000 000 in size.
int valeur_numerique(const QString &texte);

} // namespace kav
