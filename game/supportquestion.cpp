#include "supportquestion.h"

#include "cliqueimage.h"
#include "complement.h"
#include "contextejeu.h"
#include "etatjeu.h"
#include "service.h"

#include "core/dossiers.h"
#include "core/enregistrement.h"
#include "core/fichiers.h"
#include "core/hasard.h"
#include "core/son.h"
#include "core/theme.h"
#include "core/typographie.h"
#include "core/voix.h"
#include "ui/application.h"
#include "ui/imagebmp.h"

#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>

namespace kav {

namespace {

// The designed window, in twips.
constexpr int kLargeur = 9600;
constexpr int kHauteur = 6885;
const QColor kFond(0, 128, 128);
const QColor kGris(192, 192, 192);
const QColor kVert(0, 255, 0);
const QColor kRouge(255, 0, 0);
// The frame of the row read aloud: bright on the teal window, outside the
// row's text so that the text itself never changes.
const QColor kCadreLecture(255, 255, 0);
constexpr int kCadreX = 150, kCadreY = 3705, kCadreL = 9255, kCadreH = 600, kCadreTrait = 45;

Voix *voix_de_lecture(const ContexteJeu &contexte)
{
    return contexte.etat && contexte.etat->lecture_voix ? contexte.services.voix : nullptr;
}

void colore(QLabel *etiquette, const QColor &couleur)
{
    QPalette p = etiquette->palette();
    p.setColor(QPalette::WindowText, couleur);
    etiquette->setPalette(p);
}

bool blanc(const QString &texte)
{
    return texte.trimmed().isEmpty();
}

// A text longer than its label is written smaller, down to a readable
// size, rather than cut off: a teacher's long title or answer stays whole.
// A single line only needs to fit across; the font's descent may pass the
// designed height, as it did on the original labels.
// Sizes are designed points, drawn at the display scale.
void ajuste_police(QLabel *etiquette, double taille)
{
    constexpr double kMinimum = 8.0;
    QFont police = etiquette->font();
    const QString texte = etiquette->text();
    const bool retour = etiquette->wordWrap();
    for (double t = taille; t >= kMinimum; t -= 0.5) {
        police.setPointSizeF(points(t));
        const QFontMetrics mesure(police);
        const int largeur = mesure.horizontalAdvance(texte);
        if (largeur <= etiquette->width())
            break;
        if (retour) {
            const QRect besoin = mesure.boundingRect(QRect(0, 0, etiquette->width(), 100000),
                                                     Qt::TextWordWrap, texte);
            if (besoin.width() <= etiquette->width() && besoin.height() <= etiquette->height())
                break;
        }
    }
    etiquette->setFont(police);
}

QString indice(const QString &nom, int r)
{
    return nom + QStringLiteral("(%1)").arg(r);
}

} // namespace

SupportQuestion::SupportQuestion(ContexteJeu &contexte, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , mContexte(contexte)
    , mLecture(voix_de_lecture(contexte))
{
    setObjectName(QStringLiteral("support_question"));
    setFixedSize(px(kLargeur), px(kHauteur));
    setFont(police(QStringLiteral("MS Sans Serif"), 8.25, true));
    QPalette p = palette();
    p.setColor(QPalette::Window, kFond);
    setPalette(p);
    setAutoFillBackground(false);
    Minuterie2.setInterval(kClignotement);
    connect(&Minuterie2, &QTimer::timeout, this, &SupportQuestion::clignote);
    cree_controles();
    charge();
}

void SupportQuestion::cree_controles()
{
    // Every text here is the teacher's, shown as typed: "<b>" is an answer,
    // not markup.
    etiqu_matiere = new QLabel(this);
    etiqu_matiere->setObjectName(QStringLiteral("etiqu_matière"));
    etiqu_matiere->setTextFormat(Qt::PlainText);
    etiqu_matiere->setGeometry(px(900), px(300), px(2655), px(555));
    etiqu_matiere->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    etiqu_matiere->setWordWrap(true);
    etiqu_matiere->setFont(police(QStringLiteral("MS Sans Serif"), 24, true));
    colore(etiqu_matiere, QColor(0, 255, 255));

    Etiqu_question = new QLabel(this);
    Etiqu_question->setObjectName(QStringLiteral("Etiqu_question"));
    Etiqu_question->setTextFormat(Qt::PlainText);
    Etiqu_question->setGeometry(px(240), px(960), px(4035), px(2715));
    Etiqu_question->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Etiqu_question->setWordWrap(true);
    Etiqu_question->setFont(police(QStringLiteral("MS Sans Serif"), 12, true));
    colore(Etiqu_question, Qt::white);

    support_image = new QLabel(this);
    support_image->setObjectName(QStringLiteral("support_image"));
    // The designed box (4875 x 3675) reaches down into the first answer
    // row: it stops one designed pixel above the frame of that row, so that
    // a tall picture never lies under the frame read aloud.
    support_image->setGeometry(px(4440), px(180), px(4875), px(kCadreY - 15 - 180));
    support_image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    support_image->hide();
    photo = new QLabel(support_image);
    photo->setObjectName(QStringLiteral("photo"));
    photo->setGeometry(px(60), 0, px(4800), px(kCadreY - 15 - 180));

    btn_aide = new CliqueImage(this);
    btn_aide->setObjectName(QStringLiteral("btn_aide"));
    btn_aide->setGeometry(px(180), px(300), px(630), px(570));
    btn_aide->setAccessibleName(QStringLiteral("Aide"));
    btn_aide->hide();
    btn_son = new CliqueImage(this);
    btn_son->setObjectName(QStringLiteral("btn_son"));
    btn_son->setGeometry(px(3660), px(300), px(630), px(570));
    btn_son->setAccessibleName(tr("Écouter la question"));
    btn_son->hide();

    const QFont grande = police(QStringLiteral("MS Sans Serif"), 12, true);
    for (int r = 0; r < QuestionPosee::kLignes; ++r) {
        const QRect image(px(180), px(3720 + 600 * r), px(945), px(570));
        Image_reponseA[r] = new QLabel(this);
        Image_reponseA[r]->setObjectName(indice(QStringLiteral("Image_réponseA"), r));
        Image_reponseA[r]->setGeometry(image);
        Image_reponseA[r]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Image_reponseE[r] = new QLabel(this);
        Image_reponseE[r]->setObjectName(indice(QStringLiteral("Image_réponseE"), r));
        Image_reponseE[r]->setGeometry(image);
        Image_reponseE[r]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Image_reponseE[r]->hide();

        etiqu_Reponse[r] = new QLabel(this);
        etiqu_Reponse[r]->setObjectName(indice(QStringLiteral("etiqu_Réponse"), r));
        etiqu_Reponse[r]->setGeometry(px(1260), px(3840 + 600 * r), px(r < 2 ? 8115 : 8055),
                                      px(375));
        etiqu_Reponse[r]->setFont(grande);
        etiqu_Reponse[r]->setTextFormat(Qt::PlainText);
        etiqu_Reponse[r]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // The click areas lie above the pictures and texts of their rows.
    for (int r = 0; r < QuestionPosee::kLignes; ++r) {
        btn_reponse[r] = new CliqueImage(this);
        btn_reponse[r]->setObjectName(indice(QStringLiteral("btn_reponse"), r));
        if (r == 0)
            btn_reponse[r]->setGeometry(px(180), px(3840), px(9195), px(435));
        else
            btn_reponse[r]->setGeometry(px(180), px(4320 + 600 * (r - 1)), px(9195), px(555));
        btn_reponse[r]->setProperty("Tag", QStringLiteral("1"));
        btn_reponse[r]->hide();
        connect(btn_reponse[r], &CliqueImage::clic, this, [this, r] { clic_reponse(r); });
    }

    // Above everything, and never in the way of a click.
    cadre_lecture = new QFrame(this);
    cadre_lecture->setObjectName(QStringLiteral("cadre_lecture"));
    cadre_lecture->setFrameStyle(QFrame::Box | QFrame::Plain);
    cadre_lecture->setLineWidth(px(kCadreTrait));
    QPalette cadre = cadre_lecture->palette();
    cadre.setColor(QPalette::WindowText, kCadreLecture);
    cadre_lecture->setPalette(cadre);
    cadre_lecture->setAttribute(Qt::WA_TransparentForMouseEvents);
    cadre_lecture->hide();
    mLecture.setChangementLigne([this](int ligne) { eclaire_ligne(ligne); });

    // What the two buttons do; their pictures are set as they are shown.
    connect(btn_aide, &CliqueImage::clic, this, &SupportQuestion::clic_aide);
    connect(btn_son, &CliqueImage::clic, this, &SupportQuestion::clic_son);
}

void SupportQuestion::clic_son()
{
    if (!mQuestion || mFermee)
        return;
    if (!mLecture.possible()) {
        mContexte.sons->joue_fichier(mQuestion->fiche().son, false);
        return;
    }
    // Not while an answer is being judged or the help is open: the
    // reading would speak over their sounds.
    if (mOccupe)
        return;
    lit_question(true);
}

void SupportQuestion::lit_question(bool rejoue)
{
    if (!mQuestion || mFermee || !mLecture.possible())
        return;
    const FicheQuestion &fiche = mQuestion->fiche();
    // The theme's texts in their languages: the questionnaire's title and
    // the question in the questions' one, each answer in the answers' one.
    const EtatJeu &jeu = *mContexte.etat;
    const int joueur = jeu.joueur_actif == 2 ? 2 : 1;
    const QString langueQuestions = jeu.langue_questions[joueur];
    const QString langueReponses = jeu.langue_reponses[joueur];
    QList<LectureAVoix::Morceau> morceaux;
    // The question's sound is heard first. When it is the question's own
    // reading (its voice or a recording of it), it says the question and
    // only the answers follow; any other sound (a cow's "meuh") is heard,
    // then the question is read for the pupil who cannot read it. A sound
    // named but missing or unreadable leaves the question to read at once.
    const int duree = blanc(fiche.son) ? -1 : duree_wav(fiche.son);
    const int attente = std::max(duree, 0);
    if (duree <= 0 || !est_lecture_de_question(fiche.son)) {
        morceaux.append({mTitre, LectureAVoix::kAucuneLigne, langueQuestions});
        morceaux.append({fiche.question, LectureAVoix::kAucuneLigne, langueQuestions});
    }
    // Silenced before the sound starts again, so that stopping the voice
    // never cuts the sound.
    mLecture.arrete();
    if (rejoue && !blanc(fiche.son))
        mContexte.sons->joue_fichier(fiche.son, false);
    for (int r = 0; r < QuestionPosee::kLignes; ++r)
        if (mQuestion->reponse_de_ligne(r) >= 0)
            morceaux.append({mQuestion->texte_de_ligne(r), r, langueReponses});
    mLecture.lit(morceaux, attente);
}

void SupportQuestion::eclaire_ligne(int ligne)
{
    if (ligne < 0 || ligne >= QuestionPosee::kLignes) {
        cadre_lecture->hide();
        return;
    }
    cadre_lecture->setGeometry(px(kCadreX), px(kCadreY + 600 * ligne), px(kCadreL), px(kCadreH));
    cadre_lecture->raise();
    cadre_lecture->show();
}

void SupportQuestion::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Read once, as the window first shows; the sound button reads again.
    if (mLectureCommencee)
        return;
    mLectureCommencee = true;
    if (!mOccupe && etat() == QuestionPosee::Etat::AttenteReponse)
        lit_question(false);
}

void SupportQuestion::charge()
{
    EtatJeu &etat = *mContexte.etat;
    etat.reponse_juste = false;
    etat.bilan = BilanQuestion();

    const QScreen *ecran = QGuiApplication::primaryScreen();
    const QRect e = ecran ? ecran->geometry() : QRect(0, 0, 1024, 768);
    move(e.x() + (e.width() - width()) / 2, e.y() + (e.height() - height()) / 2);

    mFond = mContexte.service->charge_image(QStringLiteral("PAL16.BMP"));
    support_image->setPixmap(mFond);

    const int joueur = std::clamp(etat.joueur_actif, 1, 2);
    const int numero = std::clamp(etat.num_questionnaire, 1, 10);
    mTitre = etat.titres_questionnaires[joueur][numero].mid(2);
    etiqu_matiere->setText(espaces_insecables(mTitre));
    ajuste_police(etiqu_matiere, 24);

    prepare_question();
    etat.bilan.texte_question = mQuestion->fiche().question;
    mOuverture = maintenant();

    mLigneClignotante = -1;
    Minuterie2.start();
}

void SupportQuestion::prepare_question()
{
    EtatJeu &etat = *mContexte.etat;
    etat.texte_complement.clear();
    etat.image_complement.clear();
    etat.son_complement.clear();

    const int joueur = std::clamp(etat.joueur_actif, 1, 2);
    const QString theme = etat.dossier_theme[joueur];
    const QString fichier = nom_questionnaire(theme, etat.num_questionnaire);
    const QuestionJeu lue = lit_question_jeu(fichier, etat.num_question, theme);
    HasardStandard secours;
    Hasard &hasard = mContexte.services.hasard ? *mContexte.services.hasard : secours;
    mQuestion.emplace(lue.fiche, lue.nbReponses, etat.mise, hasard);
    const FicheQuestion &fiche = mQuestion->fiche();

    montre_image(fiche.image);
    QCoreApplication::processEvents();
    if (!blanc(fiche.son))
        mContexte.sons->joue_fichier(fiche.son, false);
    if (mQuestion->aide_presente()) {
        btn_aide->setImages(mContexte.service->Dessin_aide(), mContexte.service->Dessin_AideE());
        btn_aide->show();
    }
    // With reading aloud, the sound button always reads everything again.
    if (!fiche.son.isEmpty() || mLecture.possible()) {
        btn_son->setImages(mContexte.service->Dessin_son(), mContexte.service->dessin_SonE());
        btn_son->show();
    }
    Etiqu_question->setText(espaces_insecables(fiche.question));
    ajuste_police(Etiqu_question, 12);
    place_reponses();
}

QDateTime SupportQuestion::maintenant() const
{
    return mContexte.services.horloge ? mContexte.services.horloge->maintenant()
                                      : QDateTime::currentDateTime();
}

void SupportQuestion::montre_image(const QString &chemin)
{
    if (blanc(chemin) || !fichier_existe(chemin))
        return;
    QImage image = charge_image_fichier(chemin);
    if (image.isNull())
        return;
    // At the display scale; a picture larger than its box is shrunk to fit,
    // keeping its shape.
    const QSize place = support_image->size();
    const QPixmap p = a_l_echelle_dans(image, place);
    photo->setPixmap(p);
    photo->resize(p.deviceIndependentSize().toSize());
    photo->move((place.width() - photo->width()) / 2, (place.height() - photo->height()) / 2);
    support_image->show();
}

void SupportQuestion::place_reponses()
{
    const QPixmap allume = mContexte.service->charge_image(QStringLiteral("btnch1.BMP"));
    const QPixmap eteint = mContexte.service->charge_image(QStringLiteral("btnch2.bmp"));
    for (int r = 0; r < QuestionPosee::kLignes; ++r) {
        const int i = mQuestion->reponse_de_ligne(r);
        if (i < 0) {
            etiqu_Reponse[r]->clear();
            Image_reponseA[r]->hide();
            btn_reponse[r]->hide();
            continue;
        }
        etiqu_Reponse[r]->setText(espaces_insecables(mQuestion->texte_de_ligne(r)));
        // A screen reader names the row by the answer it gives.
        btn_reponse[r]->setAccessibleName(tr("Réponse %1 : %2")
                                              .arg(r + 1)
                                              .arg(mQuestion->texte_de_ligne(r)));
        ajuste_police(etiqu_Reponse[r], 12);
        etiqu_Reponse[r]->setProperty("Tag", i == 0 ? QStringLiteral("J") : QStringLiteral("F"));
        Image_reponseE[r]->setPixmap(allume);
        Image_reponseA[r]->setPixmap(eteint);
        Image_reponseA[r]->show();
        btn_reponse[r]->show();
    }
}

void SupportQuestion::clignote()
{
    const auto bascule = [this](int r) {
        Image_reponseA[r]->setVisible(!Image_reponseA[r]->isVisible());
        Image_reponseE[r]->setVisible(!Image_reponseE[r]->isVisible());
    };
    if (mLigneClignotante < 0) {
        for (int r = 0; r < mQuestion->nb_reponses(); ++r)
            bascule(r);
    } else {
        bascule(mLigneClignotante);
    }
}

QuestionPosee::Etat SupportQuestion::etat() const
{
    if (mFermee || !mQuestion)
        return QuestionPosee::Etat::Fermee;
    return mQuestion->etat();
}

bool SupportQuestion::laisse_passer()
{
    QCoreApplication::processEvents();
    return !mFermee;
}

void SupportQuestion::clic_reponse(int c)
{
    if (mOccupe || mFermee || !mQuestion->cliquable(c))
        return;
    mOccupe = true;
    mLecture.arrete();
    btn_reponse[c]->hide();
    Minuterie2.stop();
    if (!laisse_passer())
        return;

    EtatJeu &etat = *mContexte.etat;
    const QuestionPosee::Jugement jugement = mQuestion->clic(c);
    if (jugement == QuestionPosee::Jugement::Juste || jugement == QuestionPosee::Jugement::Fausse) {
        etat.bilan.repondu = true;
        if (mOuverture.isValid())
            etat.bilan.ms_premier_clic = std::max<qint64>(0, mOuverture.msecsTo(maintenant()));
        etat.bilan.juste_premier_clic = jugement == QuestionPosee::Jugement::Juste;
        if (jugement == QuestionPosee::Jugement::Fausse) {
            ++etat.bilan.clics_faux;
            etat.bilan.reponse_fausse = mQuestion->texte_de_ligne(c);
        }
    }
    if (jugement == QuestionPosee::Jugement::JusteApresFausse) {
        mLigneClignotante = -1;
        mOccupe = false;
        accept();
        return;
    }

    // Colour the answers: the right one green when it was clicked, red when
    // it was missed, the others grey.
    const int j = mQuestion->ligne_juste();
    for (int r = 0; r < mQuestion->nb_reponses(); ++r) {
        btn_reponse[r]->hide();
        Image_reponseA[r]->hide();
        Image_reponseE[r]->hide();
        if (r != j)
            colore(etiqu_Reponse[r], kGris);
        else
            colore(etiqu_Reponse[r], r == c ? kVert : kRouge);
    }
    etat.reponse_juste = jugement == QuestionPosee::Jugement::Juste;
    if (!laisse_passer())
        return;

    // After each sound that is waited for, the events held meanwhile run
    // before anything else starts: an Escape pressed during the sound (or
    // during the pause that stands in for it) closes the window for good.
    if (etat.reponse_juste) {
        mContexte.sons->son_au_hasard(mContexte.service->liste_gagnes());
        if (!laisse_passer())
            return;
        etat.mode_complement = ModeComplement::ApresJuste;
        const int joueur = std::clamp(etat.joueur_actif, 1, 2);
        if (etat.explications_si_juste[joueur] == 1 && !etape_explication())
            return;
        mOccupe = false;
        accept();
        return;
    }

    if (!laisse_passer())
        return;
    mContexte.sons->son_au_hasard(mContexte.service->liste_perdus());
    if (!laisse_passer())
        return;
    etat.mode_complement = ModeComplement::ApresFausse;
    if (!etape_explication())
        return;
    // Only the right answer's row now blinks and can be clicked.
    btn_reponse[j]->setProperty("Tag", QStringLiteral("2"));
    btn_reponse[j]->show();
    Image_reponseE[j]->show();
    mLigneClignotante = j;
    Minuterie2.start();
    mOccupe = false;
}

bool SupportQuestion::prepare_complement(const ContenuComplement &contenu)
{
    EtatJeu &etat = *mContexte.etat;
    const bool present = contenu.a_montrer();
    etat.texte_complement = blanc(contenu.texte) ? QString() : contenu.texte;
    etat.image_complement = blanc(contenu.image) ? QString() : contenu.image;
    etat.son_complement = present && !blanc(contenu.son) ? contenu.son : QString();
    if (contenu.son_seul())
        mContexte.sons->joue_fichier(contenu.son, true);
    return present;
}

void SupportQuestion::ouvre_complement()
{
    Complement vue(mContexte, this);
    // Building the viewer lets pending events run: one may have closed this
    // window. Nothing then opens over it.
    if (mFermee)
        return;
    vue.exec();
}

bool SupportQuestion::etape_explication()
{
    const bool present = prepare_complement(mQuestion->explication());
    if (!laisse_passer())
        return false;
    if (present) {
        ouvre_complement();
        if (mFermee)
            return false;
    }
    mContexte.sons->joue_son(QStringLiteral("clic_04.wav"), true);
    return laisse_passer();
}

void SupportQuestion::clic_aide()
{
    // Not in the middle of judging an answer: the help waits for its turn.
    if (mFermee || mOccupe || !mQuestion)
        return;
    mLecture.arrete();
    if (mQuestion->aide_presente())
        mContexte.etat->bilan.aide = true;
    // Busy until the help is over: the viewer's construction and a help
    // sound played alone let pending events run, and a second tap on "?"
    // or a click on an answer must not start another help or a judgement
    // underneath.
    mOccupe = true;
    const bool present = prepare_complement(mQuestion->aide());
    if (present && !mFermee) {
        mContexte.etat->mode_complement = ModeComplement::Aide;
        Minuterie2.stop();
        ouvre_complement();
        if (!mFermee)
            Minuterie2.start();
    }
    mOccupe = false;
}

void SupportQuestion::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.fillRect(rect(), kFond);
    if (!mFond.isNull())
        peintre.drawPixmap(0, 0, mFond);
    // The white frame, 5 designed pixels wide, drawn inside its rectangle.
    const QRectF forme(px(60), px(60), px(9435), px(6795));
    const qreal trait = px(75);
    peintre.setPen(QPen(Qt::white, trait, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(forme.adjusted(trait / 2, trait / 2, -trait / 2, -trait / 2));
}

void SupportQuestion::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // No other key does anything.
    event->accept();
}

void SupportQuestion::reject()
{
    // Escape: closed at once, with no further colour, sound or viewer.
    // Wrong, unless the right answer was clicked first: that answer stands.
    if (mFermee)
        return;
    mLecture.arrete();
    if (mQuestion)
        mQuestion->abandonne();
    mContexte.etat->reponse_juste = mQuestion && mQuestion->reponse_juste();
    done(QDialog::Rejected);
}

void SupportQuestion::done(int resultat)
{
    mFermee = true;
    Minuterie2.stop();
    mLecture.arrete();
    QDialog::done(resultat);
    // The board repaints before the turn goes on.
    QCoreApplication::processEvents();
}

} // namespace kav
