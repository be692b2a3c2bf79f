<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>Title of the About box, as the Help menu names it</extracomment>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Email Author</source>
        <extracomment>Button that writes an e-mail to the game&apos;s makers</extracomment>
        <translation>Écrire à l&apos;auteur</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visiter le site</translation>
    </message>
    <message>
        <source>Developed by
Tarvolen team

Sr. Beta Tester
Our players</source>
        <extracomment>The credits: five lines, each as narrow as the box (104 pixels); &quot;Sr. Beta Tester&quot; is the senior beta tester</extracomment>
        <translation>Développé par
l&apos;équipe Tarvolen

Testeur principal
Nos joueurs</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>About Tarvolen</source>
        <translation>À propos de Tarvolen</translation>
    </message>
    <message>
        <source>Which version of Tarvolen is running and who made it</source>
        <translation>Quelle version de Tarvolen est lancée et qui l&apos;a créé</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Écrit un e-mail à l&apos;auteur dans votre logiciel de messagerie</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Ouvre le site web de Tarvolen dans votre navigateur</translation>
    </message>
    <message>
        <source>Who developed the game and who tested it</source>
        <translation>Qui a développé le jeu et qui l&apos;a testé</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Le nom du jeu</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Légende de la version</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>La version de Tarvolen en cours d&apos;exécution</translation>
    </message>
