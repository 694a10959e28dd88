/*
 * Runs the race on the board: it loads each player's questionnaires and the circuit, labels the
 * squares with questionnaire titles, and for each turn takes a stake, asks a question through
 * mPoseQuestion, moves the car on a right answer, then passes the turn through the indicator
 * animation or ends with the win and end pictures. mPhase records which step is under way and
 * gates the public entry points. mInterrompu, set by interrompt, is checked after every call that
 * lets events run, since sounds and laisse_passer can reenter the engine. Profondeur keeps
 * mProfondeur counting the handlers on the call stack.
 */
#include "moteurcourse.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/langueinterface.h"
#include "core/messages.h"
#include "core/son.h"
#include "core/theme.h"
#include "core/voix.h"
#include "etatjeu.h"
#include "vuecourse.h"

#include <QCoreApplication>

namespace kav {

namespace {

// This file's texts for a person, under one translation context.
struct Textes
{
    Q_DECLARE_TR_FUNCTIONS(MoteurCourse)
};

} // namespace

namespace {

// A square whose tag begins with "GG", in any case, is grass: marque_cases gives it no
// questionnaire label.
bool estHerbe(const QString &tag)
{
    return tag.left(2).compare(QLatin1String("GG"), Qt::CaseInsensitive) == 0;
}

// Dark red for red, dark blue for blue.
QColor couleurJoueur(int joueur)
{
    return joueur == 2 ? QColor(0, 0, 128) : QColor(128, 0, 0);
}

// Counts the engine's handlers on the call stack.
class Profondeur
{
public:
    // Raises the counter for the scope's life and lowers it on every exit, early returns included;
    // copying is deleted so one scope cannot lower it twice.
    explicit Profondeur(int &compteur) : mCompteur(compteur) { ++mCompteur; }
    ~Profondeur() { --mCompteur; }
    Profondeur(const Profondeur &) = delete;
    Profondeur &operator=(const Profondeur &) = delete;

private:
    int &mCompteur;
};

} // namespace

MoteurCourse::MoteurCourse(EtatJeu &etat, Sonorisation &sons, Messages &messages,
                           Hasard &hasard, VueCourse &vue)
    : mEtat(etat)
    , mSons(sons)
    , mMessages(messages)
    , mHasard(hasard)
    , mVue(vue)
{
}

QString MoteurCourse::numero_case(int cellule) const
{
    return cellule >= 0 && cellule < kCases ? mNumeros[cellule] : QString();
}

QString MoteurCourse::texte_case(int cellule) const
{
    return cellule >= 0 && cellule < kCases ? mTextes[cellule] : QString();
}

void MoteurCourse::charge_questionnaires()
{
    mEtat.nb_questionnaires[1] = 0;
    mEtat.nb_questionnaires[2] = 0;
    const int joueurs = mEtat.nb_joueurs == 2 ? 2 : 1;
    for (int joueur = 1; joueur <= joueurs; ++joueur) {
        const ListeJeu liste = liste_questionnaires_jeu(mEtat.dossier_theme[joueur], mHasard);
        for (int n = 1; n <= 10; ++n) {
            // Slots 1 to 10 take entries 0 to 9 of the list; presents is how many questionnaires
            // were found.
            mEtat.titres_questionnaires[joueur][n] = liste.entrees[n - 1].titre;
            mEtat.ordre_questions[joueur][n] = liste.entrees[n - 1].ordre;
        }
        mEtat.nb_questionnaires[joueur] = liste.presents;
    }
}

bool MoteurCourse::charge_circuit(const QString &fichier)
{
    const bool lu = mCircuit.charge(fichier, mEtat.nb_joueurs);
    charge_tags(mCircuit.tags());
    return lu;
}

void MoteurCourse::charge_tags(const QStringList &tags)
{
    mCircuit.setTags(tags);
    if (mEtat.nb_joueurs != 2) {
        // The blue car is not placed in a one-player game.
        QStringList sansBleu = mCircuit.tags();
        for (QString &t : sansBleu) {
            // A '1' at index 3 of a tag puts the blue car there; turning it to '0' keeps the blue
            // car off the board.
            if (t.size() >= 4 && t.at(3) == QLatin1Char('1'))
                t[3] = QLatin1Char('0');
        }
        mCircuit.setTags(sansBleu);
    }
    const int indicateur = mCircuit.caseIndicateur();
    for (int k = 0; k < kCases; ++k) {
        if (k == indicateur)
            mVue.place_indicateur(k);
        else
            mVue.dessine_case(k, mCircuit.image(k));
    }
    mEtat.image_precedente = 7;
    mEtat.image_visee = 7;
}

void MoteurCourse::commence()
{
    mEtat.joueur_actif = 1;
    marque_cases(1);
    mVue.couleurs_choix(1);
    mVue.montre_choix();
    attend_mise();
}

void MoteurCourse::attend_mise()
{
    mPhase = Phase::Choosing;
    // Said once the turn's own sounds are over, for pupils who cannot read
    // the colour of the bar. Like the question window's reading, it follows
    // the reading switch alone: the sound switch mutes the interface sounds.
    if (!mVoix || !mEtat.lecture_voix || mInterrompu)
        return;
    // The game's own words: in the interface language, with its voice.
    mVoix->dit(mEtat.joueur_actif == 2 ? Textes::tr("Au tour du joueur bleu")
                                       : Textes::tr("Au tour du joueur rouge"),
               {}, langue_interface());
}

void MoteurCourse::tais_toi()
{
    // Only what speaks is stopped: a silent voice has nothing to cut.
    if (mVoix && mVoix->parle())
        mVoix->arrete();
}

void MoteurCourse::marque_cases(int joueur)
{
    const int nombre = mEtat.nb_questionnaires[joueur == 2 ? 2 : 1];
    const QColor couleur = couleurJoueur(joueur);
    for (int k = 0; k < kCases; ++k) {
        const QString tag = mCircuit.tag(k);
        QString texte;
        QString numero;
        // A theme without questionnaire leaves every square unlabelled
        // rather than dividing by zero.
        if (!estHerbe(tag) && nombre > 0) {
            // The tag's last two characters give a sequence number spread over the questionnaires
            // present: with 3 of them, sequence 7 gives 7 % 3 + 1 = 2.
            const int sequence = valeur_numerique(tag.right(2));
            const int m = sequence % nombre + 1;
            const QString titre = mEtat.titres_questionnaires[joueur][m];
            // A title starts with its two-character number, kept as the square's number; the rest
            // is the label.
            texte = titre.mid(2);
            numero = titre.left(2);
        }
        mTextes[k] = texte;
        mNumeros[k] = numero;
        mVue.etiquette(k, texte, numero, couleur);
    }
}

int MoteurCourse::question_suivante(int joueur, int numero)
{
    if (joueur < 1 || joueur > 2 || numero < 1 || numero > 10)
        return 0;
    // The order is a ring of two-character question numbers: the head is taken and moved to the
    // end, so "030107" gives 3 and becomes "010703", and questions repeat once all were asked.
    QString &ordre = mEtat.ordre_questions[joueur][numero];
    if (ordre.size() < 2)
        return 0;
    const QString tete = ordre.left(2);
    ordre = ordre.mid(2) + tete;
    // Text that is not a number gives 0, which joue_tour treats as no question.
    return tete.toInt();
}

void MoteurCourse::joue(const QString &nom)
{
    if (!mInterrompu)
        mSons.joue_son(nom, true);
}

void MoteurCourse::joue_tour(int mise)
{
    // Rejects a stake outside 1 to 3, a click while a turn is already running, and any click after
    // an interruption.
    if (mPhase != Phase::Choosing || mInterrompu || mise < 1 || mise > 3)
        return;
    const Profondeur profondeur(mProfondeur);
    // The phase changes before any sound plays, so a reentrant click cannot start a second turn.
    mPhase = Phase::Questioning;
    tais_toi();

    static const char *const clics[] = {"CLIC01.WAV", "CLIC_02.WAV", "CLIC_03.WAV"};
    joue(QString::fromLatin1(clics[mise - 1]));
    mEtat.mise = mise;
    const int joueur = mEtat.joueur_actif;
    // The questionnaire is that of the square the car would reach with this stake, read from the
    // labels marque_cases wrote for this player.
    const int visee = mCircuit.case_visee(joueur, mise);
    mEtat.num_questionnaire = valeur_numerique(mNumeros[visee]);
    mEtat.num_question = question_suivante(joueur, mEtat.num_questionnaire);
    mVue.cache_choix();
    // Events run here, so an interruption may arrive; each such call is followed by a check of
    // mInterrompu.
    mVue.laisse_passer();
    if (mInterrompu)
        return;

    // Cleared first, so a turn that asks nothing counts as a wrong answer and the car stays put.
    mEtat.reponse_juste = false;
    // A square without a usable questionnaire asks nothing: the turn passes.
    if (mEtat.num_questionnaire >= 1 && mEtat.num_question >= 1 && mPoseQuestion)
        mPoseQuestion();
    mVue.laisse_passer();
    if (mInterrompu)
        return;

    if (mEtat.reponse_juste) {
        mPhase = Phase::Moving;
        joue(QStringLiteral("SILENCE.WAV"));
        static const char *const accords[] = {"ACCORD_A.WAV", "ACCORD_B.WAV", "ACCORD_C.WAV"};
        // Never past the start square: the car stops there and wins.
        for (int pas = 0; pas < mise && !mEtat.arrivee && !mInterrompu; ++pas) {
            avance_une_case();
            joue(QString::fromLatin1(accords[pas]));
        }
    }
    if (mInterrompu)
        return;
    // The loop stops at the start square, so a stake larger than the squares left still ends in a
    // win here.
    if (mEtat.arrivee) {
        joue(QStringLiteral("SILENCE.WAV"));
        victoire();
    } else {
        joueur_suivant();
    }
}

void MoteurCourse::avance_une_case()
{
    const int joueur = mEtat.joueur_actif;
    const int depart = mCircuit.trouve_voiture(joueur);
    const Circuit::Pas pas = mCircuit.avance_voiture(joueur);
    mVue.dessine_case(depart, mCircuit.image(depart));
    mVue.dessine_case(pas.cellule, mCircuit.image(pas.cellule));
    if (pas.rencontre)
        joue(joueur == 1 ? QStringLiteral("coing.wav") : QStringLiteral("meepmeep.wav"));
    mVue.laisse_passer();
    if (pas.arrivee)
        mEtat.arrivee = true;
}

void MoteurCourse::joueur_suivant()
{
    if (mInterrompu)
        return;
    mPhase = Phase::Passing;
    // With two players red passes to blue and blue back to red; with one, red keeps playing.
    // image_visee is the first indicator picture: 7 for blue counting down, 1 for red counting up.
    if (mEtat.joueur_actif == 2 || mEtat.nb_joueurs != 2) {
        mEtat.joueur_actif = 1;
        mEtat.image_visee = 1;
    } else {
        mEtat.joueur_actif = 2;
        mEtat.image_visee = 7;
    }
    // A one-player game skips the transit sound and the animation and waits for the next stake at
    // once.
    if (mEtat.nb_joueurs != 2) {
        marque_cases(1);
        mVue.montre_choix();
        attend_mise();
        return;
    }
    mSons.joue_son(QStringLiteral("transit.wav"), false);
    // The pause of a silent transit runs events: a quit confirmed meanwhile
    // has ended the game, and the indicator must not start again.
    if (mInterrompu || mPhase != Phase::Passing)
        return;
    mVue.demarre_animation();
}

void MoteurCourse::pas_animation()
{
    if (mPhase != Phase::Passing || mInterrompu) {
        mVue.arrete_animation();
        return;
    }
    const Profondeur profondeur(mProfondeur);
    // Each timer step shows one indicator picture: blue goes 7, 6, ... 1 and red 1, 2, ... 7; only
    // after the last one is shown do the choice bar and labels come back in the new player's
    // colours.
    const int montree = mEtat.image_visee;
    mVue.montre_image_anim(mEtat.image_precedente, montree);
    mVue.laisse_passer();
    // A quit confirmed while the step let events run has ended the game:
    // the choice must not come back over the end picture.
    if (mPhase != Phase::Passing || mInterrompu)
        return;
    mEtat.image_precedente = montree;
    const int joueur = mEtat.joueur_actif;
    if (joueur == 2) {
        mEtat.image_visee = montree - 1;
        if (montree > 1)
            return;
    } else {
        mEtat.image_visee = montree + 1;
        if (montree < 7)
            return;
    }
    mVue.arrete_animation();
    mVue.couleurs_choix(joueur);
    marque_cases(joueur);
    mVue.montre_choix();
    attend_mise();
}

bool MoteurCourse::existe_ressource(const QString &nom) const
{
    return fichier_existe(dans_dossier(mSons.dossierRessources(), nom));
}

void MoteurCourse::victoire()
{
    if (mInterrompu)
        return;
    mPhase = Phase::Winning;
    const QString image = mEtat.joueur_actif == 2 ? QStringLiteral("GAGNE_B.BMP")
                                                  : QStringLiteral("GAGNE_R.BMP");
    // At least two silences follow the win sound; the picture and each credit shown add one, so a
    // picture with both credits gives five.
    int silences = 2;
    if (existe_ressource(image)) {
        mVue.montre_tchao(image, false);
        ++silences;
        // Entries 1 and 3 decide whether red's and blue's credits show; entries 0 and 2, and 1 and
        // 3, both matching mark the same theme.
        const bool rouge = !mCredits[1].trimmed().isEmpty();
        // Both players on the same theme: its credit once.
        const bool memeTheme = rouge && mCredits[0] == mCredits[2] && mCredits[1] == mCredits[3];
        const bool bleu = !mCredits[3].trimmed().isEmpty() && !memeTheme;
        mVue.montre_credits(rouge, bleu);
        silences += (rouge ? 1 : 0) + (bleu ? 1 : 0);
    }
    joue(QStringLiteral("GAGNE.WAV"));
    for (int i = 0; i < silences; ++i)
        joue(QStringLiteral("SILENCE.WAV"));
    joue(QStringLiteral("MEEPMEEP.WAV"));
    if (mInterrompu)
        return;
    mVue.cache_tchao();
    fin_de_partie();
}

void MoteurCourse::fin_de_partie()
{
    if (mInterrompu)
        return;
    mPhase = Phase::Ending;
    // The end picture is optional: without it only the end sounds play before the view closes.
    if (existe_ressource(QStringLiteral("C_FINI.BMP"))) {
        mVue.montre_tchao(QStringLiteral("C_FINI.BMP"), true);
        mVue.laisse_passer();
    }
    joue(QStringLiteral("C_FINI.WAV"));
    joue(QStringLiteral("COING.WAV"));
    if (mInterrompu)
        return;
    mVue.ferme();
}

void MoteurCourse::quitter()
{
    // Quitting is offered only while the game waits for a stake or for the indicator; during a
    // question, a move or the end it is ignored.
    if (mInterrompu || (mPhase != Phase::Choosing && mPhase != Phase::Passing))
        return;
    const Profondeur profondeur(mProfondeur);
    const auto reponse = mMessages.affiche(Textes::tr("On abandonne cette partie ?"),
                                           Messages::Icone::Question,
                                           Messages::Boutons::OuiNon, QStringLiteral("Kavrilo"));
    if (reponse != Messages::Reponse::Oui)
        return;
    // The question may have stayed open while the indicator ended its turn:
    // only a game still waiting ends here.
    if (mPhase != Phase::Choosing && mPhase != Phase::Passing)
        return;
    tais_toi();
    mVue.arrete_animation();
    mVue.cache_choix();
    fin_de_partie();
}

bool MoteurCourse::bascule_son()
{
    mSons.setSonActif(!mSons.son_actif());
    return mSons.son_actif();
}

void MoteurCourse::reinitialise()
{
    // Clears all of the last game, the interruption included, so the next game starts from
    // Preparing.
    mCircuit = Circuit();
    mNumeros.fill(QString());
    mTextes.fill(QString());
    mCredits.fill(QString());
    mPhase = Phase::Preparing;
    mInterrompu = false;
}

void MoteurCourse::interrompt()
{
    // Set first so every handler still on the stack returns at its next check; the animation,
    // voice and sounds then stop.
    mInterrompu = true;
    mVue.arrete_animation();
    tais_toi();
    mSons.arrete();
}

} // namespace kav
