<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>Title of the About box, as the Help menu names it</extracomment>
        <translation>Over…</translation>
    </message>
    <message>
        <source>Email Author</source>
        <extracomment>Button that writes an e-mail to the game&apos;s makers</extracomment>
        <translation>Auteur mailen</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Naar de website</translation>
    </message>
    <message>
        <source>Developed by
Tarvolen team

Sr. Beta Tester
Our players</source>
        <extracomment>The credits: five lines, each as narrow as the box (104 pixels); &quot;Sr. Beta Tester&quot; is the senior beta tester</extracomment>
        <translation>Ontwikkeld door
Tarvolen-team

Hoofdbètatester
Onze spelers</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>About Tarvolen</source>
        <translation>Over Tarvolen</translation>
    </message>
    <message>
        <source>Which version of Tarvolen is running and who made it</source>
        <translation>Welke versie van Tarvolen draait en wie het heeft gemaakt</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Schrijft een e-mail aan de auteur in je e-mailprogramma</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Opent de website van Tarvolen in je webbrowser</translation>
    </message>
    <message>
        <source>Who developed the game and who tested it</source>
        <translation>Wie het spel heeft ontwikkeld en wie het heeft getest</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>De naam van het spel</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Bijschrift van de versie</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>De versie van Tarvolen die draait</translation>
    </message>
</context>
<context>
    <name>Congratulations</name>
    <message>
        <source>Congratulations!</source>
        <translation>Gefeliciteerd!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <extracomment>The heading of the window where a player of a top-ten round types a name. Two spaces separate its two sentences</extracomment>
        <translation>Gefeliciteerd!  Je score staat in de top tien.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that records the typed name with the score</extracomment>
        <translation>Invoeren</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gefeliciteerd</translation>
    </message>
    <message>
        <source>Records your name with a score that made the top ten</source>
        <translation>Legt je naam vast bij een score in de top tien</translation>
    </message>
    <message>
        <source>The round&apos;s score made the high scores table</source>
        <translation>De score van de ronde komt in de topscores</translation>
    </message>
    <message>
        <source>Caption of the name field</source>
        <translation>Bijschrift van het naamveld</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Type the name to record with your score: up to ten letters or digits</source>
        <translation>Typ de naam die bij je score komt: maximaal tien letters of cijfers</translation>
    </message>
    <message>
        <source>Records your name and score in the high scores table</source>
        <translation>Zet je naam en score in de topscores</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