</context>
<context>
    <name>Congratulations</name>
    <message>
        <source>Congratulations!</source>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <extracomment>The heading of the window where a player of a top-ten round types a name. Two spaces separate its two sentences</extracomment>
        <translation>Félicitations&#xa0;!  Votre score est dans le top 10.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that records the typed name with the score</extracomment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Félicitations</translation>
    </message>
    <message>
        <source>Records your name with a score that made the top ten</source>
        <translation>Enregistre votre nom avec un score du top 10</translation>
    </message>
    <message>
        <source>The round&apos;s score made the high scores table</source>
        <translation>Le score de la partie entre dans le tableau des meilleurs scores</translation>
    </message>
    <message>
        <source>Caption of the name field</source>
        <translation>Légende du champ du nom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type the name to record with your score: up to ten letters or digits</source>
        <translation>Tapez le nom à enregistrer avec votre score&#xa0;: jusqu&apos;à dix lettres ou chiffres</translation>
    </message>
    <message>
        <source>Records your name and score in the high scores table</source>
        <translation>Enregistre votre nom et votre score dans le tableau des meilleurs scores</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>GameScores</name>
    <message>
        <source>Tarvolen High Scores</source>
        <translation>Tarvolen – Meilleurs scores</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the high scores column of the players&apos; names</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the high scores column of the points of a round</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>Heading of the high scores column of the bonus points for the seconds left</extracomment>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the high scores column of the speed a round was played at</extracomment>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>The ten best rounds played, best first</source>
        <translation>Les dix meilleures parties, la meilleure en premier</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>The ten best rounds: name, score, bonus and speed; a name can be corrected in place</source>
        <translation>Les dix meilleures parties&#xa0;: nom, score, bonus et vitesse&#xa0;; un nom peut être corrigé sur place</translation>
    </message>
    <message>
        <source>Empties the table of high scores, after asking once</source>
        <translation>Vide le tableau des meilleurs scores, après une confirmation</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Dernière chance&#xa0;: je vais effacer les scores&#xa0;!</translation>
    </message>
    <message>
        <source>Clear the high scores</source>
        <translation>Effacer les meilleurs scores</translation>
    </message>
    <message>
        <source>Asks once before every high score is cleared</source>
        <translation>Demande une confirmation avant d&apos;effacer tous les meilleurs scores</translation>
    </message>
    <message>
        <source>Clears all ten high scores</source>
        <translation>Efface les dix meilleurs scores</translation>
    </message>
    <message>
        <source>Keeps the high scores as they are</source>
        <translation>Garde les meilleurs scores tels quels</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Tarvolen was developed to help Users have some fun while practicing their mouse skills.  Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.</source>
        <translation>Tarvolen a été conçu pour vous amuser tout en exerçant votre maniement de la souris.  À chaque partie, vous avez soixante secondes pour éliminer vingt cibles mobiles en cliquant dessus.</translation>
    </message>
    <message>
        <source>Speed Options</source>
        <translation>Vitesses</translation>
    </message>
    <message>
        <source>There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller the target, the more difficult it is to eliminate a target and the higher the awarded points.</source>
        <translation>Il y a trois vitesses&#xa0;:  Lente, Normale et Rapide.  Plus la vitesse est élevée et la cible petite, plus elle est difficile à éliminer et plus elle rapporte de points.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Besides getting points for eliminating a target, you are awarded bonus points if you eliminate all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).</source>
        <translation>En plus des points gagnés pour chaque cible éliminée, vous recevez des points bonus si vous éliminez toutes les cibles avant la fin du temps.  Chaque clic coûte 10 points (prix des munitions).</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>The Game Scores Window saves the top 10 (positive) scores, sorted by points.  The player&apos;s name, score, bonus points, and speed are saved.</source>
        <translation>La fenêtre des meilleurs scores garde les 10 meilleurs scores (positifs), triés par points.  Le nom du joueur, son score, ses points bonus et la vitesse sont enregistrés.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Sound can be turned on/off from the menu bar.</source>
        <translation>Le son peut être activé ou coupé depuis la barre de menus.</translation>
    </message>
    <message>
        <source>Saved Data</source>
        <translation>Données enregistrées</translation>
    </message>
    <message>
        <source>Window location, speed setting and high scores are saved automatically between sessions.</source>
        <translation>La position de la fenêtre, la vitesse choisie et les meilleurs scores sont enregistrés automatiquement d&apos;une session à l&apos;autre.</translation>
    </message>
    <message>
        <source>Icon Credit</source>
        <translation>Crédit de l&apos;icône</translation>
    </message>
    <message>
        <source>The game and its application icon were made by the Tarvolen team.</source>
        <translation>Le jeu et son icône ont été créés par l&apos;équipe Tarvolen.</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A heading of the help text (%1) with its colon, as the language writes it</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Tarvolen Help</source>
        <translation>Aide de Tarvolen</translation>
    </message>
    <message>
        <source>The rules of the game</source>
        <translation>Les règles du jeu</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte d&apos;aide</translation>
    </message>
    <message>
        <source>How to play Tarvolen, section by section; the text can be edited and printed</source>
        <translation>Comment jouer à Tarvolen, section par section&#xa0;; le texte peut être modifié et imprimé</translation>
    </message>
    <message>
        <source>Selection probe</source>
        <translation>Indicateur de sélection</translation>
    </message>
    <message>
        <source>Shows where the selection in the help text starts and how long it is</source>
        <translation>Indique où commence la sélection dans le texte d&apos;aide et sa longueur</translation>
    </message>
    <message>
        <source>Start: %1 Length: %2</source>
        <extracomment>Where the selection in the help text starts (%1, counted in characters from 0) and how long it is (%2)</extracomment>
        <translation>Début&#xa0;: %1 Longueur&#xa0;: %2</translation>
    </message>
    <message>
        <source>Pause and Settings</source>
        <translation>Pause et paramètres</translation>
    </message>
    <message>
        <source>P, the Pause key or Pause in the File menu holds a round where it stands; the same again goes on.  Settings in the Edit menu offers colour-safe discs, in colours that stay apart for colour-blind players and with a shape on each group, and auto-pause, which pauses a running round when the game window loses the keyboard; neither changes the scoring.  For easier play the discs can be made up to four times as large, and slower until they stand still; a round can last from 30 seconds to 10 minutes, or be untimed and end when the field is clear; and misses can cost nothing.  These four hold from the next round on, and a round played with any of them changed is assisted: it is kept in the history but never enters the high scores.  Practice the Weak Spot in the File menu, or the Statistics window&apos;s Practice button, starts a practice round at that speed, made from your last 100 rounds: eight discs of the size you hit least often, starting where you miss most, and three of each other size.  A practice round is assisted too, and the history marks it as practice.</source>
        <translation>P, la touche Pause ou Pause dans le menu Fichier arrête une partie là où elle en est&#xa0;; la même chose à nouveau la reprend.  Paramètres dans le menu Édition propose des disques adaptés aux daltoniens, dans des couleurs qui restent distinctes et avec une forme sur chaque groupe, et la pause automatique, qui met en pause une partie en cours quand la fenêtre du jeu perd le clavier&#xa0;; aucun des deux ne change le score.  Pour un jeu facilité, les disques peuvent devenir jusqu’à quatre fois plus grands, et plus lents jusqu’à rester immobiles&#xa0;; une partie peut durer de 30 secondes à 10 minutes, ou être sans limite et finir quand le terrain est vide&#xa0;; et les clics manqués peuvent ne rien coûter.  Ces quatre réglages valent dès la partie suivante, et une partie jouée avec l’un d’eux changé est assistée&#xa0;: elle est gardée dans l’historique mais n’entre jamais dans les meilleurs scores.  Travailler le point faible dans le menu Fichier, ou son bouton dans la fenêtre des statistiques, lance une partie d&apos;entraînement à cette vitesse, faite à partir de vos 100 dernières parties&#xa0;: huit disques de la taille que vous touchez le moins souvent, qui partent là où vous manquez le plus, et trois de chaque autre taille.  Une partie d&apos;entraînement est elle aussi assistée, et l&apos;historique la marque comme entraînement.</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Throughput, in the Statistics window, measures your aim in bits per second: how far each hit took the pointer, against how widely your clicks spread about the discs&apos; centres, divided by the time it took.  Moving faster and landing closer to the centre both raise it, so it shows progress that the score alone can hide; a round needs three hits for a figure.</source>
        <translation>Le débit, dans la fenêtre Statistiques, mesure votre visée en bits par seconde&#xa0;: la distance parcourue par le pointeur à chaque touche, rapportée à la dispersion de vos clics autour du centre des disques, divisée par le temps qu&apos;elle a pris.  Bouger plus vite et viser plus près du centre l&apos;augmentent tous deux&#xa0;; il montre ainsi des progrès que le score seul peut cacher. Une partie a besoin de trois touches pour une valeur.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Print Help</source>
        <extracomment>Prints the help text</extracomment>
        <translation>Imprimer l&apos;aide</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Menu of the laser shot and the spoken messages</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>Sound menu: sound switched on</extracomment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Sound menu: sound switched off</extracomment>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Afficher les meilleurs scores</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu; the space at the end may be left out</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Afficher l&apos;aide</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos…</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <extracomment>Opens the window of the rounds played: charts and figures by speed</extracomment>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Stops the round&apos;s clock and discs until it is chosen again; ticked while paused</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <extracomment>Opens the Settings dialog: colour-safe discs, auto-pause</extracomment>
        <translation>&amp;Paramètres…</translation>
    </message>
    <message>
        <source>Practice the &amp;Weak Spot</source>
        <extracomment>Starts a practice round aimed at the disc size and the part of the field missed most</extracomment>
        <translation>Travailler le point &amp;faible</translation>
    </message>
