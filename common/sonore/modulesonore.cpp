// The sound module: the program's sound player and reading voice, for the
// programs that load them at their first use (ModuleSonore).

#include "core/servicessonores.h"
#include "ui/lecteurqt.h"
#include "voix/voixespeak.h"

#include <QtGlobal>

namespace {

class ServicesQt final : public kav::ServicesSonores
{
public:
    kav::LecteurSon &lecteur() override { return mLecteur; }
    kav::Voix &voix() override { return mVoix; }

private:
    kav::LecteurQt mLecteur;
    kav::VoixEspeak mVoix{mLecteur};
};

} // namespace

// The caller takes the object and deletes it (ModuleSonore holds it in a
// unique_ptr) before the application object goes.
extern "C" Q_DECL_EXPORT kav::ServicesSonores *kav_cree_services_sonores()
{
    return new ServicesQt;
}
