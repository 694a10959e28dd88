// The floor the programs' start is measured against: a bare Qt Widgets
// window, shown at once.

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.resize(640, 480);
    fenetre.show();
    return application.exec();
}