</context>
<context>
    <name>NameEditDelegate</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Corrects the name in this row; it is saved as you type</source>
        <translation>Corrige le nom de cette ligne&#xa0;; il est enregistré à mesure que vous tapez</translation>
    </message>
</context>
<context>
    <name>PrintedHelp</name>
    <message>
        <source>page %1</source>
        <extracomment>The page number at the foot of each printed page of the help</extracomment>
        <translation>page %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Closes this message</source>
        <translation>Ferme ce message</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing: %2</source>
        <translation>%1 ne peut pas être ouvert en écriture&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be written whole: there was no room left for it.</source>
        <translation>%1 n&apos;a pas pu être écrit en entier&#xa0;: il ne restait plus de place.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Tarvolen Settings</source>
        <translation>Paramètres de Tarvolen</translation>
    </message>
    <message>
        <source>Colour-&amp;safe discs</source>
        <translation>Disques adaptés aux &amp;daltoniens</translation>
    </message>
    <message>
        <source>Colours that stay apart for colour-blind players, and a shape on each group of discs. The scoring does not change.</source>
        <translation>Des couleurs qui restent distinctes pour les joueurs daltoniens, et une forme sur chaque groupe de disques. Le score ne change pas.</translation>
    </message>
    <message>
        <source>&amp;Pause when the game window loses the keyboard</source>
        <extracomment>The game window is the main window with the play field</extracomment>
        <translation>&amp;Pause quand la fenêtre du jeu perd le clavier</translation>
    </message>
    <message>
        <source>A running round also pauses when the game window is minimised. Press P to go on.</source>
        <translation>Une partie en cours se met aussi en pause quand la fenêtre du jeu est réduite. Appuyez sur P pour reprendre.</translation>
    </message>
    <message>
        <source>&amp;Reset to the Game&apos;s Own Settings</source>
        <extracomment>Puts every setting back to how the game plays without any change</extracomment>
        <translation>&amp;Revenir aux paramètres du jeu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Settings that make the game easier to see and to play</source>
        <translation>Paramètres qui rendent le jeu plus facile à voir et à jouer</translation>
    </message>
    <message>
        <source>Colour-safe discs</source>
        <translation>Disques adaptés aux daltoniens</translation>
    </message>
    <message>
        <source>Pause when the game window loses the keyboard</source>
        <translation>Pause quand la fenêtre du jeu perd le clavier</translation>
    </message>
    <message>
        <source>Reset to the Game&apos;s Own Settings</source>
        <translation>Revenir aux paramètres du jeu</translation>
    </message>
    <message>
        <source>Sets every setting as the game has it; nothing changes before OK</source>
        <translation>Remet chaque paramètre tel que le jeu l’a&#xa0;; rien ne change avant OK</translation>
    </message>
    <message>
        <source>Keeps the settings and uses them</source>
        <translation>Garde les paramètres et les utilise</translation>
    </message>
    <message>
        <source>Leaves the settings as they were</source>
        <translation>Laisse les paramètres tels qu’ils étaient</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Les paramètres n’ont pas pu être enregistrés dans %1.</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After a number in percent, as in &quot;250 %&quot;: the space the language puts before the sign, if any</extracomment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondes</translation>
    </message>
    <message>
        <source>1 minute (the game&apos;s own)</source>
        <translation>1 minute (celle du jeu)</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutes</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>Untimed (ends when the field is clear)</source>
        <translation>Sans limite (finit quand le terrain est vide)</translation>
    </message>
    <message>
        <source>Colour and pausing</source>
        <extracomment>The group of the settings that change neither the play nor the scoring</extracomment>
        <translation>Couleur et pause</translation>
    </message>
    <message>
        <source>Easier play</source>
        <extracomment>The group of the settings that make a round assisted</extracomment>
        <translation>Jeu facilité</translation>
    </message>
    <message>
        <source>&amp;Disc size:</source>
        <translation>&amp;Taille des disques&#xa0;:</translation>
    </message>
    <message>
        <source>0 % (still)</source>
        <extracomment>The disc speed at its least: the discs do not move</extracomment>
        <translation>0&#xa0;% (immobiles)</translation>
    </message>
    <message>
        <source>Disc sp&amp;eed:</source>
        <translation>&amp;Vitesse des disques&#xa0;:</translation>
    </message>
    <message>
        <source>Round &amp;length:</source>
        <translation>D&amp;urée de la partie&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Misses cost nothing</source>
        <translation>Les clics &amp;manqués ne coûtent rien</translation>
    </message>
    <message>
        <source>Rounds played with any of these changed are assisted: kept in the history, never in the high scores.</source>
        <translation>Les parties jouées avec l’un de ces réglages changé sont assistées&#xa0;: gardées dans l’historique, jamais dans les meilleurs scores.</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Taille des disques</translation>
    </message>
    <message>
        <source>How large the discs are against the game&apos;s own size, 100 %</source>
        <translation>La taille des disques par rapport à celle du jeu, 100&#xa0;%</translation>
    </message>
    <message>
        <source>Disc speed</source>
        <translation>Vitesse des disques</translation>
    </message>
    <message>
        <source>How fast the discs move against the game&apos;s own speed, 100 %; at 0 % they stand still</source>
        <translation>La vitesse des disques par rapport à celle du jeu, 100&#xa0;%&#xa0;; à 0&#xa0;% ils restent immobiles</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Durée de la partie</translation>
    </message>
    <message>
        <source>How long a round lasts; an untimed round ends when the field is clear</source>
        <translation>La durée d’une partie&#xa0;; une partie sans limite finit quand le terrain est vide</translation>
    </message>
    <message>
        <source>Misses cost nothing</source>
        <translation>Les clics manqués ne coûtent rien</translation>
    </message>
    <message>
        <source>Clicks that miss every disc cost no points</source>
        <translation>Les clics qui ne touchent aucun disque ne coûtent aucun point</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>Slow</source>
        <extracomment>A speed of the game: the targets move slowly and a hit scores ten times its points. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A speed of the game: the targets move twice as often as at Slow. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A speed of the game, the quickest. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Rapide</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Rounds played</source>
        <translation>Parties jouées</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Terrains vidés</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Record personnel</translation>
    </message>
    <message>
        <source>Average of the last 10 rounds</source>
        <translation>Moyenne des 10 dernières parties</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Meilleure précision</translation>
    </message>
    <message>
        <source>Average accuracy</source>
        <translation>Précision moyenne</translation>
    </message>
    <message>
        <source>Tarvolen Statistics</source>
        <translation>Tarvolen – Statistiques</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Progress at the chosen speed</source>
        <translation>Progression à la vitesse choisie</translation>
    </message>
    <message>
        <source>State of the history</source>
        <translation>État de l&apos;historique</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s caption (%1) with its colon, as the language writes it</extracomment>
        <translation>%1&#xa0;:</translation>
    </message>
    <message>
        <source>Hits per disc colour</source>
        <translation>Touches par couleur de disque</translation>
    </message>
    <message>
        <source>Score of each round</source>
        <translation>Score de chaque partie</translation>
    </message>
    <message>
        <source>All speeds</source>
        <translation>Toutes les vitesses</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporter en CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>Effacer l&apos;&amp;historique…</translation>
    </message>
    <message>
        <source>Deletes every round of the history, after asking</source>
        <translation>Supprime toutes les parties de l&apos;historique, après confirmation</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
    <message>
        <source>Accuracy %1</source>
        <translation>Précision %1</translation>
    </message>
    <message>
        <source>The history cannot be saved: %1</source>
        <translation>L&apos;historique ne peut pas être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>L&apos;historique ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every speed? This cannot be undone.</source>
        <translation>Effacer l&apos;historique de toutes les parties à toutes les vitesses&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>L&apos;historique n&apos;a pas pu être effacé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1&#xa0;s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1&#xa0;min %2&#xa0;s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1&#xa0;h %2&#xa0;min</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>en hausse</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>en baisse</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>%1, last round</source>
        <translation>%1, dernière partie</translation>
    </message>
    <message>
        <source>%1, last %2 rounds</source>
        <translation>%1, %2 dernières parties</translation>
    </message>
    <message>
        <source>%1: best %2, average %3</source>
        <translation>%1&#xa0;: meilleur %2, moyenne %3</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Hits per colour at %1: %2; accuracy %3.</source>
        <translation>Touches par couleur en vitesse %1&#xa0;: %2&#xa0;; précision %3.</translation>
    </message>
    <message>
        <source>No rounds at %1 yet. Play one, and how it went shows up here.</source>
        <translation>Aucune partie en vitesse %1 pour l&apos;instant. Jouez-en une, et son résultat s&apos;affichera ici.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Lecture de l&apos;historique…</translation>
    </message>
    <message>
        <source>Saves every round of every speed, and every click if you choose, as CSV files</source>
        <translation>Enregistre chaque partie de chaque vitesse, et chaque clic si vous le souhaitez, dans des fichiers CSV</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with every click of the history?</source>
        <translation>%1 existe déjà. Le remplacer par tous les clics de l&apos;historique&#xa0;?</translation>
    </message>
    <message>
        <source>Rounds, one CSV file (*.csv)</source>
        <translation>Parties, un fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rounds and every click, two CSV files (*.csv)</source>
        <translation>Parties et tous les clics, deux fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>1 round of the history holds values the game never stores and is left out</source>
        <translation>1 partie de l&apos;historique contient des valeurs que le jeu n&apos;enregistre jamais et est écartée</translation>
    </message>
    <message>
        <source>%1 rounds of the history hold values the game never stores and are left out</source>
        <translation>%1 parties de l&apos;historique contiennent des valeurs que le jeu n&apos;enregistre jamais et sont écartées</translation>
    </message>
    <message>
        <source>the history&apos;s file is not a regular file</source>
        <translation>le fichier de l&apos;historique n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the history&apos;s file is damaged</source>
        <translation>le fichier de l&apos;historique est endommagé</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Tarvolen</source>
        <translation>le fichier de l&apos;historique provient d&apos;une version plus récente de Tarvolen</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be written</source>
        <translation>le fichier de l&apos;historique est en lecture seule</translation>
    </message>
    <message>
        <source>another program is using the history</source>
        <translation>un autre programme utilise l&apos;historique</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be opened</source>
        <translation>le fichier de l&apos;historique ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the history&apos;s database reported an error</source>
        <translation>la base de données de l&apos;historique a signalé une erreur</translation>
    </message>
    <message>
        <source>1 round could not be saved yet: %1. The game keeps trying while it runs.</source>
        <translation>1 partie n&apos;a pas encore pu être enregistrée&#xa0;: %1. Le jeu continue d&apos;essayer tant qu&apos;il est ouvert.</translation>
    </message>
    <message>
        <source>%1 rounds could not be saved yet: %2. The game keeps trying while it runs.</source>
        <translation>%1 parties n&apos;ont pas encore pu être enregistrées&#xa0;: %2. Le jeu continue d&apos;essayer tant qu&apos;il est ouvert.</translation>
    </message>
    <message>
        <source>The history was damaged. It was moved to %1 and a new one was begun.</source>
        <translation>L&apos;historique était endommagé. Il a été déplacé vers %1 et un nouvel historique a été créé.</translation>
    </message>
    <message>
        <source>1 round was brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>1 partie a été importée depuis rounds.csv, qui est conservé sous le nom rounds.csv.imported.</translation>
    </message>
    <message>
        <source>%1 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>%1 parties ont été importées depuis rounds.csv, qui est conservé sous le nom rounds.csv.imported.</translation>
    </message>
    <message>
        <source>1 line of it could not be read and was left out.</source>
        <translation>1 ligne de ce fichier n&apos;a pas pu être lue et a été écartée.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read and were left out.</source>
        <translation>%1 lignes de ce fichier n&apos;ont pas pu être lues et ont été écartées.</translation>
    </message>
    <message>
        <source>A round is paused.</source>
        <translation>Une partie est en pause.</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>&amp;Parties&#xa0;:</translation>
    </message>
    <message>
        <source>Kind of rounds</source>
        <translation>Type de parties</translation>
    </message>
    <message>
        <source>Standard rounds</source>
        <translation>Parties standard</translation>
    </message>
    <message>
        <source>Assisted rounds</source>
        <translation>Parties assistées</translation>
    </message>
    <message>
        <source>Last 10 rounds</source>
        <translation>10 dernières parties</translation>
    </message>
    <message>
        <source>Last 100 rounds</source>
        <translation>100 dernières parties</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>All rounds</source>
        <translation>Toutes les parties</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>au centre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs, and the %2 of the field.</source>
        <translation>Votre point faible&#xa0;: les disques %1, et le terrain %2.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs.</source>
        <translation>Votre point faible&#xa0;: les disques %1.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 of the field.</source>
        <translation>Votre point faible&#xa0;: le terrain %1.</translation>
    </message>
    <message>
        <source>Your clicks land around the centre.</source>
        <translation>Vos clics tombent autour du centre.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) behind %3 discs: aim a little ahead.</source>
        <translation>Vous cliquez %1 px (%2 ms) derrière les disques en %3&#xa0;: visez un peu devant.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) ahead of %3 discs: wait a little longer.</source>
        <translation>Vous cliquez %1 px (%2 ms) devant les disques en %3&#xa0;: attendez un peu plus.</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Aucun clic manqué sur le terrain pour l’instant.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3 (%4)</source>
        <translation>%1 à la ligne %2, colonne %3 (%4)</translation>
    </message>
    <message>
        <source>Most misses: %1.</source>
        <translation>Le plus de clics manqués&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Throughput in %1 rounds: median %2, best %3 bits per second.</source>
        <translation>Débit sur %1 parties&#xa0;: médiane %2, meilleur %3 bits par seconde.</translation>
    </message>
    <message>
        <source>Not enough hits yet.</source>
        <translation>Pas encore assez de touches.</translation>
    </message>
    <message>
        <source>From your last %1 rounds</source>
        <translation>Sur vos %1 dernières parties</translation>
    </message>
    <message>
        <source>%1, %2 px</source>
        <translation>%1, %2 px</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>en hausse de %1</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>en baisse de %1</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>inchangé</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>Pé&amp;riode&#xa0;:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>The rounds the views of disc sizes, aim, misses and throughput cover</source>
        <translation>Les parties que couvrent les vues des tailles de disque, de la visée, des clics manqués et du débit</translation>
    </message>
    <message>
        <source>&amp;Practice the Weak Spot</source>
        <translation>Travailler le point &amp;faible</translation>
    </message>
    <message>
        <source>Starts a practice round at this speed aimed at the disc size and the part of the field you miss most</source>
        <translation>Lance une partie d&apos;entraînement à cette vitesse, centrée sur la taille de disque et la partie du terrain où vous manquez le plus</translation>
    </message>
    <message>
        <source>Your first round at %1: %2.</source>
        <translation>Votre première partie en vitesse %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your last round.</source>
        <translation>Nouveau record personnel&#xa0;: %1&#xa0;! %2 de plus que votre dernière partie.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your average of the last %3 rounds.</source>
        <translation>Nouveau record personnel&#xa0;: %1&#xa0;! %2 de plus que votre moyenne des %3 dernières parties.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your last round.</source>
        <translation>Cette partie&#xa0;: %1, %2 de moins que votre dernière partie.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your last round.</source>
        <translation>Cette partie&#xa0;: %1, autant que votre dernière partie.</translation>
    </message>
    <message>
        <source>This round: %1, %2 above your average of the last %3 rounds.</source>
        <translation>Cette partie&#xa0;: %1, %2 de plus que votre moyenne des %3 dernières parties.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your average of the last %3 rounds.</source>
        <translation>Cette partie&#xa0;: %1, %2 de moins que votre moyenne des %3 dernières parties.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your average of the last %2 rounds.</source>
        <translation>Cette partie&#xa0;: %1, autant que votre moyenne des %2 dernières parties.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Start</source>
        <extracomment>Button that starts a round</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button that ends a round early</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading above the points of the running round</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading above the seconds left in the round</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Tarvolen</source>
        <translation>Tarvolen</translation>
    </message>
    <message>
        <source>Click the moving discs away before the clock runs out</source>
        <translation>Éliminez les disques mobiles d&apos;un clic avant la fin du temps</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Terrain de jeu</translation>
    </message>
    <message>
        <source>The field in which the targets move</source>
        <translation>Le terrain où se déplacent les cibles</translation>
    </message>
    <message>
        <source>Starts a round of sixty seconds</source>
        <translation>Lance une partie de soixante secondes</translation>
    </message>
    <message>
        <source>Ends the round without scoring it</source>
        <translation>Termine la partie sans la compter</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Cible %1</translation>
    </message>
    <message>
        <source>%1 disc, %2 pixels across, worth %3 points</source>
        <translation>Disque %1, %2 pixels de large, vaut %3 points</translation>
    </message>
    <message>
        <source>The score of the round</source>
        <translation>Le score de la partie</translation>
    </message>
    <message>
        <source>Seconds left in the round</source>
        <translation>Secondes restantes dans la partie</translation>
    </message>
    <message>
        <source>Heading of the score</source>
        <translation>Titre du score</translation>
    </message>
    <message>
        <source>Heading of the clock</source>
        <translation>Titre du chrono</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>How often the targets move and how much a hit is worth</source>
        <translation>La fréquence de déplacement des cibles et la valeur d&apos;une touche</translation>
    </message>
    <message>
        <source>Targets move five times a second; a hit scores ten times its points</source>
        <translation>Les cibles bougent cinq fois par seconde&#xa0;; une touche rapporte dix fois ses points</translation>
    </message>
    <message>
        <source>Targets move ten times a second; a hit scores 25 times its points</source>
        <translation>Les cibles bougent dix fois par seconde&#xa0;; une touche rapporte 25 fois ses points</translation>
    </message>
    <message>
        <source>Targets move about 13 times a second; a hit scores 50 times its points</source>
        <translation>Les cibles bougent environ 13 fois par seconde&#xa0;; une touche rapporte 50 fois ses points</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Partie terminée&#xa0;!</translation>
    </message>
    <message>
        <source>Nice game!</source>
        <translation>Bien joué&#xa0;!</translation>
    </message>
    <message>
        <source>Tarvolen, paused</source>
        <translation>Tarvolen, en pause</translation>
    </message>
    <message>
        <source>The round is paused and its targets are hidden</source>
        <translation>La partie est en pause et ses cibles sont masquées</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the play field while a round is paused</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Press P or choose Pause again to go on.</source>
        <extracomment>Below &quot;Paused&quot;; P is the key, Pause the File menu&apos;s item</extracomment>
        <translation>Appuyez sur P ou choisissez à nouveau Pause pour reprendre.</translation>
    </message>
    <message>
        <source>Says that the round is paused</source>
        <translation>Indique que la partie est en pause</translation>
    </message>
    <message>
        <source>How the paused round goes on</source>
        <translation>Comment reprendre la partie en pause</translation>
    </message>
    <message>
        <source>Starts a round that ends when the field is clear</source>
        <translation>Lance une partie qui se termine quand le terrain est vide</translation>
    </message>
    <message>
        <source>Starts a round of %1 seconds</source>
        <translation>Lance une partie de %1 secondes</translation>
    </message>
    <message>
        <source>Seconds played in the round</source>
        <translation>Secondes jouées dans la partie</translation>
    </message>
    <message>
        <source>discs %1 %</source>
        <translation>disques %1&#xa0;%</translation>
    </message>
    <message>
        <source>speed %1 %</source>
        <translation>vitesse %1&#xa0;%</translation>
    </message>
    <message>
        <source>untimed</source>
        <translation>sans limite de temps</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutes</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>misses free</source>
        <translation>clics manqués gratuits</translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten: %1</source>
        <extracomment>Above the play field; %1 lists what the player changed in Settings</extracomment>
        <translation>Partie assistée, hors meilleurs scores&#xa0;: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the changes listed in &quot;Assisted round, not for the top ten: %1&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten</source>
        <translation>Partie assistée, hors meilleurs scores</translation>
    </message>
    <message>
        <source>black discs</source>
        <translation>disques noirs</translation>
    </message>
    <message>
        <source>blue discs</source>
        <translation>disques bleus</translation>
    </message>
    <message>
        <source>green discs</source>
        <translation>disques verts</translation>
    </message>
    <message>
        <source>yellow discs</source>
        <translation>disques jaunes</translation>
    </message>
    <message>
        <source>red discs</source>
        <translation>disques rouges</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>top</source>
        <translation>en haut</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>au centre</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à droite</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>en bas</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>whole field</source>
        <translation>tout le terrain</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2</source>
        <extracomment>Above the play field; %1 the discs it has more of, %2 where on the field they start</extracomment>
        <translation>Partie d&apos;entraînement, hors meilleurs scores&#xa0;: %1, %2</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2 (the history could not be read)</source>
        <extracomment>As &quot;Practice round, not for the top ten: %1, %2&quot; when the rounds played could not be read</extracomment>
        <translation>Partie d&apos;entraînement, hors meilleurs scores&#xa0;: %1, %2 (l&apos;historique n&apos;a pas pu être lu)</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten</source>
        <translation>Partie d&apos;entraînement, hors meilleurs scores</translation>
    </message>
