/*
 * Reads a program's command line with QCommandLineParser from its list of OptionCommande, and
 * writes its help and version texts. The constructor registers every option plus -h/--help and
 * --version; analyse() then parses and checks: help or version are printed and give 0, a refusal
 * writes the reason and the usage to the error stream and gives 2, and no value lets the program
 * go on, with commande() naming the one command set. Command options exclude one another, and an
 * option with an avec list is accepted only beside one of those commands. usage() writes synopsis
 * lines and an option table wrapped at 79 columns.
 */
#include "lignecommande.h"

#include "langueinterface.h"

#include <QDate>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <utility>

#ifndef KAV_VERSION
// The version shown when the build defines none.
#define KAV_VERSION "0"
#endif

namespace kav {

namespace {

const QString kAide = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");
const QString kLangue = QStringLiteral("langue");
constexpr int kLargeur = 79;

// "--dossier" or "-h" as typed on the line.
QString tirets(const QString &nom)
{
    // A one-letter name takes one dash: "h" gives "-h", "dossier" gives "--dossier".
    return (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom;
}

QString forme(const OptionCommande &o)
{
    // The option as the help shows it: its dashed name, followed by its value name when it takes a
    // value.
    return o.valeur.isEmpty() ? tirets(o.nom) : tirets(o.nom) + QLatin1Char(' ') + o.valeur;
}

// texte cut at spaces into lines of at most kLargeur characters, the first
// starting at column debut, the others indented by retrait.
QString coupe(const QString &texte, int retrait, int debut)
{
    // Words are split on spaces only, so a line break inside texte stays inside a word; usage()
    // splits paragraphs itself first.
    const QStringList mots = texte.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString resultat;
    int ligne = debut;
    bool premier = true;
    for (const QString &mot : mots) {
        // The first word of a line is always put on it, so a word longer than the room runs past
        // column 79 whole. Example: at column 70, a 10-letter word needs 70 + 1 + 10 = 81 > 79 and
        // starts a new line at retrait.
        if (!premier && ligne + 1 + mot.size() > kLargeur) {
            resultat += QLatin1Char('\n') + QString(retrait, QLatin1Char(' '));
            ligne = retrait;
            premier = true;
        }
        if (!premier) {
            resultat += QLatin1Char(' ');
            ++ligne;
        }
        resultat += mot;
        ligne += mot.size();
        premier = false;
    }
    return resultat;
}

} // namespace

LigneCommande::LigneCommande(QString programme, QString description, QList<OptionCommande> options)
    : mProgramme(std::move(programme))
    , mDescription(std::move(description))
    , mOptions(std::move(options))
{
    // "-dossier" is read as "--dossier", never as the switches -d -o -s...
    mParseur.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // An empty valeur registers a switch that takes no value; otherwise the option takes one.
    for (const OptionCommande &o : std::as_const(mOptions))
        mParseur.addOption(QCommandLineOption(o.nom, o.aide, o.valeur));
    // Help and version stay out of mOptions, so commande() and the checks of analyse never count
    // them.
    mParseur.addOption(QCommandLineOption({QStringLiteral("h"), kAide}, QString()));
    mParseur.addOption(QCommandLineOption(kVersion, QString()));
}

std::optional<int> LigneCommande::analyse(const QStringList &arguments, QTextStream &sortie,
                                          QTextStream &erreurs)
{
    // parse() rather than process(): a bad line does not end the process here but is reported
    // through refuse() with code 2.
    if (!mParseur.parse(arguments))
        return refuse(raisonErreur(arguments), erreurs);
    // Help is looked at before version and before every check below, so a line with both prints
    // only the help.
    if (mParseur.isSet(kAide)) {
        sortie << usage() << Qt::flush;
        return 0;
    }
    if (mParseur.isSet(kVersion)) {
        sortie << version() << Qt::flush;
        return 0;
    }
    QStringList commandes;
    for (const OptionCommande &o : std::as_const(mOptions)) {
        if (o.commande && mParseur.isSet(o.nom))
            commandes.append(tirets(o.nom));
    }
    if (commandes.size() > 1)
        return refuse(tr("Une seule commande à la fois : %1.")
                          .arg(commandes.join(QStringLiteral(", "))),
                      erreurs);
    // With no command set, donnee is empty, so any option with an avec list is refused on its own
    // too.
    const QString donnee = commande();
    for (const OptionCommande &o : std::as_const(mOptions)) {
        if (o.avec.isEmpty() || !mParseur.isSet(o.nom) || o.avec.contains(donnee))
            continue;
        QStringList avec;
        for (const QString &c : o.avec)
            avec.append(tirets(c));
        return refuse(tr("L'option %1 ne sert qu'avec %2.")
                          .arg(tirets(o.nom), avec.join(tr(" ou "))),
                      erreurs);
    }
    // The --langue value is checked only when the program declared that option; it is compared
    // trimmed and in small letters, as fixe_langue_interface reads it, so "EN" passes.
    const bool langue = std::any_of(mOptions.cbegin(), mOptions.cend(),
                                    [](const OptionCommande &o) { return o.nom == kLangue; });
    if (langue && mParseur.isSet(kLangue)
        && !langues_interface().contains(mParseur.value(kLangue).trimmed().toLower()))
        return refuse(tr("« %1 » n'est pas une langue de l'interface : fr ou en.")
                          .arg(mParseur.value(kLangue)),
                      erreurs);
    // Positional arguments are let through only when a command is set.
    if (donnee.isEmpty() && !mParseur.positionalArguments().isEmpty())
        return refuse(tr("Argument inattendu : « %1 ».")
                          .arg(mParseur.positionalArguments().constFirst()),
                      erreurs);
    return std::nullopt;
}

QString LigneCommande::raisonErreur(const QStringList &arguments) const
{
    QStringList inconnues;
    for (const QString &nom : mParseur.unknownOptionNames()) {
        // As typed: "-x" or "--x".
        QString tape = tirets(nom);
        // The unknown option as typed, with any "=value" dropped, so "-x=3" is reported as "-x";
        // with no match the dashes of tirets() are used.
        for (const QString &a : arguments) {
            const QString sans = a.section(QLatin1Char('='), 0, 0);
            if (sans == QLatin1Char('-') + nom || sans == QStringLiteral("--") + nom) {
                tape = sans;
                break;
            }
        }
        inconnues.append(tape);
    }
    if (inconnues.size() == 1)
        return tr("Option inconnue : %1.").arg(inconnues.constFirst());
    if (!inconnues.isEmpty())
        return tr("Options inconnues : %1.").arg(inconnues.join(QStringLiteral(", ")));
    // The other two faults of QCommandLineParser name the option as typed,
    // in its own words, which Qt's catalogue may have translated: compared
    // with them, word for word.
    // (Qt's texts, held apart so that our catalogue does not take them.)
    static const char *const kManque = "Missing value after '%1'.";
    // Each argument's typed name is put into Qt's own text, translated in Qt's context, and
    // compared with the parser's error, so the match holds whatever language Qt's catalogue
    // speaks.
    static const char *const kEnTrop = "Unexpected value after '%1'.";
    const QString texte = mParseur.errorText();
    for (const QString &a : arguments) {
        const QString tape = a.section(QLatin1Char('='), 0, 0);
        QString nom = tape;
        // Leading dashes are dropped so that "-dossier" and "--dossier" both find the option
        // "dossier".
        while (nom.startsWith(QLatin1Char('-')))
            nom.remove(0, 1);
        if (texte == QCoreApplication::translate("QCommandLineParser", kManque).arg(tape)) {
            QString valeur;
            // The option's value name is added in parentheses, " (DOSSIER)", when the option is
            // one of mOptions.
            for (const OptionCommande &o : mOptions) {
                if (o.nom == nom)
                    valeur = QStringLiteral(" (") + o.valeur + QLatin1Char(')');
            }
            return tr("Il manque la valeur de %1%2.").arg(tirets(nom), valeur);
        }
        if (texte == QCoreApplication::translate("QCommandLineParser", kEnTrop).arg(tape))
            return tr("L'option %1 ne prend pas de valeur.").arg(tirets(nom));
    }
    // Any other fault is reported in Qt's own words.
    return texte;
}

int LigneCommande::refuse(const QString &raison, QTextStream &erreurs) const
{
    //: The program's name, then why its command line is refused.
    erreurs << tr("%1 : %2").arg(mProgramme, raison) << QStringLiteral("\n\n") << usage()
            << Qt::flush;
    // The exit code of a refused line, apart from the 0 of help and version.
    return 2;
}

QString LigneCommande::commande() const
{
    // The first command set in mOptions order; analyse() has already refused more than one.
    for (const OptionCommande &o : mOptions) {
        if (o.commande && mParseur.isSet(o.nom))
            return o.nom;
    }
    return QString();
}

QString LigneCommande::usage() const
{
    QString texte = tr("Utilisation :") + QLatin1Char('\n');
    // The program itself, with its settings; then each command, one a line
    // however long, as help2man reads them for the manual page.
    QString ligne = mProgramme;
    // The program's own line lists in brackets only the settings that are neither commands nor
    // tied to one.
    for (const OptionCommande &o : mOptions) {
        if (!o.commande && o.avec.isEmpty())
            ligne += QStringLiteral(" [") + forme(o) + QLatin1Char(']');
    }
    texte += QStringLiteral("  ") + ligne + QLatin1Char('\n');
    for (const OptionCommande &c : mOptions) {
        if (!c.commande)
            continue;
        ligne = mProgramme + QLatin1Char(' ') + forme(c);
        if (!c.suite.isEmpty())
            ligne += QLatin1Char(' ') + c.suite;
        // An option tied to the command is added in brackets unless the command's suite already
        // names it, so none is shown twice.
        const QStringList ecrits = c.suite.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const OptionCommande &o : mOptions) {
            if (o.avec.contains(c.nom) && !ecrits.contains(tirets(o.nom)))
                ligne += QStringLiteral(" [") + forme(o) + QLatin1Char(']');
        }
        texte += QStringLiteral("  ") + ligne + QLatin1Char('\n');
    }
    texte += QStringLiteral("  ") + mProgramme + QStringLiteral(" --help | --version\n");
    if (!mDescription.isEmpty()) {
        texte += QLatin1Char('\n');
        for (const QString &paragraphe : mDescription.split(QLatin1Char('\n')))
            texte += coupe(paragraphe, 0, 0) + QLatin1Char('\n');
    }

