// The editor as shipped, plus the test driver: the tests that run the whole
// program and stop it as a crash would give it a script of commands through
// KAVRILO_ESSAI_SCRIPT.

#include "lancement.h"
#include "scriptessai.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    // The shipped editor's name: the same user folders (its recovery copies).
    QCoreApplication::setApplicationName(QStringLiteral("Editeur"));
    return kav::lance_editeur(argc, argv, [](kav::Editeur &editeur) {
        kav::ScriptEssai::depuisEnvironnement(editeur);
    });
}