</context>
<context>
    <name>charts::BarChart</name>
    <message>
        <source>bar %1 of %2</source>
        <translation>barre %1 sur %2</translation>
    </message>
    <message>
        <source>%1: no value, %2</source>
        <translation>%1&#xa0;: aucune valeur, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1&#xa0;: %2, %3</translation>
    </message>
    <message>
        <source>The arrow keys read the bars one by one.</source>
        <translation>Les flèches lisent les barres une à une.</translation>
    </message>
</context>
<context>
    <name>charts::DiscScatter</name>
    <message>
        <source>Hit %1: %2 along the motion, %3 across it, in disc radii</source>
        <translation>Touche %1&#xa0;: %2 dans le sens du mouvement, %3 en travers, en rayons de disque</translation>
    </message>
    <message>
        <source>The arrow keys read the hits one by one; ahead of the centre and to the left of the motion count above 0.</source>
        <translation>Les flèches lisent les touches une à une&#xa0;; devant le centre et à gauche du mouvement comptent au-dessus de 0.</translation>
    </message>
    <message>
        <source>↑ Ahead</source>
        <extracomment>Above the disc of the scatter: where its motion goes</extracomment>
        <translation>↑ Devant</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Derrière</translation>
    </message>
</context>
<context>
    <name>charts::HeatMap</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>The arrow keys read the cells one by one from the top left, Page Up and Page Down a row at a time.</source>
        <translation>Les flèches lisent les cases une à une depuis le coin supérieur gauche, Page préc. et Page suiv. une ligne à la fois.</translation>
    </message>