</context>
<context>
    <name>GameScores</name>
    <message>
        <source>Tarvolen High Scores</source>
        <translation>Tarvolen – Topscores</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the high scores column of the players&apos; names</extracomment>
        <translation>Naam</translation>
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
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Lijst wissen</translation>
    </message>
    <message>
        <source>The ten best rounds played, best first</source>
        <translation>De tien beste rondes, de beste eerst</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>The ten best rounds: name, score, bonus and speed; a name can be corrected in place</source>
        <translation>De tien beste rondes: naam, score, bonus en snelheid; een naam kun je ter plekke verbeteren</translation>
    </message>
    <message>
        <source>Empties the table of high scores, after asking once</source>
        <translation>Maakt de topscores leeg, na één keer te vragen</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Laatste kans: ik ga de scores wissen!</translation>
    </message>
    <message>
        <source>Clear the high scores</source>
        <translation>Topscores wissen</translation>
    </message>
    <message>
        <source>Asks once before every high score is cleared</source>
        <translation>Vraagt één keer voordat alle topscores worden gewist</translation>
    </message>
    <message>
        <source>Clears all ten high scores</source>
        <translation>Wist alle tien topscores</translation>
    </message>
    <message>
        <source>Keeps the high scores as they are</source>
        <translation>Laat de topscores zoals ze zijn</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Inleiding</translation>
    </message>
    <message>
        <source>Tarvolen was developed to help Users have some fun while practicing their mouse skills.  Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.</source>
        <translation>Tarvolen is gemaakt om je plezier te laten hebben terwijl je met de muis oefent.  In elke ronde heb je zestig seconden om twintig bewegende doelen weg te klikken.</translation>
    </message>
    <message>
        <source>Speed Options</source>
        <translation>Snelheden</translation>
    </message>
    <message>
        <source>There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller the target, the more difficult it is to eliminate a target and the higher the awarded points.</source>
        <translation>Er zijn drie snelheden:  Traag, Normaal en Snel.  Hoe hoger de snelheid en hoe kleiner het doel, hoe moeilijker het is om te raken en hoe meer punten het oplevert.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punten</translation>
    </message>
    <message>
        <source>Besides getting points for eliminating a target, you are awarded bonus points if you eliminate all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).</source>
        <translation>Naast punten voor elk geraakt doel krijg je bonuspunten als je alle doelen raakt voordat de tijd om is.  Elke muisklik kost 10 punten (munitiekosten).</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>The Game Scores Window saves the top 10 (positive) scores, sorted by points.  The player&apos;s name, score, bonus points, and speed are saved.</source>
        <translation>Het venster met topscores bewaart de 10 beste (positieve) scores, gesorteerd op punten.  De naam van de speler, de score, de bonuspunten en de snelheid worden bewaard.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Sound can be turned on/off from the menu bar.</source>
        <translation>Het geluid kun je via de menubalk aan- en uitzetten.</translation>
    </message>
    <message>
        <source>Saved Data</source>
        <translation>Opgeslagen gegevens</translation>
    </message>
    <message>
        <source>Window location, speed setting and high scores are saved automatically between sessions.</source>
        <translation>De positie van het venster, de gekozen snelheid en de topscores worden automatisch bewaard tussen sessies.</translation>
    </message>
    <message>
        <source>Icon Credit</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>The game and its application icon were made by the Tarvolen team.</source>
        <translation>Het spel en het pictogram zijn gemaakt door het Tarvolen-team.</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A heading of the help text (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Tarvolen Help</source>
        <translation>Tarvolen-help</translation>
    </message>
    <message>
        <source>The rules of the game</source>
        <translation>De spelregels</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>How to play Tarvolen, section by section; the text can be edited and printed</source>
        <translation>Hoe je Tarvolen speelt, per onderdeel; de tekst kun je bewerken en afdrukken</translation>
    </message>
    <message>
        <source>Selection probe</source>
        <translation>Selectie-indicator</translation>
    </message>
    <message>
        <source>Shows where the selection in the help text starts and how long it is</source>
        <translation>Toont waar de selectie in de helptekst begint en hoe lang die is</translation>
    </message>
    <message>
        <source>Start: %1 Length: %2</source>
        <extracomment>Where the selection in the help text starts (%1, counted in characters from 0) and how long it is (%2)</extracomment>
        <translation>Begin: %1 Lengte: %2</translation>
    </message>
    <message>
        <source>Pause and Settings</source>
        <translation>Pauze en instellingen</translation>
    </message>
    <message>
        <source>P, the Pause key or Pause in the File menu holds a round where it stands; the same again goes on.  Settings in the Edit menu offers colour-safe discs, in colours that stay apart for colour-blind players and with a shape on each group, and auto-pause, which pauses a running round when the game window loses the keyboard; neither changes the scoring.  For easier play the discs can be made up to four times as large, and slower until they stand still; a round can last from 30 seconds to 10 minutes, or be untimed and end when the field is clear; and misses can cost nothing.  These four hold from the next round on, and a round played with any of them changed is assisted: it is kept in the history but never enters the high scores.  Practice the Weak Spot in the File menu, or the Statistics window&apos;s Practice button, starts a practice round at that speed, made from your last 100 rounds: eight discs of the size you hit least often, starting where you miss most, and three of each other size.  A practice round is assisted too, and the history marks it as practice.</source>
        <translation>P, de Pause-toets of Pauze in het menu Bestand zet een ronde stil waar hij staat; nog eens hetzelfde speelt verder.  Instellingen in het menu Bewerken biedt kleurveilige schijven, in kleuren die ook voor kleurenblinde spelers uit elkaar blijven en met een vorm op elke groep, en automatisch pauzeren, dat een lopende ronde pauzeert als het spelvenster het toetsenbord kwijtraakt; geen van beide verandert de score.  Om makkelijker te spelen kunnen de schijven tot vier keer zo groot worden, en langzamer tot ze stilstaan; een ronde kan van 30 seconden tot 10 minuten duren, of zonder tijd zijn en eindigen als het veld leeg is; en missers kunnen niets kosten.  Deze vier gelden vanaf de volgende ronde, en een ronde waarin een ervan gewijzigd is, is een ronde met hulp: die komt in de geschiedenis, maar nooit in de topscores.  Zwakke plek oefenen in het menu Bestand, of de knop ervan in het venster met statistieken, start een oefenronde op die snelheid, gemaakt uit je laatste 100 rondes: acht schijven van de grootte die je het minst vaak raakt, die beginnen waar je het vaakst mist, en drie van elke andere grootte.  Ook een oefenronde is een ronde met hulp, en de geschiedenis markeert haar als oefening.</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Doorvoer</translation>
    </message>
    <message>
        <source>Throughput, in the Statistics window, measures your aim in bits per second: how far each hit took the pointer, against how widely your clicks spread about the discs&apos; centres, divided by the time it took.  Moving faster and landing closer to the centre both raise it, so it shows progress that the score alone can hide; a round needs three hits for a figure.</source>
        <translation>De doorvoer in het statistiekvenster meet je mikken in bits per seconde: hoe ver elke treffer de muisaanwijzer bracht, afgezet tegen hoe wijd je klikken rond het midden van de schijven verspreid liggen, gedeeld door de tijd die het kostte.  Sneller bewegen en dichter bij het midden klikken verhogen hem allebei, zodat hij vooruitgang toont die de score alleen kan verbergen; een ronde heeft drie treffers nodig voor een waarde.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;nippen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Plakken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Print Help</source>
        <extracomment>Prints the help text</extracomment>
        <translation>Help afdrukken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Menu of the laser shot and the spoken messages</extracomment>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>Sound menu: sound switched on</extracomment>
        <translation>Aan</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Sound menu: sound switched off</extracomment>
        <translation>Uit</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Topscores tonen</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Nu controleren</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu; the space at the end may be left out</extracomment>
        <translation>Help</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Help tonen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over…</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <extracomment>Opens the window of the rounds played: charts and figures by speed</extracomment>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Stops the round&apos;s clock and discs until it is chosen again; ticked while paused</extracomment>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <extracomment>Opens the Settings dialog: colour-safe discs, auto-pause</extracomment>
        <translation>&amp;Instellingen…</translation>
    </message>
    <message>
        <source>Practice the &amp;Weak Spot</source>
        <extracomment>Starts a practice round aimed at the disc size and the part of the field missed most</extracomment>
        <translation>&amp;Zwakke plek oefenen</translation>
    </message>
</context>
<context>
    <name>NameEditDelegate</name>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Corrects the name in this row; it is saved as you type</source>
        <translation>Verbetert de naam in deze rij; die wordt bewaard terwijl je typt</translation>
    </message>
</context>
<context>
    <name>PrintedHelp</name>
    <message>
        <source>page %1</source>
        <extracomment>The page number at the foot of each printed page of the help</extracomment>
        <translation>pagina %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Closes this message</source>
        <translation>Sluit dit bericht</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing: %2</source>
        <translation>%1 kan niet worden geopend om te schrijven: %2</translation>
    </message>
    <message>
        <source>%1 could not be written whole: there was no room left for it.</source>
        <translation>%1 kon niet volledig worden geschreven: er was geen ruimte meer.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Tarvolen Settings</source>
        <translation>Tarvolen-instellingen</translation>
    </message>
    <message>
        <source>Colour-&amp;safe discs</source>
        <translation>&amp;Kleurveilige schijven</translation>
    </message>
    <message>
        <source>Colours that stay apart for colour-blind players, and a shape on each group of discs. The scoring does not change.</source>
        <translation>Kleuren die ook voor kleurenblinde spelers uit elkaar blijven, en een vorm op elke groep schijven. De score verandert niet.</translation>
    </message>
    <message>
        <source>&amp;Pause when the game window loses the keyboard</source>
        <extracomment>The game window is the main window with the play field</extracomment>
        <translation>&amp;Pauzeren als het spelvenster het toetsenbord kwijtraakt</translation>
    </message>
    <message>
        <source>A running round also pauses when the game window is minimised. Press P to go on.</source>
        <translation>Een lopende ronde pauzeert ook als het spelvenster wordt geminimaliseerd. Druk op P om verder te spelen.</translation>
    </message>
    <message>
        <source>&amp;Reset to the Game&apos;s Own Settings</source>
        <extracomment>Puts every setting back to how the game plays without any change</extracomment>
        <translation>&amp;Terug naar de instellingen van het spel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Settings that make the game easier to see and to play</source>
        <translation>Instellingen die het spel makkelijker te zien en te spelen maken</translation>
    </message>
    <message>
        <source>Colour-safe discs</source>
        <translation>Kleurveilige schijven</translation>
    </message>
    <message>
        <source>Pause when the game window loses the keyboard</source>
        <translation>Pauzeren als het spelvenster het toetsenbord kwijtraakt</translation>
    </message>
    <message>
        <source>Reset to the Game&apos;s Own Settings</source>
        <translation>Terug naar de instellingen van het spel</translation>
    </message>
    <message>
        <source>Sets every setting as the game has it; nothing changes before OK</source>
        <translation>Zet elke instelling zoals het spel die heeft; vóór OK verandert er niets</translation>
    </message>
    <message>
        <source>Keeps the settings and uses them</source>
        <translation>Bewaart de instellingen en gebruikt ze</translation>
    </message>
    <message>
        <source>Leaves the settings as they were</source>
        <translation>Laat de instellingen zoals ze waren</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1.</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After a number in percent, as in &quot;250 %&quot;: the space the language puts before the sign, if any</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 seconden</translation>
    </message>
    <message>
        <source>1 minute (the game&apos;s own)</source>
        <translation>1 minuut (die van het spel)</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuten</translation>
    </message>
    <message>
        <source>Untimed (ends when the field is clear)</source>
        <translation>Zonder tijd (eindigt als het veld leeg is)</translation>
    </message>
    <message>
        <source>Colour and pausing</source>
        <extracomment>The group of the settings that change neither the play nor the scoring</extracomment>
        <translation>Kleur en pauzeren</translation>
    </message>
    <message>
        <source>Easier play</source>
        <extracomment>The group of the settings that make a round assisted</extracomment>
        <translation>Makkelijker spelen</translation>
    </message>
    <message>
        <source>&amp;Disc size:</source>
        <translation>Schijf&amp;grootte:</translation>
    </message>
    <message>
        <source>0 % (still)</source>
        <extracomment>The disc speed at its least: the discs do not move</extracomment>
        <translation>0% (stil)</translation>
    </message>
    <message>
        <source>Disc sp&amp;eed:</source>
        <translation>Schijf&amp;snelheid:</translation>
    </message>
    <message>
        <source>Round &amp;length:</source>
        <translation>&amp;Duur van een ronde:</translation>
    </message>
    <message>
        <source>&amp;Misses cost nothing</source>
        <translation>&amp;Missers kosten niets</translation>
    </message>
    <message>
        <source>Rounds played with any of these changed are assisted: kept in the history, never in the high scores.</source>
        <translation>Rondes met een van deze wijzigingen zijn rondes met hulp: ze komen in de geschiedenis, nooit in de topscores.</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Schijfgrootte</translation>
    </message>
    <message>
        <source>How large the discs are against the game&apos;s own size, 100 %</source>
        <translation>Hoe groot de schijven zijn ten opzichte van het spel zelf, 100%</translation>
    </message>
    <message>
        <source>Disc speed</source>
        <translation>Schijfsnelheid</translation>
    </message>
    <message>
        <source>How fast the discs move against the game&apos;s own speed, 100 %; at 0 % they stand still</source>
        <translation>Hoe snel de schijven bewegen ten opzichte van het spel zelf, 100%; bij 0% staan ze stil</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Duur van een ronde</translation>
    </message>
    <message>
        <source>How long a round lasts; an untimed round ends when the field is clear</source>
        <translation>Hoe lang een ronde duurt; een ronde zonder tijd eindigt als het veld leeg is</translation>
    </message>
    <message>
        <source>Misses cost nothing</source>
        <translation>Missers kosten niets</translation>
    </message>
    <message>
        <source>Clicks that miss every disc cost no points</source>
        <translation>Klikken die geen schijf raken, kosten geen punten</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>Slow</source>
        <extracomment>A speed of the game: the targets move slowly and a hit scores ten times its points. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Traag</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A speed of the game: the targets move twice as often as at Slow. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A speed of the game, the quickest. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Snel</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Rounds played</source>
        <translation>Gespeelde rondes</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Leeggemaakte velden</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Speeltijd</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Persoonlijk record</translation>
    </message>
    <message>
        <source>Average of the last 10 rounds</source>
        <translation>Gemiddelde van de laatste 10 rondes</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Beste trefzekerheid</translation>
    </message>
    <message>
        <source>Average accuracy</source>
        <translation>Gemiddelde trefzekerheid</translation>
    </message>
    <message>
        <source>Tarvolen Statistics</source>
        <translation>Tarvolen – Statistieken</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Snelheid:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Progress at the chosen speed</source>
        <translation>Voortgang bij de gekozen snelheid</translation>
    </message>
    <message>
        <source>State of the history</source>
        <translation>Status van de geschiedenis</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s caption (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Hits per disc colour</source>
        <translation>Treffers per schijfkleur</translation>
    </message>
    <message>
        <source>Score of each round</source>
        <translation>Score van elke ronde</translation>
    </message>
    <message>
        <source>All speeds</source>
        <translation>Alle snelheden</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exporteren als CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>Geschiedenis &amp;wissen…</translation>
    </message>
    <message>
        <source>Deletes every round of the history, after asking</source>
        <translation>Wist elke ronde uit de geschiedenis, na het te vragen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Sluit dit venster</translation>
    </message>
    <message>
        <source>Accuracy %1</source>
        <translation>Trefzekerheid %1</translation>
    </message>
    <message>
        <source>The history cannot be saved: %1</source>
        <translation>De geschiedenis kan niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>De geschiedenis kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Geschiedenis exporteren</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>De geschiedenis kon niet worden geëxporteerd: %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every speed? This cannot be undone.</source>
        <translation>De geschiedenis van alle rondes bij elke snelheid wissen? Dit kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Geschiedenis wissen</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>De geschiedenis kon niet worden gewist: %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 u %2 min</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 op %2</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>stijgend</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>dalend</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stabiel</translation>
    </message>
    <message>
        <source>%1, last round</source>
        <translation>%1, laatste ronde</translation>
    </message>
    <message>
        <source>%1, last %2 rounds</source>
        <translation>%1, laatste %2 rondes</translation>
    </message>
    <message>
        <source>%1: best %2, average %3</source>
        <translation>%1: beste %2, gemiddelde %3</translation>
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
        <translation>Treffers per kleur bij %1: %2; trefzekerheid %3.</translation>
    </message>
    <message>
        <source>No rounds at %1 yet. Play one, and how it went shows up here.</source>
        <translation>Nog geen rondes bij snelheid %1. Speel er een, dan zie je hier hoe het ging.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>De geschiedenis wordt gelezen…</translation>
    </message>
    <message>
        <source>Saves every round of every speed, and every click if you choose, as CSV files</source>
        <translation>Bewaart elke ronde van elke snelheid, en desgewenst elke klik, als CSV-bestanden</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with every click of the history?</source>
        <translation>%1 bestaat al. Vervangen door alle klikken uit de geschiedenis?</translation>
    </message>
    <message>
        <source>Rounds, one CSV file (*.csv)</source>
        <translation>Rondes, één CSV-bestand (*.csv)</translation>
    </message>
    <message>
        <source>Rounds and every click, two CSV files (*.csv)</source>
        <translation>Rondes en alle klikken, twee CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>1 round of the history holds values the game never stores and is left out</source>
        <translation>1 ronde in de geschiedenis bevat waarden die het spel nooit bewaart en wordt weggelaten</translation>
    </message>
    <message>
        <source>%1 rounds of the history hold values the game never stores and are left out</source>
        <translation>%1 rondes in de geschiedenis bevatten waarden die het spel nooit bewaart en worden weggelaten</translation>
    </message>
    <message>
        <source>the history&apos;s file is not a regular file</source>
        <translation>het geschiedenisbestand is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the history&apos;s file is damaged</source>
        <translation>het geschiedenisbestand is beschadigd</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Tarvolen</source>
        <translation>het geschiedenisbestand komt van een nieuwere versie van Tarvolen</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be written</source>
        <translation>het geschiedenisbestand is alleen-lezen</translation>
    </message>
    <message>
        <source>another program is using the history</source>
        <translation>een ander programma gebruikt de geschiedenis</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be opened</source>
        <translation>het geschiedenisbestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>the history&apos;s database reported an error</source>
        <translation>de database van de geschiedenis meldde een fout</translation>
    </message>
    <message>
        <source>1 round could not be saved yet: %1. The game keeps trying while it runs.</source>
        <translation>1 ronde kon nog niet worden bewaard: %1. Het spel blijft het proberen zolang het draait.</translation>
    </message>
    <message>
        <source>%1 rounds could not be saved yet: %2. The game keeps trying while it runs.</source>
        <translation>%1 rondes konden nog niet worden bewaard: %2. Het spel blijft het proberen zolang het draait.</translation>
    </message>
    <message>
        <source>The history was damaged. It was moved to %1 and a new one was begun.</source>
        <translation>De geschiedenis was beschadigd. Ze is verplaatst naar %1 en er is een nieuwe begonnen.</translation>
    </message>
    <message>
        <source>1 round was brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>1 ronde is overgenomen uit rounds.csv, dat bewaard blijft als rounds.csv.imported.</translation>
    </message>
    <message>
        <source>%1 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>%1 rondes zijn overgenomen uit rounds.csv, dat bewaard blijft als rounds.csv.imported.</translation>
    </message>
    <message>
        <source>1 line of it could not be read and was left out.</source>
        <translation>1 regel daarvan kon niet worden gelezen en is weggelaten.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read and were left out.</source>
        <translation>%1 regels daarvan konden niet worden gelezen en zijn weggelaten.</translation>
    </message>
    <message>
        <source>A round is paused.</source>
        <translation>Een ronde is gepauzeerd.</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>&amp;Rondes:</translation>
    </message>
    <message>
        <source>Kind of rounds</source>
        <translation>Soort rondes</translation>
    </message>
    <message>
        <source>Standard rounds</source>
        <translation>Standaardrondes</translation>
    </message>
    <message>
        <source>Assisted rounds</source>
        <translation>Rondes met hulp</translation>
    </message>
    <message>
        <source>Last 10 rounds</source>
        <translation>Laatste 10 rondes</translation>
    </message>
    <message>
        <source>Last 100 rounds</source>
        <translation>Laatste 100 rondes</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Laatste 7 dagen</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Laatste 30 dagen</translation>
    </message>
    <message>
        <source>All rounds</source>
        <translation>Alle rondes</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>top</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>midden</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>rechtsonder</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs, and the %2 of the field.</source>
        <translation>Je zwakke plek: de schijven in %1, en het veld %2.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs.</source>
        <translation>Je zwakke plek: de schijven in %1.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 of the field.</source>
        <translation>Je zwakke plek: het veld %1.</translation>
    </message>
    <message>
        <source>Your clicks land around the centre.</source>
        <translation>Je klikken komen rond het midden terecht.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) behind %3 discs: aim a little ahead.</source>
        <translation>Je klikt %1 px (%2 ms) achter schijven op %3: mik iets verder vooruit.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) ahead of %3 discs: wait a little longer.</source>
        <translation>Je klikt %1 px (%2 ms) voor schijven op %3: wacht iets langer.</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Nog geen missers in het veld.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3 (%4)</source>
        <translation>%1 in rij %2, kolom %3 (%4)</translation>
    </message>
    <message>
        <source>Most misses: %1.</source>
        <translation>Meeste missers: %1.</translation>
    </message>
    <message>
        <source>Throughput in %1 rounds: median %2, best %3 bits per second.</source>
        <translation>Doorvoer in %1 rondes: mediaan %2, beste %3 bits per seconde.</translation>
    </message>
    <message>
        <source>Not enough hits yet.</source>
        <translation>Nog niet genoeg treffers.</translation>
    </message>
    <message>
        <source>From your last %1 rounds</source>
        <translation>Uit je laatste %1 rondes</translation>
    </message>
    <message>
        <source>%1, %2 px</source>
        <translation>%1, %2 px</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>omhoog %1</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>omlaag %1</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>onveranderd</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>Peri&amp;ode:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>The rounds the views of disc sizes, aim, misses and throughput cover</source>
        <translation>De rondes die de overzichten van schijfgroottes, mikken, missers en doorvoer beslaan</translation>
    </message>
    <message>
        <source>&amp;Practice the Weak Spot</source>
        <translation>&amp;Zwakke plek oefenen</translation>
    </message>
    <message>
        <source>Starts a practice round at this speed aimed at the disc size and the part of the field you miss most</source>
        <translation>Start een oefenronde op deze snelheid, gericht op de schijfgrootte en het deel van het veld waar je het vaakst mist</translation>
    </message>
    <message>
        <source>Your first round at %1: %2.</source>
        <translation>Je eerste ronde bij snelheid %1: %2.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your last round.</source>
        <translation>Nieuw persoonlijk record: %1! %2 meer dan je vorige ronde.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your average of the last %3 rounds.</source>
        <translation>Nieuw persoonlijk record: %1! %2 boven je gemiddelde van de laatste %3 rondes.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your last round.</source>
        <translation>Deze ronde: %1, %2 minder dan je vorige ronde.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your last round.</source>
        <translation>Deze ronde: %1, evenveel als je vorige ronde.</translation>
    </message>
    <message>
        <source>This round: %1, %2 above your average of the last %3 rounds.</source>
        <translation>Deze ronde: %1, %2 boven je gemiddelde van de laatste %3 rondes.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your average of the last %3 rounds.</source>
        <translation>Deze ronde: %1, %2 onder je gemiddelde van de laatste %3 rondes.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your average of the last %2 rounds.</source>
        <translation>Deze ronde: %1, gelijk aan je gemiddelde van de laatste %2 rondes.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Start</source>
        <extracomment>Button that starts a round</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button that ends a round early</extracomment>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading above the points of the running round</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading above the seconds left in the round</extracomment>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Tarvolen</source>
        <translation>Tarvolen</translation>
    </message>
    <message>
        <source>Click the moving discs away before the clock runs out</source>
        <translation>Klik de bewegende schijven weg voordat de tijd om is</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Speelveld</translation>
    </message>
    <message>
        <source>The field in which the targets move</source>
        <translation>Het veld waarin de doelen bewegen</translation>
    </message>
    <message>
        <source>Starts a round of sixty seconds</source>
        <translation>Start een ronde van zestig seconden</translation>
    </message>
    <message>
        <source>Ends the round without scoring it</source>
        <translation>Beëindigt de ronde zonder die te tellen</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>zwart</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>blauw</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>groen</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>geel</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rood</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Doel %1</translation>
    </message>
    <message>
        <source>%1 disc, %2 pixels across, worth %3 points</source>
        <translation>Schijf (%1), %2 pixels breed, %3 punten waard</translation>
    </message>
    <message>
        <source>The score of the round</source>
        <translation>De score van de ronde</translation>
    </message>
    <message>
        <source>Seconds left in the round</source>
        <translation>Resterende seconden van de ronde</translation>
    </message>
    <message>
        <source>Heading of the score</source>
        <translation>Kop van de score</translation>
    </message>
    <message>
        <source>Heading of the clock</source>
        <translation>Kop van de klok</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>How often the targets move and how much a hit is worth</source>
        <translation>Hoe vaak de doelen bewegen en hoeveel een treffer waard is</translation>
    </message>
    <message>
        <source>Targets move five times a second; a hit scores ten times its points</source>
        <translation>Doelen bewegen vijf keer per seconde; een treffer telt tien keer zijn punten</translation>
    </message>
    <message>
        <source>Targets move ten times a second; a hit scores 25 times its points</source>
        <translation>Doelen bewegen tien keer per seconde; een treffer telt 25 keer zijn punten</translation>
    </message>
    <message>
        <source>Targets move about 13 times a second; a hit scores 50 times its points</source>
        <translation>Doelen bewegen ongeveer 13 keer per seconde; een treffer telt 50 keer zijn punten</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Spel voorbij!</translation>
    </message>
    <message>
        <source>Nice game!</source>
        <translation>Goed gespeeld!</translation>
    </message>
    <message>
        <source>Tarvolen, paused</source>
        <translation>Tarvolen, gepauzeerd</translation>
    </message>
    <message>
        <source>The round is paused and its targets are hidden</source>
        <translation>De ronde is gepauzeerd en de doelen zijn verborgen</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the play field while a round is paused</extracomment>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Press P or choose Pause again to go on.</source>
        <extracomment>Below &quot;Paused&quot;; P is the key, Pause the File menu&apos;s item</extracomment>
        <translation>Druk op P of kies opnieuw Pauze om verder te spelen.</translation>
    </message>
    <message>
        <source>Says that the round is paused</source>
        <translation>Geeft aan dat de ronde gepauzeerd is</translation>
    </message>
    <message>
        <source>How the paused round goes on</source>
        <translation>Hoe de gepauzeerde ronde verdergaat</translation>
    </message>
    <message>
        <source>Starts a round that ends when the field is clear</source>
        <translation>Start een ronde die eindigt als het veld leeg is</translation>
    </message>
    <message>
        <source>Starts a round of %1 seconds</source>
        <translation>Start een ronde van %1 seconden</translation>
    </message>
    <message>
        <source>Seconds played in the round</source>
        <translation>Gespeelde seconden van de ronde</translation>
    </message>
    <message>
        <source>discs %1 %</source>
        <translation>schijven %1%</translation>
    </message>
    <message>
        <source>speed %1 %</source>
        <translation>snelheid %1%</translation>
    </message>
    <message>
        <source>untimed</source>
        <translation>zonder tijdslimiet</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 seconden</translation>
    </message>
    <message>
        <source>misses free</source>
        <translation>missers gratis</translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten: %1</source>
        <extracomment>Above the play field; %1 lists what the player changed in Settings</extracomment>
        <translation>Ronde met hulp, niet voor de topscores: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the changes listed in &quot;Assisted round, not for the top ten: %1&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten</source>
        <translation>Ronde met hulp, niet voor de topscores</translation>
    </message>
    <message>
        <source>black discs</source>
        <translation>zwarte schijven</translation>
    </message>
    <message>
        <source>blue discs</source>
        <translation>blauwe schijven</translation>
    </message>
    <message>
        <source>green discs</source>
        <translation>groene schijven</translation>
    </message>
    <message>
        <source>yellow discs</source>
        <translation>gele schijven</translation>
    </message>
    <message>
        <source>red discs</source>
        <translation>rode schijven</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>linksboven</translation>
    </message>
    <message>
        <source>top</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>rechtsboven</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>midden</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>linksonder</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>rechtsonder</translation>
    </message>
    <message>
        <source>whole field</source>
        <translation>heel het veld</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2</source>
        <extracomment>Above the play field; %1 the discs it has more of, %2 where on the field they start</extracomment>
        <translation>Oefenronde, niet voor de topscores: %1, %2</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2 (the history could not be read)</source>
        <extracomment>As &quot;Practice round, not for the top ten: %1, %2&quot; when the rounds played could not be read</extracomment>
        <translation>Oefenronde, niet voor de topscores: %1, %2 (de geschiedenis kon niet worden gelezen)</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten</source>
        <translation>Oefenronde, niet voor de topscores</translation>
    </message>
