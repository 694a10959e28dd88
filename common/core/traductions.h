#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>

namespace kav {

// The interface's texts go through Qt's translation system with French as
// the source: tr() in a QObject, QCoreApplication::translate elsewhere,
// QT_TRANSLATE_NOOP in tables translated where they are shown. Each part's
// English catalogue is built into its program under ":/traductions".

// Installs on the running application object the translators of
// langue_interface(): every ":/traductions/*_<langue>.qm" built into the
// program, Qt's own texts in that language (Debian's qtbase_fr for French;
// Qt's own are English already) and the default QLocale of that language.
// Again after a new application object, or after the language changed: the
// previous ones are taken off first. Gives the number of our catalogues
// installed (none for French, the source).
int installe_traductions();

// The locale of the interface language (numbers, dates): France's or the
// United Kingdom's.
QLocale locale_interface();

// The value of --langue in the arguments, as LigneCommande will read it
// ("--langue en", "--langue=en", "-langue en"), empty when not given.
QString langue_des_arguments(const QStringList &arguments);

// The command line is read before the program's application object, so that
// --help and a mistyped option need no display; its texts are translated all
// the same. This holds a bare QCoreApplication for that time, with the
// interface language set from --langue (when valid) and its translators.
// Destroy it before making the program's own application object. Does
// nothing when an application object already exists, or when the command
// line holds nothing but the program's name.
class LangueAvantApplication
{
public:
    explicit LangueAvantApplication(const QStringList &arguments);
    ~LangueAvantApplication();
    LangueAvantApplication(const LangueAvantApplication &) = delete;
    LangueAvantApplication &operator=(const LangueAvantApplication &) = delete;

private:
    int mArgc = 1;
    QByteArray mNom;
    char *mArgv[2] = {nullptr, nullptr};
    std::unique_ptr<QCoreApplication> mApplication;
};

} // namespace kav
