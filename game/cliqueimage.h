#pragma once

#include <QLabel>

namespace kav {

// A picture or a transparent area that answers the mouse: pressed and
// released (for the pressed look) and clicked when the press and the
// release both fall inside it.
class CliqueImage : public QLabel
{
    Q_OBJECT

public:
    explicit CliqueImage(QWidget *parent = nullptr);

Q_SIGNALS:
    void presse();
    void relache();
    void clic();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool mEnfonce = false;
};

} // namespace kav
