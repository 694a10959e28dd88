#pragma once

#include <QDateTime>
#include <QString>

class QFileInfo;

namespace kav {

// File helpers of the editor's windows, free of any widget.

// True when the file exists and its owner's write bit is unset (the editor
// refuses to write over such a file, whoever runs it).
bool protege_en_ecriture(const QString &chemin);

// The start of a help or explanation text as the editor's labels show it:
// its first 10 characters and "..." when it is not blank, "" otherwise.
QString debut_texte(const QString &texte);

// The replace question, asked with Oui and Non, Enter answering Non: a
// file is replaced only on purpose. The text of the replace question: "Remplacer", the existing file, " par ",
// the new file, each file as its name in capitals, its size after two spaces
// and the date "dd-mm-yyyy hh:mm" of its last change.
QString texte_remplacement(const QFileInfo &existant, const QFileInfo &nouveau);
QString titre_remplacement(const QString &titreEditeur);

// Copies source onto cible, replacing cible; a failure leaves cible as it
// was. Copying a file onto itself does nothing and succeeds.
bool copie_remplace(const QString &source, const QString &cible, QString *erreur = nullptr);
// The same copy between two real paths taken as they are, with no case-blind
// look-up: for a caller that already knows the names of both folders. A
// valid date becomes the copy's time of last change, set on the new file
// before it is closed: on a school's share, the server sets the time when
// the written file's handle closes, which the client may do after any later
// change of the date by path.
bool copie_remplace_tel_quel(const QString &source, const QString &cible,
                             QString *erreur = nullptr, const QDateTime &date = QDateTime());

// Same file, whatever the spelling of the two paths.
bool meme_fichier(const QString &a, const QString &b);

} // namespace kav
