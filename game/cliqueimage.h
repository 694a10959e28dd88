#pragma once

#include <QLabel>

namespace kav {

// A picture or a transparent area that answers the mouse: it shows its
// pressed picture while held down, and is clicked when the press and the
// release both fall inside it.
class CliqueImage : public QLabel
{
    Q_OBJECT

public:
    explicit CliqueImage(QWidget *parent = nullptr);

    // Shows `normale`, and `enfoncee` while the left button holds it down.
    void setImages(const QPixmap &normale, const QPixmap &enfoncee);

Q_SIGNALS:
    void clic();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool mEnfonce = false;
    QPixmap mNormale;
    QPixmap mEnfoncee;
};

} // namespace kav
