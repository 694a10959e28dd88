// A drag source for looking at drops under Xvfb: a small window that, when
// pressed, drags the files given on its command line as a file manager does
// (text/uri-list). Driven by xdotool; not a test.
//   glisse_fichier X Y FICHIER...
#include <QApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

namespace {

class Source : public QLabel
{
public:
    explicit Source(const QList<QUrl> &urls)
        : mUrls(urls)
    {
        setText(QStringLiteral("Glisser : ") + urls.value(0).fileName());
        setMargin(12);
        setStyleSheet(QStringLiteral("background: #ffffe0; border: 1px solid gray;"));
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        auto *donnees = new QMimeData;
        donnees->setUrls(mUrls);
        drag->setMimeData(donnees);
        drag->exec(Qt::CopyAction);
    }

private:
    QList<QUrl> mUrls;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 4)
        return 2;
    QList<QUrl> urls;
    for (int i = 3; i < a.size(); ++i)
        urls.append(QUrl::fromLocalFile(a.at(i)));
    Source source(urls);
    source.move(a.at(1).toInt(), a.at(2).toInt());
    source.show();
    return application.exec();
}
