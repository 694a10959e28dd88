#pragma once

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace kav {

// One option of a program's command line. Each program lists its options in
// one table, and its usage is made from that table: adding an option is
// adding a line to it.
struct OptionCommande
{
    QString nom;            // without the dashes: "dossier" for --dossier
    QString valeur;         // the value's name in the usage ("DOSSIER"); empty for a switch
    QString aide;           // what it does, in the interface language
    QStringList avec = {};  // the commands it belongs to ("verifier"); none for a setting
    bool commande = false;  // starts a command of its own, run without a window
    QString suite = {};     // that command's usage after "--nom VALEUR": what it
                            // needs ("NN FICHIER.gift"); its other options are
                            // added in brackets
};

// A program's command line read with QCommandLineParser, and its usage in
// the interface language. Reading it needs no display, so --help, --version
// and a mistyped option never open a window (LangueAvantApplication gives it
// its translations before the program's application object).
class LigneCommande
{
    Q_DECLARE_TR_FUNCTIONS(LigneCommande)

public:
    // programme: the name shown in the usage and the version line;
    // description: the paragraph below the usage lines.
    LigneCommande(QString programme, QString description, QList<OptionCommande> options);

    // Reads the arguments (the program's name first, as main receives them).
    // Gives the exit code when the program must stop here: --help writes the
    // usage on sortie (0), --version the version (0); an unknown option, a
    // missing or unexpected value, two commands at once, an option without its
    // command, a plain argument with no command, or a --langue that is not an
    // interface language write the reason and the usage on erreurs (2). Nothing when the program goes on. A command checks
    // its own plain arguments (positionnels()).
    std::optional<int> analyse(const QStringList &arguments, QTextStream &sortie,
                               QTextStream &erreurs);

    // The reason and the usage on erreurs; gives 2, the code of a bad command line.
    int refuse(const QString &raison, QTextStream &erreurs) const;

    // After analyse: whether an option was given, its value, the plain arguments.
    bool present(const QString &nom) const { return mParseur.isSet(nom); }
    QString valeur(const QString &nom) const { return mParseur.value(nom); }
    QStringList positionnels() const { return mParseur.positionalArguments(); }
    // The command given (its option's name), empty for none.
    QString commande() const;

    QString usage() const;
    QString version() const;

private:
    QString raisonErreur(const QStringList &arguments) const;

    QString mProgramme;
    QString mDescription;
    QList<OptionCommande> mOptions;
    QCommandLineParser mParseur;
};

// --langue fr|en, the interface language, in both programs' tables: read
// before anything is shown (LangueAvantApplication), checked by analyse.
OptionCommande option_langue();

// The version of both programs: the number, and the day of the build as
// dd/mm/yyyy.
QString version_kavrilo();
QString date_version_kavrilo();
// "1.0 - 13/12/2026": what --version prints after the program's name.
QString version_datee_kavrilo();

// The name a program was started under: the base name of its first argument
// ("kavrilo-editeur" through the package's link), or parDefaut.
QString nom_programme(const QStringList &arguments, const QString &parDefaut);

// The program's arguments as QCoreApplication gives them, its name first, to
// be read before any application object exists.
QStringList arguments_programme(int argc, char *argv[]);

} // namespace kav
