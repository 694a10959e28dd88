#pragma once

#include <QMainWindow>

namespace kav {

// The editor's main window.
class Editeur : public QMainWindow
{
    Q_OBJECT
public:
    explicit Editeur(QWidget *parent = nullptr);
};

} // namespace kav
