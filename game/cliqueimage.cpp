/*
 * Makes CliqueImage a QLabel that emits clic when a left press and release both fall inside it,
 * swapping pictures while held. It also gives the label a screen-reader interface. The constructor
 * installs an accessibility factory once per process; Qt asks it for interfaces and it answers
 * only for CliqueImage objects. For those it builds AccessibleCliqueImage, which takes its name,
 * checked state and press action from the label.
 */
#include "cliqueimage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace kav {

namespace {

class AccessibleCliqueImage : public QAccessibleWidget
{
public:
    explicit AccessibleCliqueImage(CliqueImage *image)
        : QAccessibleWidget(image, QAccessible::Button)
    {
    }

    CliqueImage *image() const { return static_cast<CliqueImage *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        // Only the name is derived here; every other text comes from the base.
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // A transparent area has no text of its own: what it is called.
        QString nom = image()->accessibleName();
        if (nom.isEmpty())
            nom = image()->text();
        if (nom.isEmpty())
            nom = image()->toolTip();
        return nom;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant coche = image()->property("coche");
        // Without a "coche" property the QVariant is invalid, and the button is not reported as
        // checkable.
        if (coche.isValid()) {
            s.checkable = true;
            s.checked = coche.toBool();
        }
        return s;
    }

    QStringList actionNames() const override
    {
        // Press comes first so that it is the default action.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override
    {
        // A hidden or disabled image is not clicked; the request falls to the base, as a mouse
        // could not click it either.
        if (action == pressAction() && image()->isVisible() && image()->isEnabled())
            Q_EMIT image()->clic();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt owns the interfaces a factory makes and deletes them with their object.
QAccessibleInterface *fabrique(const QString &classe, QObject *objet)
{
    // Any other object gets null, which leaves it to Qt's other factories.
    if (classe == QLatin1String(CliqueImage::staticMetaObject.className()))
        if (auto *image = qobject_cast<CliqueImage *>(objet))
            return new AccessibleCliqueImage(image);
    return nullptr;
}

} // namespace

CliqueImage::CliqueImage(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    // A static local's initializer runs only on the first construction, so the factory is never
    // installed twice.
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    Q_UNUSED(installee);
}

void CliqueImage::setImages(const QPixmap &normale, const QPixmap &enfoncee)
{
    mNormale = normale;
    mEnfoncee = enfoncee;
    setPixmap(mNormale);
}

void CliqueImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    mEnfonce = true;
    if (!mEnfoncee.isNull())
        setPixmap(mEnfoncee);
}

void CliqueImage::mouseReleaseEvent(QMouseEvent *event)
{
    // A release with no left press recorded on this label, such as one that began elsewhere, goes
    // to QLabel.
    if (event->button() != Qt::LeftButton || !mEnfonce) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    mEnfonce = false;
    if (!mNormale.isNull())
        setPixmap(mNormale);
    // Dragging off before release restores the picture but emits no clic.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clic();
}

} // namespace kav
