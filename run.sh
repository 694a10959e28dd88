#!/bin/sh
# Installs what is missing, builds, lays out the program folder in
# $HOME/Kavrilo and starts the game ("./run.sh editeur" starts the editor).
set -e
cd "$(dirname "$0")"
DOSSIER="${KAVRILO_DOSSIER:-$HOME/Kavrilo}"
./scripts/installe.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
cmake --install build --prefix "$DOSSIER"
if [ "$1" = "editeur" ]; then
  exec "$DOSSIER/Editeur"
else
  exec "$DOSSIER/Kavrilo"
fi
