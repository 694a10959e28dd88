/*
 * Starts the editor without a window callback and returns its exit code.
 */
#include "lancement.h"

int main(int argc, char *argv[])
{
    return kav::lance_editeur(argc, argv);
}
