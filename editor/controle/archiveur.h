#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace kav {

class Messages;

// What one pass of archiving did.
struct BilanArchivage
{
    int deplaces = 0;
    int proteges = 0;         // write-protected files left in the theme
    QStringList gardes;       // replacement refused: both files kept
    QStringList echecs;       // a copy or a deletion failed, in words
    bool dossierPret = true;  // false when the archive folder could not be made
};

// Moves unused media files from a theme into the archive folder shared by
// all themes, asking before replacing a file already archived.
class Archiveur
{
public:
    Archiveur(Messages &messages, const QString &titreEditeur);

    // Called around the replace question (the window shows the normal
    // pointer while it is up).
    std::function<void()> avantQuestion;
    std::function<void()> apresQuestion;

    BilanArchivage archive(const QStringList &inutiles, const QString &dossierMedia,
                           const QString &dossierArchive);

    // The message after a pass that left write-protected files; empty for 0.
    static QString texte_proteges(int proteges);

private:
    enum class Remplacement { Oui, Non };
    Remplacement demandeRemplacement(const QString &existant, const QString &nouveau);
    // Copies source onto cible (real paths), replacing it, then deletes
    // source.
    void deplace(const QString &source, const QString &cible, BilanArchivage &bilan);

    Messages &mMessages;
    QString mTitre;
};

} // namespace kav