</context>
<context>
    <name>charts::LineChart</name>
    <message>
        <source>Each round</source>
        <translation>Chaque partie</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Moyenne mobile</translation>
    </message>
    <message>
        <source>Round %1: score %2</source>
        <translation>Partie %1&#xa0;: score %2</translation>
    </message>
    <message>
        <source>Round %1: no score</source>
        <translation>Partie %1&#xa0;: aucun score</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, moyenne %2</translation>
    </message>
    <message>
        <source>%1, personal best</source>
        <translation>%1, record personnel</translation>
    </message>
    <message>
        <source>The arrow keys read the rounds one by one, Home and End the first and the last.</source>
        <translation>Les flèches lisent les parties une à une, Début et Fin la première et la dernière.</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Record personnel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Partie</translation>
    </message>
</context>
<context>
    <name>dayviews::DayChart</name>
    <message>
        <source>The arrow keys read the days played one by one, Home and End the first and the last.</source>
        <translation>Les flèches lisent les jours joués un à un, Début et Fin le premier et le dernier.</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <extracomment>The legend of the score by day: each day&apos;s best score, its median score, and its rounds as bars</extracomment>
        <translation>Meilleur du jour</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>dayviews::DayViews</name>
    <message>
        <source>Score by day</source>
        <translation>Score par jour</translation>
    </message>
    <message>
        <source>Rounds on each day of the last year</source>
        <translation>Parties de chaque jour de l’année écoulée</translation>
    </message>
