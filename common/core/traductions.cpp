#include "traductions.h"

#include "langueinterface.h"

#include <QDir>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace kav {

namespace {

// The few texts that Qt 6.4 asks for under a context that Debian's French
// catalogue (qtbase_fr.qm of qt6-translations-l10n 6.4) does not hold: the
// "Type" column of the file dialog names a folder "Folder" without it. Asked
// only after qtbase_fr, so a catalogue that has them wins.
class ComplementFrancais : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char *contexte, const char *source, const char *, int) const override
    {
        if (qstrcmp(contexte, "QAbstractFileIconProvider") != 0)
            return QString();
        static const QHash<QByteArray, QString> textes{
            {QByteArrayLiteral("Folder"), QStringLiteral("Dossier")},
            {QByteArrayLiteral("File Folder"), QStringLiteral("Dossier")},
            {QByteArrayLiteral("Drive"), QStringLiteral("Lecteur")},
            {QByteArrayLiteral("Shortcut"), QStringLiteral("Raccourci")},
            {QByteArrayLiteral("Unknown"), QStringLiteral("Inconnu")},
        };
        return textes.value(QByteArray(source));
    }
};

// The translators installed last, to take off before installing others.
QList<QPointer<QTranslator>> &installes()
{
    static QList<QPointer<QTranslator>> liste;
    return liste;
}

} // namespace

int installe_traductions()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return 0;
    for (const QPointer<QTranslator> &t : std::as_const(installes())) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    installes().clear();
    auto installe = [&](QTranslator *t) {
        QCoreApplication::installTranslator(t);
        installes().append(t);
    };

    const QString langue = langue_interface();
    const bool anglais = langue == QLatin1String("en");
    QLocale::setDefault(locale_interface());

    // The last translator installed is asked first: Qt's own texts, then the
    // complement for French, then ours, which never overlap them.
    if (!anglais) {
        auto *qt = new QTranslator(application);
        if (qt->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            installe(qt);
        else
            delete qt;
        installe(new ComplementFrancais(application));
    }

    int nombre = 0;
    const QDir dossier(QStringLiteral(":/traductions"));
    // Compared by their ending: a wildcard filter would compile a regular
    // expression (and its JIT) at every start for this one listing.
    const QString fin = QStringLiteral("_") + langue + QStringLiteral(".qm");
    const QStringList catalogues = dossier.entryList(QDir::Files, QDir::Name);
    for (const QString &nom : catalogues) {
        if (!nom.endsWith(fin, Qt::CaseInsensitive))
            continue;
        auto *t = new QTranslator(application);
        if (t->load(dossier.filePath(nom))) {
            installe(t);
            ++nombre;
        } else {
            delete t;
        }
    }
    return nombre;
}

QLocale locale_interface()
{
    return langue_interface() == QLatin1String("en") ? QLocale(QLocale::English, QLocale::UnitedKingdom)
                                                     : QLocale(QLocale::French, QLocale::France);
}

QString langue_des_arguments(const QStringList &arguments)
{
    QString valeur;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        if (a == QLatin1String("--"))
            break;
        for (const QLatin1String forme : {QLatin1String("--langue"), QLatin1String("-langue")}) {
            if (a == forme && i + 1 < arguments.size())
                valeur = arguments.at(i + 1);
            else if (a.startsWith(forme + QLatin1Char('=')))
                valeur = a.mid(forme.size() + 1);
        }
    }
    return valeur;
}

LangueAvantApplication::LangueAvantApplication(const QStringList &arguments)
{
    const QString langue = langue_des_arguments(arguments);
    if (!langue.isEmpty())
        fixe_langue_interface(langue);
    // A command line of the program's name alone prints nothing and refuses
    // nothing: no translated text is needed before the real application
    // object, and the start (the game's, from a desktop icon) is spared
    // making one more.
    if (QCoreApplication::instance() || arguments.size() <= 1)
        return;
    mNom = arguments.value(0).toLocal8Bit();
    if (mNom.isEmpty())
        mNom = QByteArrayLiteral("kavrilo");
    mArgv[0] = mNom.data();
    mApplication = std::make_unique<QCoreApplication>(mArgc, mArgv);
    installe_traductions();
}

LangueAvantApplication::~LangueAvantApplication() = default;

} // namespace kav