    QList<std::pair<QString, QString>> lignes;
    for (const OptionCommande &o : mOptions)
        lignes.append({forme(o), o.aide});
    lignes.append({QStringLiteral("-h, --help"), tr("affiche cette aide et s'arrête")});
    lignes.append({QStringLiteral("--version"), tr("affiche la version et s'arrête")});
    int colonne = 0;
    for (const auto &l : std::as_const(lignes))
        colonne = qMax(colonne, int(l.first.size()));
    // The help column: the longest form plus 4, at most 34. A longest form of 20 characters gives
    // 24; one of 40 gives 34.
    colonne = qMin(colonne + 4, 34);
    texte += QLatin1Char('\n') + tr("Options :") + QLatin1Char('\n');
    for (const auto &l : std::as_const(lignes)) {
        QString gauche = QStringLiteral("  ") + l.first;
        // A long option name gets its help on the next line.
        if (gauche.size() + 2 > colonne)
            gauche += QLatin1Char('\n') + QString(colonne, QLatin1Char(' '));
        else
            gauche = gauche.leftJustified(colonne);
        // Starting and indenting at colonne keeps every line of a help text under the help column.
        texte += gauche + coupe(l.second, colonne, colonne) + QLatin1Char('\n');
    }
    return texte;
}

QString LigneCommande::version() const
{
    // The dated version, ended by a line break, as --version prints it.
    return mProgramme + QLatin1Char(' ') + version_datee_kavrilo() + QLatin1Char('\n');
}

OptionCommande option_langue()
{
    // Neither a command nor tied to one, so usage() shows it in brackets on the program's own
    // line.
    return {kLangue, QStringLiteral("fr|en"),
            QCoreApplication::translate("LigneCommande",
                                        "la langue des fenêtres et des messages : fr (français) ou "
                                        "en (anglais), au lieu de celle du système (variables "
                                        "LANGUAGE, LC_ALL, LC_MESSAGES, LANG)")};
}

QString version_kavrilo()
{
    return QStringLiteral(KAV_VERSION);
}

QString date_version_kavrilo()
{
    const QDate jour = QDate::fromString(QStringLiteral(KAV_DATE_VERSION), Qt::ISODate);
    // A yyyy-MM-dd date is shown as dd/MM/yyyy; one that does not parse gives an empty text, and
    // version_datee_kavrilo() then shows the version alone.
    return jour.isValid() ? jour.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString version_datee_kavrilo()
{
    const QString date = date_version_kavrilo();
    return date.isEmpty() ? version_kavrilo() : version_kavrilo() + QStringLiteral(" - ") + date;
}

QString nom_programme(const QStringList &arguments, const QString &parDefaut)
{
    // The name is taken from the path in the first argument, with ".exe" dropped in any case:
    // "C:/x/prog.EXE" gives "prog"; no argument gives parDefaut.
    QString nom = QFileInfo(arguments.value(0)).fileName();
    if (nom.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        nom.chop(4);
    return nom.isEmpty() ? parDefaut : nom;
}

QStringList arguments_programme(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace kav
