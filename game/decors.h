#pragma once

#include <QWidget>

namespace kav {

// The board window: the game's main window.
class Decors : public QWidget
{
    Q_OBJECT
public:
    explicit Decors(QWidget *parent = nullptr);
};

} // namespace kav