</context>
<context>
    <name>dayviews::DayWords</name>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 partie</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 parties</translation>
    </message>
    <message>
        <source>Current streak: %1.</source>
        <translation>Série en cours&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Longest: %1.</source>
        <translation>La plus longue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1: best %2, median %3, %4</source>
        <extracomment>A day played (%1, its date in full): its best score, its median score and its rounds (&quot;6 rounds&quot;)</extracomment>
        <translation>%1&#xa0;: meilleur %2, médiane %3, %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the calendar (%1, its date in full) and its rounds (%2: &quot;6 rounds&quot;, &quot;no rounds&quot;)</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no rounds</source>
        <translation>aucune partie</translation>
    </message>
    <message>
        <source>Scores on %1</source>
        <translation>Scores du %1</translation>
    </message>
    <message>
        <source>Scores by day from %1 to %2</source>
        <translation>Scores par jour du %1 au %2</translation>
    </message>
    <message>
        <source>%1: highest best %2 on %3, latest median %4.</source>
        <extracomment>%1: &quot;Scores by day from &lt;date&gt; to &lt;date&gt;&quot;; %3: the date of the highest best</extracomment>
        <translation>%1&#xa0;: meilleur score le plus haut %2 le %3, dernière médiane %4.</translation>
    </message>
    <message>
        <source>No rounds in the last %1 days.</source>
        <translation>Aucune partie ces %1 derniers jours.</translation>
    </message>
    <message>
        <source>Played on %1 of the last %2 days; most rounds on %3: %4.</source>
        <translation>Joué %1 des %2 derniers jours&#xa0;; le plus de parties le %3&#xa0;: %4.</translation>
    </message>
    <message>
        <source>No rounds yet. Play one, and each day you play shows up here.</source>
        <translation>Aucune partie pour l’instant. Jouez-en une, et chaque jour joué s’affichera ici.</translation>
    </message>
