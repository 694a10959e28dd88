#pragma once

#include "medias/apportmedia.h"
#include "base/etatediteur.h"

#include <QImage>
#include <QStringList>

class QMimeData;
class QWidget;

namespace kav {

// Brings a teacher's files into the open theme from the editor's windows
// (copy mode of the picker, a drop, a paste): converts each one, asks before
// replacing a file of the same name in any letter case, writes it, and says
// why a file could not be brought in. The theme's folders are those of the
// editor's shared state.
class ApportFichiers
{
public:
    ApportFichiers(ContexteEditeur &contexte, QWidget *parent);

    // Brings one file in; `voulu` refuses a file of the other kind (Inconnu
    // takes both). Returns the stored bare name, empty when nothing was
    // stored (refused, not replaced, or the write failed; each is said).
    QString apporte(const QString &chemin, GenreMedia voulu, UsageImage usage = UsageImage::Theme);

    // Brings each file in by its kind; the names stored, pictures and sounds.
    struct Apportes
    {
        QStringList images;
        QStringList sons;
    };
    Apportes apporteTous(const QStringList &chemins, UsageImage usage = UsageImage::Theme);

    // A picture from the clipboard, stored under the name the teacher
    // confirms (proposed: `nomPropose`). Returns the stored name or empty.
    QString apporteImage(const QImage &image, const QString &nomPropose, UsageImage usage);

    // The local files a drop or a paste carries (text/uri-list).
    static QStringList fichiersLocaux(const QMimeData *donnees);

    // The folder copy mode and the import dialog open on: the last one used
    // for this purpose, kept between runs, else the user's Pictures, Music
    // or Documents folder.
    enum class Usage { Images, Sons, Import };
    static QString dossierDepart(Usage usage);
    static void retientDossier(Usage usage, const QString &dossier);

private:
    // A theme that may only be read takes nothing: says so, and true.
    bool refuseLectureSeule(const QString &nom);
    QString ecrit(const MediaApporte &media, const QString &source);
    QString dossierPour(GenreMedia genre) const;

    ContexteEditeur &mContexte;
    QWidget *mParent;
};

} // namespace kav