</context>
<context>
    <name>charts::BarChart</name>
    <message>
        <source>bar %1 of %2</source>
        <translation>balk %1 van %2</translation>
    </message>
    <message>
        <source>%1: no value, %2</source>
        <translation>%1: geen waarde, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The arrow keys read the bars one by one.</source>
        <translation>De pijltoetsen lezen de balken een voor een voor.</translation>
    </message>
</context>
<context>
    <name>charts::DiscScatter</name>
    <message>
        <source>Hit %1: %2 along the motion, %3 across it, in disc radii</source>
        <translation>Treffer %1: %2 in de bewegingsrichting, %3 dwars erop, in schijfstralen</translation>
    </message>
    <message>
        <source>The arrow keys read the hits one by one; ahead of the centre and to the left of the motion count above 0.</source>
        <translation>De pijltjestoetsen lezen de treffers een voor een; voor het midden en links van de beweging telt boven 0.</translation>
    </message>
    <message>
        <source>↑ Ahead</source>
        <extracomment>Above the disc of the scatter: where its motion goes</extracomment>
        <translation>↑ Voor</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Achter</translation>
    </message>
</context>
<context>
    <name>charts::HeatMap</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Rij %1, kolom %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys read the cells one by one from the top left, Page Up and Page Down a row at a time.</source>
        <translation>De pijltjestoetsen lezen de cellen een voor een vanaf linksboven, Page Up en Page Down een rij tegelijk.</translation>
    </message>