</context>
<context>
    <name>dayviews::PlayCalendar</name>
    <message>
        <source>The arrow keys move a day up or down and a week left or right, Home and End to the first day and today.</source>
        <translation>Les flèches avancent d’un jour vers le haut ou le bas et d’une semaine vers la gauche ou la droite, Début et Fin vont au premier jour et à aujourd’hui.</translation>
    </message>
    <message>
        <source>Fewer</source>
        <extracomment>The calendar&apos;s legend: &quot;Fewer&quot;, squares from no rounds to the most, &quot;More&quot; (rounds played on a day)</extracomment>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
</context>
<context>
    <name>instance::SingleInstance</name>
    <message>
        <source>Tarvolen is already running on %1, and this copy cannot reach it. Quit the game there, then start it again.</source>
        <extracomment>%1 is the name of the computer on which the game is running</extracomment>
        <translation>Tarvolen est déjà lancé sur %1, et cette copie ne peut pas le joindre. Quittez le jeu là-bas, puis relancez-le.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Autotest</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Version&#xa0;:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Voir les mises à jour</translation>
    </message>
    <message>
        <source>Shows the running version and checks for a newer one</source>
        <translation>Affiche la version en cours et cherche une version plus récente</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Légende de la version</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>La version de Tarvolen en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>Asks the update server whether a newer version of Tarvolen is out</source>
        <translation>Demande au serveur de mises à jour si une version plus récente de Tarvolen est sortie</translation>
    </message>
