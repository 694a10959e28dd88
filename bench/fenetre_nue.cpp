// The floor the programs' start is measured against: a bare Qt Widgets
// window, shown at once. With --ecran it covers the screen, as the game's
// board does, so that its back buffer is as large as the board's.

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool ecran = argc > 1 && std::strcmp(argv[1], "--ecran") == 0;
    QApplication application(argc, argv);
    QWidget fenetre;
    if (ecran && QGuiApplication::primaryScreen())
        fenetre.setGeometry(QGuiApplication::primaryScreen()->geometry());
    else
        fenetre.resize(640, 480);
    fenetre.show();
    return application.exec();
}