</context>
<context>
    <name>charts::LineChart</name>
    <message>
        <source>Each round</source>
        <translation>Elke ronde</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Voortschrijdend gemiddelde</translation>
    </message>
    <message>
        <source>Round %1: score %2</source>
        <translation>Ronde %1: score %2</translation>
    </message>
    <message>
        <source>Round %1: no score</source>
        <translation>Ronde %1: geen score</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, gemiddelde %2</translation>
    </message>
    <message>
        <source>%1, personal best</source>
        <translation>%1, persoonlijk record</translation>
    </message>
    <message>
        <source>The arrow keys read the rounds one by one, Home and End the first and the last.</source>
        <translation>De pijltoetsen lezen de rondes een voor een voor, Home en End de eerste en de laatste.</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Persoonlijk record</translation>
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
        <translation>Ronde</translation>
    </message>
</context>
<context>
    <name>dayviews::DayChart</name>
    <message>
        <source>The arrow keys read the days played one by one, Home and End the first and the last.</source>
        <translation>De pijltoetsen lezen de gespeelde dagen een voor een voor, Home en End de eerste en de laatste.</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <extracomment>The legend of the score by day: each day&apos;s best score, its median score, and its rounds as bars</extracomment>
        <translation>Beste van de dag</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rondes</translation>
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
        <translation>Score per dag</translation>
    </message>
    <message>
        <source>Rounds on each day of the last year</source>
        <translation>Rondes op elke dag van het afgelopen jaar</translation>
    </message>