</context>
<context>
    <name>stats::InsightTabs</name>
    <message>
        <source>Views of your progress</source>
        <translation>Vues de vos progrès</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Disc sizes</source>
        <translation>Tailles de disque</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Visée</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Clics manqués</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>For each disc size: the share of hits, the median time to hit, and their change against the period before</source>
        <translation>Pour chaque taille de disque&#xa0;: la part de touches, le temps médian pour toucher, et leur évolution par rapport à la période précédente</translation>
    </message>
    <message>
        <source>Hit share</source>
        <translation>Part de touches</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>Median time to hit</source>
        <translation>Temps médian</translation>
    </message>
    <message>
        <source>Where your hits land on the disc</source>
        <translation>Où vos touches tombent sur le disque</translation>
    </message>
    <message>
        <source>Where your misses land on the field</source>
        <translation>Où vos clics manqués tombent sur le terrain</translation>
    </message>
    <message>
        <source>Misses per cell</source>
        <translation>Clics manqués par case</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Aucun clic manqué sur le terrain pour l’instant.</translation>
    </message>
    <message>
        <source>Throughput of each round</source>
        <translation>Débit de chaque partie</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bits par seconde</translation>
    </message>
    <message>
        <source>Round %1: %2 bits per second</source>
        <translation>Partie %1&#xa0;: %2 bits par seconde</translation>
    </message>
    <message>
        <source>Round %1: no throughput</source>
        <translation>Partie %1&#xa0;: pas de débit</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The tab of the scores by day, the streaks and the calendar</extracomment>
        <translation>Jours</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) Cette mise à niveau est gratuite. Voulez-vous télécharger automatiquement cette mise à jour (avec votre navigateur web)&#xa0;?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>La version %1 est disponible. (Vous utilisez la version %2.) Cette mise à niveau est payante. Voulez-vous télécharger automatiquement la version d&apos;essai (avec votre navigateur web)&#xa0;?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Title of the window of the update check</extracomment>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Recherche de mise à jour…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that stops the update check</extracomment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Recherche de mise à jour</translation>
    </message>
    <message>
        <source>Asks the update server for the newest version of Tarvolen</source>
        <translation>Demande au serveur de mises à jour la dernière version de Tarvolen</translation>
    </message>
    <message>
        <source>What the update check is doing</source>
        <translation>Ce que fait la recherche de mise à jour</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Progression de la recherche de mise à jour</translation>
    </message>
    <message>
        <source>Moves while the update server is being asked</source>
        <translation>Bouge pendant que le serveur de mises à jour est interrogé</translation>
    </message>
    <message>
        <source>Stops the update check and closes this window</source>
        <translation>Arrête la recherche de mise à jour et ferme cette fenêtre</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <extracomment>%1 is the number of the network error or the web server&apos;s status</extracomment>
        <translation>Une erreur de communication avec le site web s&apos;est produite. Veuillez réessayer plus tard. (Code&#xa0;: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Cette version est à jour.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Vous utilisez la version actuelle. Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Nouvelle version disponible&#xa0;!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Aller sur le site</translation>
    </message>
    <message>
        <source>Offers the newer version of Tarvolen</source>
        <translation>Propose la version plus récente de Tarvolen</translation>
    </message>
    <message>
        <source>Opens the download of the new version in your web browser</source>
        <translation>Ouvre le téléchargement de la nouvelle version dans votre navigateur</translation>
    </message>
    <message>
        <source>Closes the update check without downloading</source>
        <translation>Ferme la recherche de mise à jour sans télécharger</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Ouvre le site web de Tarvolen dans votre navigateur</translation>
    </message>
</context>
</TS>
