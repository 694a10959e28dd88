// The sample theme "Découverte du monde": animals, the human body, France,
// flags, music and sounds, the sky and space. It has an author line for the
// credits and explains only after a wrong answer.

#include "medias.h"
#include "themes.h"

namespace kavgen {

namespace {

// Builds the animals questionnaire purely from text. It adds no media, so unlike france it takes
// no ThemeModele.
QuestionnaireModele animaux()
{
    // Each block gives the right answer with "=" and exactly four "-" lines, filling reponses[0]
    // to reponses[4]. fromUtf8 is needed because the literal holds accented letters. The first
    // block also carries a "*" help line next to its "&" explanation.
    return {QStringLiteral("Animaux"), lit_questions(QString::fromUtf8(R"(
? Lequel de ces animaux est un mammifère ?
= La baleine
- Le requin
- Le saumon
- La grenouille
- Le crocodile
* Un mammifère respire de l'air et nourrit ses petits avec son lait.
& La baleine respire de l'air et allaite ses petits : c'est un mammifère, pas un poisson.

? Comment appelle-t-on le petit de la vache ?
= Le veau
- Le poulain
- L'agneau
- Le chevreau
- Le porcelet
& Le petit de la vache est le veau ; le poulain est le petit de la jument.

? Combien de pattes a une araignée ?
= 8
- 6
- 4
- 10
- 12
* Attention : une araignée n'est pas un insecte.
& Les araignées ont 8 pattes ; les insectes n'en ont que 6.

? Combien de pattes a un insecte ?
= 6
- 8
- 4
- 10
- 2
& Tous les insectes (fourmi, abeille, coccinelle...) ont 6 pattes.

? Lequel de ces animaux pond des œufs ?
= La poule
- La vache
- Le chat
- Le lapin
- Le cheval
& La poule pond des œufs ; les autres sont des mammifères dont les petits naissent du ventre de leur mère.

? Que mange principalement le panda géant ?
= Du bambou
- De la viande
- Du poisson
- Des insectes
- Des glands
& Le panda géant passe une grande partie de la journée à manger du bambou.

? Quel est le plus grand animal du monde ?
= La baleine bleue
- L'éléphant d'Afrique
- La girafe
- Le requin-baleine
- Le calmar géant
& La baleine bleue peut mesurer plus de 25 mètres : c'est le plus grand animal qui ait jamais vécu.

? Comment appelle-t-on la transformation de la chenille en papillon ?
= La métamorphose
- La mue
- L'hibernation
- La migration
- La germination
& La chenille devient chrysalide, puis papillon : c'est la métamorphose.

? Où vit le manchot empereur ?
= En Antarctique
- En Arctique
- En Afrique
- En Amazonie
- Au Sahara
& Le manchot empereur vit en Antarctique, près du pôle Sud.

? Lequel de ces animaux hiberne pendant l'hiver ?
= La marmotte
- Le renard
- Le cerf
- Le sanglier
- Le loup
& La marmotte dort tout l'hiver dans son terrier : elle hiberne.

? Comment appelle-t-on un animal qui ne mange que des plantes ?
= Un herbivore
- Un carnivore
- Un omnivore
- Un insectivore
- Un prédateur
& Herbivore vient de « herbe » : il ne mange que des végétaux.

? Avec quoi respire un poisson ?
= Avec ses branchies
- Avec ses poumons
- Avec ses nageoires
- Avec ses écailles
- Avec sa queue
& Les branchies prennent l'oxygène dissous dans l'eau.

? Lequel de ces oiseaux ne peut pas voler ?
= L'autruche
- L'aigle
- Le moineau
- La mouette
- Le pigeon
& L'autruche est trop lourde pour voler, mais elle court très vite.

? Le têtard est le petit de quel animal ?
= La grenouille
- Le poisson rouge
- Le lézard
- La tortue
- Le serpent
& Le têtard vit dans l'eau, puis ses pattes poussent et il devient une grenouille.
)"))};
}

// Text only, like animaux; it adds nothing to the theme's media maps.
QuestionnaireModele corps()
{
    // In the question on the senses, the "*" line gives only the start of the list as help, while
    // "&" gives all five. The "1 000" answer keeps its inner space because lit_questions trims
    // only the ends of each line.
    return {QStringLiteral("Le corps"), lit_questions(QString::fromUtf8(R"(
? Quel organe pompe le sang dans tout le corps ?
= Le cœur
- Les poumons
- L'estomac
- Le foie
- Le cerveau
& Le cœur est un muscle qui bat pour envoyer le sang dans tout le corps.

? Avec quels organes respire-t-on ?
= Les poumons
- Le cœur
- Les reins
- L'estomac
- Les intestins
& L'air entre dans les poumons, qui donnent l'oxygène au sang.

? Combien de dents de lait a un enfant ?
= 20
- 32
- 10
- 24
- 28
& Un enfant a 20 dents de lait, qui tombent et sont remplacées.

? Combien de dents a un adulte, dents de sagesse comprises ?
= 32
- 20
- 28
- 36
- 24
& Un adulte a 32 dents, dont 4 dents de sagesse.

? Quel est l'os le plus long du corps ?
= Le fémur
- Le tibia
- L'humérus
- Le radius
- Le crâne
& Le fémur est l'os de la cuisse : c'est le plus long du corps.

? Combien de sens avons-nous ?
= 5
- 3
- 4
- 6
- 7
* La vue, l'ouïe...
& Nos 5 sens : la vue, l'ouïe, l'odorat, le goût et le toucher.

? Avec quel sens sent-on les odeurs ?
= L'odorat
- Le goût
- L'ouïe
- La vue
- Le toucher
& C'est avec le nez, grâce à l'odorat, que l'on sent les odeurs.

? Quel organe nous permet de penser ?
= Le cerveau
- Le cœur
- L'estomac
- Les poumons
- Le foie
& Le cerveau commande le corps et nous permet de penser et de nous souvenir.

? Où commence la digestion ?
= Dans la bouche
- Dans l'estomac
- Dans l'intestin
- Dans le foie
- Dans les poumons
& La digestion commence dans la bouche : les dents mâchent et la salive ramollit les aliments.

? Que protège le crâne ?
= Le cerveau
- Le cœur
- Les poumons
- L'estomac
- Les reins
& Le crâne est une boîte d'os qui protège le cerveau.

? Combien d'os a environ le squelette d'un adulte ?
= 206
- 106
- 306
- 56
- 1 000
& Le squelette d'un adulte compte environ 206 os.

? Quel organe couvre tout le corps ?
= La peau
- Le foie
- Le cerveau
- Les poumons
- L'intestin
& La peau couvre et protège tout le corps : c'est le plus grand organe.
)"))};
}

// No question carries a picture: the game shows LA FRANC.BMP, named after
// the first eight letters of the title, with every one of them.
QuestionnaireModele france(ThemeModele &theme)
{
    // QMap::insert replaces an entry with the same key, so calling this twice still yields a
    // single image. ecrit_theme writes it under the images folder by this name.
    theme.images.insert(QStringLiteral("LA FRANC.BMP"), image_carte_france());
    // No block here has an "@" line, so every fiche.image stays empty, which the comment above
    // relies on.
    return {QStringLiteral("La France"), lit_questions(QString::fromUtf8(R"(
? Quelle est la capitale de la France ?
= Paris
- Lyon
- Marseille
- Bordeaux
- Lille
& Paris est la capitale de la France.

? Quel fleuve traverse Paris ?
= La Seine
- La Loire
- Le Rhône
- La Garonne
- Le Rhin
& La Seine traverse Paris, puis Rouen, et se jette dans la Manche au Havre.

? Quel est le plus long fleuve de France ?
= La Loire
- La Seine
- Le Rhône
- La Garonne
- La Dordogne
& La Loire mesure plus de 1 000 kilomètres : c'est le plus long fleuve de France.

? Quelle ville se trouve au bord de la mer Méditerranée ?
= Marseille
- Lille
- Strasbourg
- Lyon
- Paris
& Marseille est un grand port au bord de la mer Méditerranée.

? Quel est le plus haut sommet de France ?
= Le mont Blanc
- Le puy de Dôme
- Le mont Ventoux
- Le Canigou
- Le Vignemale
& Le mont Blanc, dans les Alpes, mesure environ 4 800 mètres.

? Dans quelle chaîne de montagnes se trouve le mont Blanc ?
= Les Alpes
- Les Pyrénées
- Le Massif central
- Les Vosges
- Le Jura
& Le mont Blanc est dans les Alpes, à la frontière avec l'Italie.

? Quelles montagnes séparent la France de l'Espagne ?
= Les Pyrénées
- Les Alpes
- Les Vosges
- Le Jura
- Le Massif central
& Les Pyrénées forment la frontière entre la France et l'Espagne.

? Quelle île française se trouve dans la mer Méditerranée ?
= La Corse
- La Réunion
- La Martinique
- La Guadeloupe
- Belle-Île
& La Corse est une grande île de la mer Méditerranée.

? Quel fleuve se jette dans la mer Méditerranée ?
= Le Rhône
- La Seine
- La Loire
- La Garonne
- La Somme
& Le Rhône passe à Lyon et se jette dans la Méditerranée près de Marseille.

? Quelle ville est traversée par la Garonne ?
= Toulouse
- Lyon
- Paris
- Nantes
- Lille
& La Garonne traverse Toulouse, puis Bordeaux.

? Quel océan borde la côte ouest de la France ?
= L'océan Atlantique
- L'océan Pacifique
- L'océan Indien
- L'océan Arctique
- La mer Méditerranée
& À l'ouest, la France est bordée par l'océan Atlantique.

? Quel pays n'a pas de frontière avec la France métropolitaine ?
= Le Portugal
- L'Espagne
- L'Italie
- La Belgique
- La Suisse
& Le Portugal touche seulement l'Espagne : il n'a pas de frontière avec la France.

? Quelle ville est traversée par la Loire ?
= Nantes
- Marseille
- Lille
- Strasbourg
- Toulouse
& La Loire traverse Orléans, Tours, Angers et Nantes avant d'atteindre l'océan.
)"))};
}

// Built in code rather than from text: every fiche uses the same question and its own generated
// flag picture.
QuestionnaireModele drapeaux(ThemeModele &theme)
{
    // Starts with the title and no fiches. Fiches are appended in the loop in the order of liste,
    // which is the order of play.
    QuestionnaireModele q{QStringLiteral("Drapeaux"), {}};
    // Each entry holds a two-letter code, the right country, exactly four wrong countries for
    // reponses[1] to reponses[4], and the explanation. The array is sized by its initialiser, so
    // adding an entry adds one question and one picture.
    const struct { const char *code; const char *pays; const char *faux[4]; const char *expl; } liste[] = {
        {"fr", "La France", {"L'Italie", "Les Pays-Bas", "La Russie", "La Belgique"},
         "Le drapeau français est bleu, blanc, rouge, en bandes verticales."},
        {"it", "L'Italie", {"L'Irlande", "La France", "Le Mexique", "La Hongrie"},
         "Le drapeau italien est vert, blanc, rouge, en bandes verticales."},
        {"de", "L'Allemagne", {"La Belgique", "L'Espagne", "L'Ouganda", "La Lituanie"},
         "Le drapeau allemand est noir, rouge et or, en bandes horizontales."},
        {"be", "La Belgique", {"L'Allemagne", "La Roumanie", "Le Tchad", "L'Espagne"},
         "Le drapeau belge est noir, jaune, rouge, en bandes verticales."},
        {"jp", "Le Japon", {"La Chine", "La Corée du Sud", "Le Bangladesh", "La Suisse"},
         "Le disque rouge du drapeau japonais représente le soleil."},
        {"ie", "L'Irlande", {"L'Italie", "La Côte d'Ivoire", "L'Inde", "Le Niger"},
         "Le drapeau irlandais est vert, blanc, orange."},
        {"nl", "Les Pays-Bas", {"La France", "Le Luxembourg", "La Russie", "La Croatie"},
         "Le drapeau des Pays-Bas est rouge, blanc, bleu, en bandes horizontales."},
        {"ch", "La Suisse", {"Le Danemark", "L'Autriche", "La Croatie", "L'Angleterre"},
         "Le drapeau suisse est carré : une croix blanche sur fond rouge."},
        {"se", "La Suède", {"La Norvège", "La Finlande", "Le Danemark", "L'Islande"},
         "Le drapeau suédois porte une croix jaune sur fond bleu."},
        {"dk", "Le Danemark", {"La Suisse", "La Norvège", "La Suède", "L'Angleterre"},
         "Le drapeau danois porte une croix blanche sur fond rouge."},
        {"pl", "La Pologne", {"L'Indonésie", "Monaco", "L'Autriche", "Le Japon"},
         "Le drapeau polonais a deux bandes : blanche en haut, rouge en bas."},
        {"at", "L'Autriche", {"La Lettonie", "Le Danemark", "La Pologne", "Le Liban"},
         "Le drapeau autrichien est rouge, blanc, rouge, en bandes horizontales."},
        {"ua", "L'Ukraine", {"La Suède", "La Roumanie", "Le Kazakhstan", "La Colombie"},
         "Le drapeau ukrainien a deux bandes : bleue en haut, jaune en bas."},
        {"gr", "La Grèce", {"La Finlande", "L'Argentine", "Israël", "Le Honduras"},
         "Le drapeau grec a neuf bandes bleues et blanches et une croix blanche."},
    };
    // Picture names stay distinct only as long as the codes do. Two entries with the same code
    // would share one map entry.
    for (const auto &d : liste) {
        // The file name uses the upper-cased code: "fr" gives DRAP_FR.BMP.
        const QString image = QStringLiteral("DRAP_%1.BMP").arg(QString::fromLatin1(d.code).toUpper());
        // image_drapeau receives the code as written in liste, in lower case, while the file name
        // uses the upper-case form.
        theme.images.insert(image, image_drapeau(QString::fromLatin1(d.code)));
        kav::FicheQuestion f;
        f.question = QStringLiteral("À quel pays appartient ce drapeau ?");
        // The right answer goes in slot 0, the same slot lit_questions uses for an "=" line.
        f.reponses[0] = QString::fromUtf8(d.pays);
        // Wrong answers fill slots 1 to 4 in the order they are written in faux.
        for (int i = 0; i < 4; ++i)
            f.reponses[i + 1] = QString::fromUtf8(d.faux[i]);
        // The fiche names its picture by the same key it was inserted under, so the questionnaire
        // entry and the BMP written by ecrit_theme match.
        f.image = image;
        // The trailing CRLF gives this text the same ending that lit_questions adds after each "&"
        // line.
        f.texteExplication = QString::fromUtf8(d.expl) + QStringLiteral("\r\n");
        q.fiches << f;
    }
    return q;
}

// Generates every sound and the picture the music questions name, then parses those questions.
// erreur is passed to voix for the two spoken clips. If either clip is empty, an empty
// questionnaire is returned, but the note sounds have already been inserted into theme.sons by
// then.
QuestionnaireModele musique(ThemeModele &theme, QString *erreur)
{
    // Semitones from A4: C4 = -9 ... C5 = 3.
    const QList<int> gamme = {-9, -7, -5, -4, -2, 0, 2, 3};
    // A reversed copy of gamme, so DESCEND.WAV plays the same eight values as MONTE.WAV from 3
    // down to -9.
    QList<int> descendante = gamme;
    std::reverse(descendante.begin(), descendante.end());
    // The counting question's sound. NOTES4L.WAV has the same four values with 0.9 as an extra
    // argument, and the text uses it as both the help sound and the explanation sound.
    theme.sons.insert(QStringLiteral("NOTES4.WAV"), suite_notes({-2, 3, 0, -5}));
    theme.sons.insert(QStringLiteral("NOTES4L.WAV"), suite_notes({-2, 3, 0, -5}, 0.9));
    // Six notes over only three values, -9, -5 and -2, each played twice.
    theme.sons.insert(QStringLiteral("NOTES6.WAV"), suite_notes({-9, -5, -2, -5, -9, -2}, 0.35));
    // Rises from -9 to 3, twelve semitones, which is C4 to C5 by the comment above.
    theme.sons.insert(QStringLiteral("MONTE.WAV"), suite_notes(gamme, 0.3));
    theme.sons.insert(QStringLiteral("DESCEND.WAV"), suite_notes(descendante, 0.3));
    // Climbs to 3 and returns to -9, matching the answer "Elle monte puis descend".
    theme.sons.insert(QStringLiteral("MONTDESC.WAV"), suite_notes({-9, -5, -2, 3, -2, -5, -9}, 0.3));
    // The second value is higher (-5 then 7). GRAVE.WAV reverses the direction with 3 then -9, and
    // PAREIL.WAV repeats 0 twice.
    theme.sons.insert(QStringLiteral("AIGU.WAV"), suite_notes({-5, 7}, 0.7));
    theme.sons.insert(QStringLiteral("GRAVE.WAV"), suite_notes({3, -9}, 0.7));
    theme.sons.insert(QStringLiteral("PAREIL.WAV"), suite_notes({0, 0}, 0.7));
    // The single value 5 given to coups matches the drum question's answer "= 5".
    theme.sons.insert(QStringLiteral("TAMBOUR5.WAV"), coups({5}));
    // Both spoken clips are made before either is stored, so one test below covers both. Only the
    // scale clip gets the extra argument 130.
    const Signal voixGamme = voix(QStringLiteral("Do, ré, mi, fa, sol, la, si, do."), erreur, 130);
    const Signal voixAigu = voix(QStringLiteral("Un son aigu est haut, comme un sifflet. Un son grave est bas, comme un gros tambour."), erreur);
    // An empty clip makes musique return no fiches. theme_monde reads that as failure and drops
    // the whole theme.
    if (voixGamme.isEmpty() || voixAigu.isEmpty())
        return {};
    // Reached only when both clips are non-empty, so GAMME.WAV and AIGUGRAV.WAV are never stored
    // empty.
    theme.sons.insert(QStringLiteral("GAMME.WAV"), voixGamme);
    theme.sons.insert(QStringLiteral("AIGUGRAV.WAV"), voixAigu);
    // Picture shown with the explanation of the rising melody, through its "&@" line.
    theme.images.insert(QStringLiteral("ESCALIER.BMP"), image_escalier());
    // Every media name in this text must equal a key inserted above. "#" is the question's sound,
    // "*#" the help sound, "&#" the explanation sound and "&@" the explanation picture. GAMME.WAV
    // therefore serves as both help and explanation for the scale question.
    return {QStringLiteral("Musique"), lit_questions(QString::fromUtf8(R"(
? Écoute : combien de notes entends-tu ?
= 4
- 3
- 5
- 2
- 6
# NOTES4.WAV
*# NOTES4L.WAV
& Il y a 4 notes.
&# NOTES4L.WAV

? Écoute : combien de notes entends-tu ?
= 6
- 5
- 7
- 4
- 8
# NOTES6.WAV
& Il y a 6 notes.

? Écoute : la mélodie monte-t-elle ou descend-elle ?
= Elle monte
- Elle descend
- Elle reste sur la même note
- Elle monte puis descend
- Elle descend puis monte
# MONTE.WAV
& Chaque note est plus aiguë que la précédente : la mélodie monte, comme un escalier.
&@ ESCALIER.BMP
&# MONTE.WAV

? Écoute : la mélodie monte-t-elle ou descend-elle ?
= Elle descend
- Elle monte
- Elle reste sur la même note
- Elle monte puis descend
- Elle descend puis monte
# DESCEND.WAV
& Chaque note est plus grave que la précédente : la mélodie descend.

? Écoute bien cette mélodie. Que fait-elle ?
= Elle monte puis descend
- Elle descend puis monte
- Elle monte
- Elle descend
- Elle reste sur la même note
# MONTDESC.WAV
& La mélodie monte jusqu'à la note la plus aiguë, puis redescend.

? Écoute les deux sons. Le deuxième est-il plus aigu ou plus grave que le premier ?
= Plus aigu
- Plus grave
- Pareil
- Plus court
- Plus doux
# AIGU.WAV
*# AIGUGRAV.WAV
& Le deuxième son est plus haut : il est plus aigu.

? Écoute les deux sons. Le deuxième est-il plus aigu ou plus grave que le premier ?
= Plus grave
- Plus aigu
- Pareil
- Plus court
- Plus doux
# GRAVE.WAV
* Un son aigu est haut, comme un sifflet ; un son grave est bas, comme un gros tambour.
& Le deuxième son est plus bas : il est plus grave.

? Écoute les deux sons. Sont-ils pareils ?
= Oui, c'est deux fois la même note
- Non, le deuxième est plus aigu
- Non, le deuxième est plus grave
- Non, le premier est plus aigu
- Non, le premier est plus grave
# PAREIL.WAV
& Les deux sons ont la même hauteur : c'est la même note.

? Combien y a-t-il de notes différentes dans la gamme do, ré, mi, fa, sol, la, si ?
= 7
- 5
- 6
- 8
- 12
*# GAMME.WAV
& Do, ré, mi, fa, sol, la, si : 7 notes. Puis la gamme recommence au do suivant.
&# GAMME.WAV

? Quelle note vient juste après sol dans la gamme ?
= la
- fa
- si
- do
- mi
& Do, ré, mi, fa, sol, la, si : après sol vient la.

? Quel instrument a des touches noires et blanches ?
= Le piano
- La guitare
- La flûte
- Le violon
- La batterie
& Le piano a un clavier de touches blanches et noires.

? Combien de cordes a une guitare classique ?
= 6
- 4
- 5
- 7
- 12
& Une guitare classique a 6 cordes.

? Écoute : combien de fois le tambour frappe-t-il ?
= 5
- 4
- 6
- 3
- 7
# TAMBOUR5.WAV
& Le tambour frappe 5 fois.
)"))};
}

// Text only, like animaux and corps.
QuestionnaireModele espace()
{
    // Each block again has one "=" and four "-" lines, and some explanations hold two sentences on
    // one "&" line, which stays a single line of text.
    return {QStringLiteral("L'espace"), lit_questions(QString::fromUtf8(R"(
? Quelle est la planète la plus proche du Soleil ?
= Mercure
- Vénus
- La Terre
- Mars
- Jupiter
& Dans l'ordre depuis le Soleil : Mercure, Vénus, la Terre, Mars, Jupiter, Saturne, Uranus et Neptune.

? Quelle est la plus grande planète du système solaire ?
= Jupiter
- Saturne
- La Terre
- Neptune
- Mars
& Jupiter est si grande que plus de 1 000 Terres tiendraient dedans.

? Combien de planètes tournent autour du Soleil ?
= 8
- 9
- 7
- 10
- 12
& Il y a 8 planètes. Pluton n'est plus comptée parmi elles depuis 2006 : c'est une planète naine.

? Quelle planète est surnommée la planète rouge ?
= Mars
- Vénus
- Jupiter
- Mercure
- Saturne
& Le sol de Mars contient beaucoup de rouille, ce qui lui donne sa couleur rouge.

? Combien de temps met la Terre pour faire le tour du Soleil ?
= Environ un an
- Un jour
- Un mois
- Une semaine
- Dix ans
& La Terre fait le tour du Soleil en un peu plus de 365 jours : une année.

? Combien de temps met la Terre pour tourner sur elle-même ?
= Un jour
- Une heure
- Une semaine
- Un mois
- Un an
& La Terre fait un tour sur elle-même en 24 heures : c'est ce qui fait le jour et la nuit.

? Quel est le satellite naturel de la Terre ?
= La Lune
- Le Soleil
- Mars
- Vénus
- L'étoile Polaire
& La Lune tourne autour de la Terre en un peu moins d'un mois.

? Qu'est-ce que le Soleil ?
= Une étoile
- Une planète
- Une comète
- Un satellite
- Une galaxie
& Le Soleil est une étoile : une énorme boule de gaz très chaude qui brille.

? Quelle planète est entourée de grands anneaux bien visibles ?
= Saturne
- Mars
- Mercure
- Vénus
- La Terre
& Les anneaux de Saturne sont faits de glace et de roches.

? Qui a été le premier homme à marcher sur la Lune, en 1969 ?
= Neil Armstrong
- Youri Gagarine
- Buzz Aldrin
- Thomas Pesquet
- Christophe Colomb
& Neil Armstrong a posé le pied sur la Lune le 21 juillet 1969 ; Buzz Aldrin l'a suivi peu après.

? Comment appelle-t-on une personne qui voyage dans l'espace ?
= Un astronaute
- Un astronome
- Un aviateur
- Un navigateur
- Un astrologue
& Un astronaute voyage dans l'espace ; un astronome étudie les étoiles depuis la Terre.

? De quel côté le Soleil se lève-t-il ?
= À l'est
- À l'ouest
- Au nord
- Au sud
- Au-dessus de nous
& Le Soleil se lève à l'est et se couche à l'ouest.

? Quelle planète habitons-nous ?
= La Terre
- Mars
- Vénus
- Jupiter
- La Lune
& Nous habitons la Terre, la troisième planète à partir du Soleil.
)"))};
}

} // namespace

// Builds the theme in the order its questionnaires will be numbered: animals, body, France, flags,
// music, space. Builders that add media take the theme by reference and fill its images and sons
// maps while producing their questions.
ThemeModele theme_monde(QString *erreur)
{
    ThemeModele theme;
    // Name of the folder that ecrit_theme creates under the themes directory.
    theme.dossier = QStringLiteral("MONDE");
    // The title, an author line and a third field set to 0.
    theme.descripteur = {QStringLiteral("Découverte du monde"), QStringLiteral("l'équipe Kavrilo"), 0};
    // The chained << appends in the written order, which gives these four questionnaires numbers 1
    // to 4. france and drapeaux add their pictures to theme.images during the same expression.
    theme.questionnaires << animaux() << corps() << france(theme) << drapeaux(theme);
    // Called on its own line because only musique can fail, and its result must be checked before
    // anything more is appended.
    const QuestionnaireModele sons = musique(theme, erreur);
    // An empty fiche list signals failure: an empty ThemeModele is returned, discarding the media
    // already collected.
    if (sons.fiches.isEmpty())
        return {};
    // Music becomes questionnaire 5 and space questionnaire 6.
    theme.questionnaires << sons << espace();
    return theme;
}

} // namespace kavgen