</context>
<context>
    <name>dayviews::DayWords</name>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 ronde</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 rondes</translation>
    </message>
    <message>
        <source>Current streak: %1.</source>
        <translation>Huidige reeks: %1.</translation>
    </message>
    <message>
        <source>Longest: %1.</source>
        <translation>Langste: %1.</translation>
    </message>
    <message>
        <source>%1: best %2, median %3, %4</source>
        <extracomment>A day played (%1, its date in full): its best score, its median score and its rounds (&quot;6 rounds&quot;)</extracomment>
        <translation>%1: beste %2, mediaan %3, %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the calendar (%1, its date in full) and its rounds (%2: &quot;6 rounds&quot;, &quot;no rounds&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no rounds</source>
        <translation>geen rondes</translation>
    </message>
    <message>
        <source>Scores on %1</source>
        <translation>Scores op %1</translation>
    </message>
    <message>
        <source>Scores by day from %1 to %2</source>
        <translation>Scores per dag van %1 tot %2</translation>
    </message>
    <message>
        <source>%1: highest best %2 on %3, latest median %4.</source>
        <extracomment>%1: &quot;Scores by day from &lt;date&gt; to &lt;date&gt;&quot;; %3: the date of the highest best</extracomment>
        <translation>%1: hoogste beste %2 op %3, laatste mediaan %4.</translation>
    </message>
    <message>
        <source>No rounds in the last %1 days.</source>
        <translation>Geen rondes in de laatste %1 dagen.</translation>
    </message>
    <message>
        <source>Played on %1 of the last %2 days; most rounds on %3: %4.</source>
        <translation>Gespeeld op %1 van de laatste %2 dagen; meeste rondes op %3: %4.</translation>
    </message>
    <message>
        <source>No rounds yet. Play one, and each day you play shows up here.</source>
        <translation>Nog geen rondes. Speel er een, en elke dag dat je speelt verschijnt hier.</translation>
    </message>
</context>
<context>
    <name>dayviews::PlayCalendar</name>
    <message>
        <source>The arrow keys move a day up or down and a week left or right, Home and End to the first day and today.</source>
        <translation>De pijltoetsen gaan een dag omhoog of omlaag en een week naar links of rechts, Home en End naar de eerste dag en vandaag.</translation>
    </message>
    <message>
        <source>Fewer</source>
        <extracomment>The calendar&apos;s legend: &quot;Fewer&quot;, squares from no rounds to the most, &quot;More&quot; (rounds played on a day)</extracomment>
        <translation>Minder</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
</context>
<context>
    <name>instance::SingleInstance</name>
    <message>
        <source>Tarvolen is already running on %1, and this copy cannot reach it. Quit the game there, then start it again.</source>
        <extracomment>%1 is the name of the computer on which the game is running</extracomment>
        <translation>Tarvolen draait al op %1 en deze kopie kan het niet bereiken. Sluit het spel daar af en start het daarna opnieuw.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Zelftest</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zoeken naar updates</translation>
    </message>
    <message>
        <source>Shows the running version and checks for a newer one</source>
        <translation>Toont de draaiende versie en zoekt naar een nieuwere</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Bijschrift van de versie</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>De versie van Tarvolen die draait</translation>
    </message>
    <message>
        <source>Asks the update server whether a newer version of Tarvolen is out</source>
        <translation>Vraagt de updateserver of er een nieuwere versie van Tarvolen is</translation>
    </message>
</context>
<context>
    <name>stats::InsightTabs</name>
    <message>
        <source>Views of your progress</source>
        <translation>Overzichten van je vooruitgang</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>Disc sizes</source>
        <translation>Schijfgroottes</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Mikken</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Missers</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Doorvoer</translation>
    </message>
    <message>
        <source>For each disc size: the share of hits, the median time to hit, and their change against the period before</source>
        <translation>Voor elke schijfgrootte: het aandeel treffers, de mediane tijd tot een treffer en hun verandering ten opzichte van de periode ervoor</translation>
    </message>
    <message>
        <source>Hit share</source>
        <translation>Treffers</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Verandering</translation>
    </message>
    <message>
        <source>Median time to hit</source>
        <translation>Mediane tijd</translation>
    </message>
    <message>
        <source>Where your hits land on the disc</source>
        <translation>Waar je treffers op de schijf terechtkomen</translation>
    </message>
    <message>
        <source>Where your misses land on the field</source>
        <translation>Waar je missers in het veld terechtkomen</translation>
    </message>
    <message>
        <source>Misses per cell</source>
        <translation>Missers per vak</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Nog geen missers in het veld.</translation>
    </message>
    <message>
        <source>Throughput of each round</source>
        <translation>Doorvoer van elke ronde</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bits per seconde</translation>
    </message>
    <message>
        <source>Round %1: %2 bits per second</source>
        <translation>Ronde %1: %2 bits per seconde</translation>
    </message>
    <message>
        <source>Round %1: no throughput</source>
        <translation>Ronde %1: geen doorvoer</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The tab of the scores by day, the streaks and the calendar</extracomment>
        <translation>Dagen</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>Versie %1 is nu beschikbaar. (Je gebruikt versie %2.) Dit is een gratis upgrade. Wil je deze update automatisch downloaden (met je webbrowser)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>Versie %1 is nu beschikbaar. (Je gebruikt versie %2.) Dit is een betaalde upgrade. Wil je de proefversie automatisch downloaden (met je webbrowser)?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Title of the window of the update check</extracomment>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Zoeken naar updates…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that stops the update check</extracomment>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Updatecontrole</translation>
    </message>
    <message>
        <source>Asks the update server for the newest version of Tarvolen</source>
        <translation>Vraagt de updateserver naar de nieuwste versie van Tarvolen</translation>
    </message>
    <message>
        <source>What the update check is doing</source>
        <translation>Waar de updatecontrole mee bezig is</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Voortgang van de updatecontrole</translation>
    </message>
    <message>
        <source>Moves while the update server is being asked</source>
        <translation>Beweegt zolang de updateserver wordt gevraagd</translation>
    </message>
    <message>
        <source>Stops the update check and closes this window</source>
        <translation>Stopt de updatecontrole en sluit dit venster</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <extracomment>%1 is the number of the network error or the web server&apos;s status</extracomment>
        <translation>Er was een communicatiefout met de website. Probeer het later opnieuw. (Code: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Deze versie is actueel.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Je gebruikt de huidige versie. Er is geen update beschikbaar.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Nieuwe versie beschikbaar!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Naar de website</translation>
    </message>
    <message>
        <source>Offers the newer version of Tarvolen</source>
        <translation>Biedt de nieuwere versie van Tarvolen aan</translation>
    </message>
    <message>
        <source>Opens the download of the new version in your web browser</source>
        <translation>Opent de download van de nieuwe versie in je webbrowser</translation>
    </message>
    <message>
        <source>Closes the update check without downloading</source>
        <translation>Sluit de updatecontrole zonder te downloaden</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Opent de website van Tarvolen in je webbrowser</translation>
    </message>
</context>
</TS>
