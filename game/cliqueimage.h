#pragma once

#include <QLabel>

namespace kav {

// A picture or a transparent area that answers the mouse: it shows its
// pressed picture while held down, and is clicked when the press and the
// release both fall inside it. A tap on a touch screen clicks it the same way.
// Screen readers see it as a button: its name is its accessible name, else
// its text, else its tooltip; a switch sets the property "coche" (bool) to be
// told as checked or not; the press action clicks it.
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
