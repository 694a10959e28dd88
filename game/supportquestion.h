#pragma once

#include "lectureavoix.h"
#include "questionposee.h"

#include <QDateTime>
#include <QDialog>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <optional>

class QFrame;
class QLabel;

namespace kav {

struct ContexteJeu;
class CliqueImage;

// The question window: the questionnaire's title, the question, its picture
// and sound, two to five blinking answer rows and the help button. The turn
// engine sets the turn in the game state, runs exec() and reads
// reponse_juste.
class SupportQuestion : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kClignotement = 500; // ms

    explicit SupportQuestion(ContexteJeu &contexte, QWidget *parent = nullptr);

    // Tests make the blinking fast.
    void setIntervalleClignotement(int ms) { Minuterie2.setInterval(ms); }

    QuestionPosee::Etat etat() const;
    // -1 while every row blinks, else the one row that blinks.
    int ligne_clignotante() const { return mLigneClignotante; }

    void done(int resultat) override;
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cree_controles();
    void charge();
    void prepare_question();
    void place_reponses();
    void montre_image(const QString &chemin);
    QDateTime maintenant() const;
    void clignote();
    void clic_reponse(int c);
    // The explanation and "clic_04.wav"; false when Escape closed the window
    // meanwhile.
    bool etape_explication();
    void clic_aide();
    // Copies a help or an explanation into the viewer inputs. The parts it
    // lacks are emptied, so an explanation never shows what the help left.
    // Returns whether the viewer has something to show; a sound alone is
    // played at once, waited for.
    bool prepare_complement(const ContenuComplement &contenu);
    void ouvre_complement();
    // Lets pending window events run; false when they closed the window.
    bool laisse_passer();
    // Reads the title, the question and the shown answers aloud. When the
    // question has its own sound, that sound is heard first (started again
    // when `rejoue`) and the reading follows once it has ended; a sound that
    // is the question's own reading stands for the title and the question.
    void lit_question(bool rejoue);
    void clic_son();
    void eclaire_ligne(int ligne);

    ContexteJeu &mContexte;
    LectureAVoix mLecture;
    bool mLectureCommencee = false;
    std::optional<QuestionPosee> mQuestion;
    QString mTitre; // the questionnaire's title as the teacher typed it
    QDateTime mOuverture; // when the answers appeared, for the class record
    int mLigneClignotante = -1;
    bool mOccupe = false;
    bool mFermee = false;

    QPixmap mFond;
    QLabel *etiqu_matiere = nullptr;
    QLabel *Etiqu_question = nullptr;
    QLabel *support_image = nullptr;
    QLabel *photo = nullptr;
    CliqueImage *btn_aide = nullptr;
    CliqueImage *btn_son = nullptr;
    std::array<QLabel *, QuestionPosee::kLignes> Image_reponseA{};
    std::array<QLabel *, QuestionPosee::kLignes> Image_reponseE{};
    std::array<QLabel *, QuestionPosee::kLignes> etiqu_Reponse{};
    std::array<CliqueImage *, QuestionPosee::kLignes> btn_reponse{};
    // The frame around the answer row being read aloud.
    QFrame *cadre_lecture = nullptr;
    QTimer Minuterie2;
};

} // namespace kav
