#pragma once

#include <QLabel>

namespace kav {

// A picture, or with no picture a transparent area, that reports a click
// when the press and the release both fall inside it.
class ImageCliquable : public QLabel
{
    Q_OBJECT

public:
    explicit ImageCliquable(QWidget *parent = nullptr);

Q_SIGNALS:
    void enfonce();
    void relache();
    void clique();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool mEnfonce = false;
};

} // namespace kav
