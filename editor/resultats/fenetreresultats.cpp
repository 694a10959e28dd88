/*
 * Builds the class-results dialog and runs its life cycle. The constructor lays out the lists, the
 * table and the buttons, disables the controls in mApresLecture, and starts a thread that reads
 * the record into mLecturePrete. When that thread finishes, termineLecture runs in the window's
 * thread: it takes the record over, adds questionnaire numbers found only in the record, wires the
 * two lists to filtre and fills the table once. filtre recomputes mTableau and remplit redraws it.
 * Printing, CSV export and the double-click choice all read mTableau, so they always reflect the
 * current filters.
 */
#include "resultats/fenetreresultats.h"

#include "resultats/barrepart.h"
#include "base/etatediteur.h"
#include "base/fenetres.h"
#include "controle/tiragemedia.h"

#include "core/dossiers.h"
#include "core/fichiers.h"
#include "core/messages.h"
#include "core/theme.h"
#include "ui/application.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>

#include <algorithm>

namespace kav {

namespace {

// The table's column order. NombreColonnes gives the column count, so it must stay last.
enum Colonne { Numero, Question, Posee, Part, Fausse, Temps, NombreColonnes };

QString numero_question(const LigneTableau &l)
{
    // Both numbers are padded to two digits: questionnaire 3, question 7 gives "03-07".
    return QStringLiteral("%1-%2").arg(l.questionnaire, 2, 10, QLatin1Char('0')).arg(l.question, 2, 10, QLatin1Char('0'));
}

// The text's whitespace runs are collapsed. When largeur is positive and the text is longer, it is
// cut to largeur - 1 characters plus an ellipsis: largeur 5 turns "abcdefg" into "abcd…". A
// largeur of 0 only collapses.
QString une_ligne(QString texte, int largeur)
{
    texte = texte.simplified();
    if (largeur > 0 && texte.size() > largeur)
        texte = texte.left(largeur - 1) + QChar(0x2026);
    return texte;
}

} // namespace

FenetreResultats::FenetreResultats(ContexteEditeur &contexte, const QString &dossierTheme,
                                   const QString &dossierJournal, int questionnaireOuvert,
                                   QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , mContexte(contexte)
{
    setObjectName(QStringLiteral("resultats"));
    setWindowTitle(tr("KAVRILO - EDITEUR : résultats de la classe"));
    setModal(true);
    look::fenetre(this);
    // The size is fixed to match the fixed geometry that every widget below is placed at.
    setFixedSize(px(11400), px(6600));

    // The theme's name is its folder's last part. It is used in the title, to filter the record
    // and to name the exports.
    const QString dossier = resoudre_chemin(dossierTheme);
    mTheme = QDir(dossier).dirName();
    mQuestionnaireOuvert = questionnaireOuvert;
    const auto descripteur = lit_descripteur(dossierTheme);
    // The description, with the folder name in parentheses, when the descriptor was read and its
    // description is not blank. Otherwise the folder name alone.
    const QString titre = descripteur && !descripteur->description.trimmed().isEmpty()
                              ? descripteur->description.trimmed() + QStringLiteral(" (") + mTheme + QLatin1Char(')')
                              : mTheme;
    auto *entete = look::etiquette(this, QStringLiteral("Etiq_theme"), tr("Thème : ") + titre,
                                   120, 120, 11160, 255);
    // Plain text, so a description containing markup characters is shown as written.
    entete->setTextFormat(Qt::PlainText);

    look::etiquette(this, QStringLiteral("Etiq_questionnaire"), tr("Questionnaire :"), 120,
                    510, 1320, 255);
    mQuestionnaires = new QComboBox(this);
    mQuestionnaires->setObjectName(QStringLiteral("liste_questionnaires"));
    mQuestionnaires->setGeometry(px(1440), px(450), px(5400), px(345));
    mQuestionnaires->setFont(look::sansSerif(false));
    // Data 0 is the entry for all questionnaires, which filtre and tableau_resultats take as no
    // questionnaire filter.
    mQuestionnaires->addItem(tr("Tous les questionnaires"), 0);
    // The theme's questionnaires; any other number the record knows joins
    // them once it has been read.
    for (int n = 1; n <= 10; ++n) {
        const QString fichier = nom_questionnaire(dossierTheme, n);
        if (fichier_existe(fichier))
            mQuestionnaires->addItem(QStringLiteral("%1 - %2").arg(n, 2, 10, QLatin1Char('0'))
                                         .arg(lit_questionnaire(fichier).intitule),
                                     n);
    }

    look::etiquette(this, QStringLiteral("Etiq_periode"), tr("Période :"), 7080, 510, 900, 255);
    mPeriodes = new QComboBox(this);
    mPeriodes->setObjectName(QStringLiteral("liste_periodes"));
    mPeriodes->setGeometry(px(8040), px(450), px(3240), px(345));
    mPeriodes->setFont(look::sansSerif(false));
    mPeriodes->addItem(tr("Cette semaine"), int(PeriodeResultats::Semaine));
    mPeriodes->addItem(tr("Ce mois-ci"), int(PeriodeResultats::Mois));
    mPeriodes->addItem(tr("Depuis le début"), int(PeriodeResultats::Tout));

    mTable = new QTableWidget(0, NombreColonnes, this);
    mTable->setObjectName(QStringLiteral("tableau_resultats"));
    mTable->setGeometry(px(120), px(930), px(11160), px(4770));
    mTable->setFont(look::sansSerif(false));
    mTable->setHorizontalHeaderLabels({tr("N°"), tr("Question"),
                                       tr("Posée"), tr("Juste au 1er clic"),
                                       tr("Réponse fausse la plus donnée"),
                                       tr("Temps moyen")});
    mTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mTable->setSelectionMode(QAbstractItemView::SingleSelection);
    mTable->verticalHeader()->hide();
    mTable->setWordWrap(false);
    // The Part column is drawn by BarrePart from each cell's UserRole share, which remplit sets.
    mTable->setItemDelegateForColumn(Part, new BarrePart(mTable));
    QHeaderView *entetes = mTable->horizontalHeader();
    entetes->setFont(look::sansSerif(true));
    entetes->setSectionResizeMode(Question, QHeaderView::Stretch);
    mTable->setColumnWidth(Numero, px(900));
    mTable->setColumnWidth(Posee, px(780));
    mTable->setColumnWidth(Part, px(2280));
    mTable->setColumnWidth(Fausse, px(3000));
    mTable->setColumnWidth(Temps, px(1140));
    mTable->verticalHeader()->setDefaultSectionSize(px(330));
    // The double-clicked row is looked up in mTableau, which stays in step with the table's rows.
    connect(mTable, &QTableWidget::cellDoubleClicked, this, [this](int rangee, int) { choisit(rangee); });

    mBilan = look::etiquette(this, QStringLiteral("Etiq_bilan"), QString(), 120, 5790, 6600, 255);
    mBilan->setFont(look::sansSerif(false));
    mBilan->setText(tr("Lecture des résultats de la classe..."));

    auto *imprimer = look::bouton(this, QStringLiteral("btn_imprimer"), tr("&Imprimer"), 6840,
                                  6090, 1320, 375);
    auto *exporter = look::bouton(this, QStringLiteral("btn_exporter"),
                                  tr("E&xporter en CSV..."), 8280, 6090, 1680, 375);
    auto *fermer = look::bouton(this, QStringLiteral("btn_fermer"), tr("&Fermer"), 10080,
                                6090, 1200, 375);
    connect(imprimer, &QPushButton::clicked, this, &FenetreResultats::imprimer);
    connect(exporter, &QPushButton::clicked, this, &FenetreResultats::exporter);
    connect(fermer, &QPushButton::clicked, this, &QDialog::reject);
    fermer->setDefault(true);

    // These controls stay disabled until termineLecture. Filtering or exporting before the record
    // is read would act on an empty record.
    mApresLecture = {mQuestionnaires, mPeriodes, imprimer, exporter};
    for (QWidget *w : std::as_const(mApresLecture))
        w->setEnabled(false);
    // Index 2 is "Depuis le début", matching mPeriode's initial value of Tout.
    mPeriodes->setCurrentIndex(2);
    setCursor(Qt::BusyCursor);
    look::centre(this);

    // The thread writes only mLecturePrete, and the window reads it only after the thread has
    // finished. The lambda captures this, so the window must outlive the thread, which the
    // destructor ensures.
    mLecture.reset(QThread::create([this, dossierJournal] { mLecturePrete = lit_journaux(dossierJournal); }));
    // Queued: the thread's end is taken in this window's own thread.
    connect(mLecture.get(), &QThread::finished, this, &FenetreResultats::termineLecture, Qt::QueuedConnection);
    // The window shows at once, with a busy cursor, while the reading runs.
    mLecture->start();
}

FenetreResultats::~FenetreResultats()
{
    // A window closed while it reads stops the reading between two files.
    if (mLecture) {
        mLecture->requestInterruption();
        // The wait must come before the members that the thread writes are destroyed.
        mLecture->wait();
    }
}

void FenetreResultats::termineLecture()
{
    // mLu keeps a second finished signal from reading again. A missing thread leaves nothing to
    // take over.
    if (mLu || !mLecture)
        return;
    // The signal comes just before the thread's very end.
    mLecture->wait();
    // The read lines are moved into mJournal, and mLecturePrete is cleared so it holds nothing
    // further.
    mJournal = std::move(mLecturePrete);
    mLecturePrete.clear();
    unsetCursor();

    // The theme's questionnaires, and any other number the record knows.
    QList<int> numeros;
    // Index 0 is the all entry, so the scan starts at 1.
    for (int i = 1; i < mQuestionnaires->count(); ++i)
        numeros << mQuestionnaires->itemData(i).toInt();
    QList<int> autres;
    // Numbers that the record holds for this theme (name compared without case) but the list
    // lacks, each kept once.
    for (const LigneResultat &l : std::as_const(mJournal))
        if (l.theme.compare(mTheme, Qt::CaseInsensitive) == 0 && !numeros.contains(l.questionnaire)
            && !autres.contains(l.questionnaire))
            autres << l.questionnaire;
    for (int n : std::as_const(autres)) {
        // The insertion keeps ascending order. With 01, 03 and 05 at indexes 1 to 3, n = 4 stops
        // at place 3 and lands before 05. Its label has no title: "04 - ".
        int place = 1;
        while (place < mQuestionnaires->count() && mQuestionnaires->itemData(place).toInt() < n)
            ++place;
        mQuestionnaires->insertItem(place, QStringLiteral("%1 - %2").arg(n, 2, 10, QLatin1Char('0')).arg(QString()), n);
        // Adding n lets an open questionnaire known only from the record be selected below.
        numeros << n;
    }

    // Each call reads both lists' current data, so any change to either list refilters with both
    // filters.
    const auto appliquer = [this] {
        filtre(mQuestionnaires->currentData().toInt(), PeriodeResultats(mPeriodes->currentData().toInt()));
    };
    // The open questionnaire first, everything the record holds.
    const int index = std::max(0, mQuestionnaires->findData(mQuestionnaireOuvert));
    // findData gives -1 for an unknown number. An open questionnaire missing from the list falls
    // back to the all entry at index 0.
    mQuestionnaires->setCurrentIndex(numeros.contains(mQuestionnaireOuvert) ? index : 0);
    mPeriodes->setCurrentIndex(2);
    // The lists are connected only after their indexes are set, so the setup does not filter. The
    // single explicit appliquer call below fills the table.
    connect(mQuestionnaires, &QComboBox::currentIndexChanged, this, appliquer);
    connect(mPeriodes, &QComboBox::currentIndexChanged, this, appliquer);
    for (QWidget *w : std::as_const(mApresLecture))
        w->setEnabled(true);
    mLu = true;
    appliquer();
    // lu is emitted only after the table is filled, so a listener can read tableau() right away.
    Q_EMIT lu();
}

void FenetreResultats::filtre(int questionnaire, PeriodeResultats periode)
{
    mQuestionnaire = questionnaire;
    mPeriode = periode;
    // An injected clock, when the services carry one, decides what this week and this month mean.
    // Otherwise the system date is used.
    const QDate aujourdhui = mContexte.services.horloge ? mContexte.services.horloge->maintenant().date()
                                                        : QDate::currentDate();
    mTableau = tableau_resultats(mJournal, mTheme, questionnaire, periode, aujourdhui);
    remplit();
}

void FenetreResultats::remplit()
{
    // The rows are resized to the new table, and every cell is set anew below, replacing the
    // previous filter's items.
    mTable->setRowCount(int(mTableau.size()));
    int reponses = 0;
    for (int r = 0; r < mTableau.size(); ++r) {
        const LigneTableau &l = mTableau.at(r);
        // The summary's answer count is the sum of the times each question was asked.
        reponses += l.posee;
        const auto cellule = [&](int colonne, const QString &texte, Qt::Alignment alignement) {
            auto *item = new QTableWidgetItem(texte);
            item->setTextAlignment(alignement | Qt::AlignVCenter);
            mTable->setItem(r, colonne, item);
            return item;
        };
        cellule(Numero, numero_question(l), Qt::AlignLeft)->setToolTip(l.titre);
        cellule(Question, une_ligne(l.texte, 0), Qt::AlignLeft)->setToolTip(l.texte);
        cellule(Posee, QString::number(l.posee), Qt::AlignRight);
        QTableWidgetItem *part = cellule(Part, texte_part(l.part()), Qt::AlignRight);
        // The delegate draws from UserRole. The text set just above is what the cell would show
        // without the delegate.
        part->setData(Qt::UserRole, l.part());
        part->setToolTip(tr("%1 juste(s) au premier clic sur %2").arg(l.justes).arg(l.posee));
        // The cell is empty when no wrong answer was given.
        cellule(Fausse, l.fausseFois > 0 ? tr("%1 (%2 fois)").arg(une_ligne(l.fausseFrequente, 0)).arg(l.fausseFois)
                                         : QString(),
                Qt::AlignLeft)
            ->setToolTip(l.fausseFrequente);
        cellule(Temps, texte_secondes(l.secondesMoyennes), Qt::AlignRight);
    }
    mBilan->setText(mTableau.isEmpty()
                        ? tr("Aucune réponse enregistrée pour ce choix.")
                        : tr("%1 réponse(s) à %2 question(s). Double-cliquez sur une question "
                                         "pour la corriger.")
                              .arg(reponses)
                              .arg(mTableau.size()));
}

void FenetreResultats::choisit(int rangee)
{
    // A row outside mTableau is ignored. Otherwise the numbers are stored and the dialog closes as
    // accepted, for the caller to read choisie().
    if (rangee < 0 || rangee >= mTableau.size())
        return;
    mChoisie = qMakePair(mTableau.at(rangee).questionnaire, mTableau.at(rangee).question);
    accept();
}

QString FenetreResultats::texte_periode() const
{
    // Tout leaves the switch and falls to the common return below.
    switch (mPeriode) {
    case PeriodeResultats::Semaine:
        return tr("cette semaine");
    case PeriodeResultats::Mois:
        return tr("ce mois-ci");
    case PeriodeResultats::Tout:
        break;
    }
    return tr("depuis le début");
}

QStringList FenetreResultats::lignes_imprimees() const
{
    QStringList lignes;
    lignes << tr("N°     Posée  Juste au 1er clic   Temps  Réponse fausse la plus donnée / question");
    for (const LigneTableau &l : mTableau) {
        // Ten characters of bar: a share of 0.46 gives qRound(4.6) = 5, which prints as
        // "[#####.....]".
        const int plein = qRound(l.part() * 10);
        const QString barre = QLatin1Char('[') + QString(plein, QLatin1Char('#'))
                              + QString(10 - plein, QLatin1Char('.')) + QLatin1Char(']');
        // The positive field widths right-align the count, the percentage and the time, so the
        // columns line up under the heading.
        lignes << QStringLiteral("%1  %2  %3 %4  %5  %6")
                      .arg(numero_question(l))
                      .arg(l.posee, 5)
                      .arg(barre)
                      .arg(texte_part(l.part()), 5)
                      .arg(texte_secondes(l.secondesMoyennes), 6)
                      .arg(l.fausseFois > 0 ? tr("%1 (%2 fois)").arg(une_ligne(l.fausseFrequente, 30)).arg(l.fausseFois)
                                            : QString());
        // A second, indented line carries the question's text, cut to 72 characters.
        lignes << QStringLiteral("       ") + une_ligne(l.texte, 72);
    }
    return lignes;
}

void FenetreResultats::imprimer()
{
    const QDateTime maintenant = mContexte.services.horloge ? mContexte.services.horloge->maintenant()
                                                            : QDateTime::currentDateTime();
    QList<LigneTirage> tirage;
    // The two title lines and the column heading are appended with true. The blank line and the
    // data lines are appended with false.
    tirage.append({tr("KAVRILO - EDITEUR - Résultats de la classe du ")
                       + maintenant.toString(QStringLiteral("dd-MM-yyyy hh:mm")),
                   true});
    tirage.append({tr("Thème %1, %2, %3")
                       .arg(mTheme, mQuestionnaires->currentText(), texte_periode()),
                   true});
    tirage.append({QString(), false});
    const QStringList lignes = lignes_imprimees();
    for (int i = 0; i < lignes.size(); ++i)
        tirage.append({lignes.at(i), i == 0});
    // The base name used for the saved file. The quoted h writes a literal letter: "12h05".
    const QString base = tr("KAVRILO - résultats %1 du %2")
                             .arg(mTheme, maintenant.toString(QStringLiteral("dd-MM-yyyy hh'h'mm")));
    // The path returned is kept, and dernierPdf() gives it back.
    mDernierPdf = imprime_avec_repli(tirage, mImprimante, base, tr("le tableau est enregistré"),
                                     *mContexte.services.messages, mContexte.etat->titreEditeur);
}

void FenetreResultats::exporter()
{
    // A chooser set with setChoixFichier replaces the dialog. An empty path means nothing was
    // chosen, and nothing is written.
    QString chemin = mChoixFichier ? mChoixFichier()
                                   : QFileDialog::getSaveFileName(this, tr("Exporter en CSV"),
                                                                  QStringLiteral("resultats-%1.csv").arg(mTheme),
                                                                  QStringLiteral("CSV (*.csv)"));
    if (chemin.isEmpty())
        return;
    // A path without a suffix gets ".csv": "notes" becomes "notes.csv", while "notes.txt" is kept
    // as is.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".csv");
    QString erreur;
    Messages &messages = *mContexte.services.messages;
    // On a failed write, the path and ecrit_octets's error text are shown, and no success message
    // follows.
    if (!ecrit_octets(chemin, csv_tableau(mTableau), &erreur)) {
        messages.affiche(tr("Le fichier : ") + QDir::toNativeSeparators(chemin)
                             + tr(" n'a pas pu être écrit.") + QStringLiteral("\r\n") + erreur,
                         Messages::Icone::Erreur, Messages::Boutons::Ok, mContexte.etat->titreEditeur);
        return;
    }
    messages.affiche(tr("Tableau exporté vers : ") + QDir::toNativeSeparators(chemin),
                     Messages::Icone::Information, Messages::Boutons::Ok, mContexte.etat->titreEditeur);
}

} // namespace kav
