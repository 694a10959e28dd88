#pragma once

#include "base/etatediteur.h"

#include "core/importtheme.h"

#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

namespace kav {

// The editor's sharing of themes as one file: the questions it asks and the
// reports it shows around the export and the import, which do the work.
class PartageTheme
{
public:
    PartageTheme(ContexteEditeur &contexte, QWidget *fenetre);

    // The file to write or to read: a standard file dialog unless a test
    // gives its own answer. Empty: cancelled.
    using ChoixFichier = std::function<QString(bool pourEcrire, const QString &propose)>;
    void setChoixFichier(ChoixFichier choix) { mChoixFichier = std::move(choix); }
    // How a long report is shown (the theme check's lines): a report window
    // unless a test records it.
    using Rapport = std::function<void(const QString &texte)>;
    void setRapport(Rapport rapport) { mRapport = std::move(rapport); }

    // "Fichier > Exporter le thème...": the theme check first, its lines
    // shown when there are any; then the choice of only what the theme uses
    // or everything, the file, and the export. True when written.
    bool exporte(const QString &dossierTheme);

    // "Fichier > Importer un thème..." and a file dropped on the window:
    // the file chosen (or given), checked; when a theme of that name exists,
    // the choice of a new name or of adding only what it lacks; then the
    // import and the new theme's check.
    BilanImport importe(const QString &fichierDonne = QString());

    // Whether a path names a theme archive, by its extension.
    static bool est_archive_theme(const QString &chemin);
    // The theme archives among what a drag carries: local files only.
    static QStringList archivesGlissees(const QMimeData *donnees);

private:
    void montre(const QString &texte);
    QString demande(bool pourEcrire, const QString &propose);

    ContexteEditeur &mContexte;
    QWidget *mFenetre;
    ChoixFichier mChoixFichier;
    Rapport mRapport;
};

} // namespace kav
