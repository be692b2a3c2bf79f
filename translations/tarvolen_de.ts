<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>Title of the About box, as the Help menu names it</extracomment>
        <translation>Über…</translation>
    </message>
    <message>
        <source>Email Author</source>
        <extracomment>Button that writes an e-mail to the game&apos;s makers</extracomment>
        <translation>E-Mail an Autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Developed by
Tarvolen team

Sr. Beta Tester
Our players</source>
        <extracomment>The credits: five lines, each as narrow as the box (104 pixels); &quot;Sr. Beta Tester&quot; is the senior beta tester</extracomment>
        <translation>Entwickelt vom
Tarvolen-Team

Chef-Betatester
Unsere Spieler</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Version:</translation>
    </message>
    <message>
        <source>About Tarvolen</source>
        <translation>Über Tarvolen</translation>
    </message>
    <message>
        <source>Which version of Tarvolen is running and who made it</source>
        <translation>Welche Version von Tarvolen läuft und wer es gemacht hat</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Schreibt mit deinem E-Mail-Programm eine E-Mail an den Autor</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Öffnet die Website von Tarvolen in deinem Webbrowser</translation>
    </message>
    <message>
        <source>Who developed the game and who tested it</source>
        <translation>Wer das Spiel entwickelt und wer es getestet hat</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Der Name des Spiels</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Beschriftung der Version</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>Die laufende Version von Tarvolen</translation>
    </message>
</context>
<context>
    <name>Congratulations</name>
    <message>
        <source>Congratulations!</source>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <extracomment>The heading of the window where a player of a top-ten round types a name. Two spaces separate its two sentences</extracomment>
        <translation>Glückwunsch!  Du bist unter den besten zehn.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that records the typed name with the score</extracomment>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Glückwunsch</translation>
    </message>
    <message>
        <source>Records your name with a score that made the top ten</source>
        <translation>Trägt deinen Namen zu einer Punktzahl unter den besten zehn ein</translation>
    </message>
    <message>
        <source>The round&apos;s score made the high scores table</source>
        <translation>Die Punktzahl der Runde kommt in die Bestenliste</translation>
    </message>
    <message>
        <source>Caption of the name field</source>
        <translation>Beschriftung des Namensfelds</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type the name to record with your score: up to ten letters or digits</source>
        <translation>Gib den Namen ein, der mit deiner Punktzahl gespeichert wird: bis zu zehn Buchstaben oder Ziffern</translation>
    </message>
    <message>
        <source>Records your name and score in the high scores table</source>
        <translation>Trägt deinen Namen und deine Punktzahl in die Bestenliste ein</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>GameScores</name>
    <message>
        <source>Tarvolen High Scores</source>
        <translation>Tarvolen – Bestenliste</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the high scores column of the players&apos; names</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the high scores column of the points of a round</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>Heading of the high scores column of the bonus points for the seconds left</extracomment>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the high scores column of the speed a round was played at</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>The ten best rounds played, best first</source>
        <translation>Die zehn besten Runden, die beste zuerst</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>The ten best rounds: name, score, bonus and speed; a name can be corrected in place</source>
        <translation>Die zehn besten Runden: Name, Punkte, Bonus und Tempo; ein Name lässt sich direkt korrigieren</translation>
    </message>
    <message>
        <source>Empties the table of high scores, after asking once</source>
        <translation>Leert die Bestenliste nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Letzte Chance – gleich lösche ich die Bestenliste!</translation>
    </message>
    <message>
        <source>Clear the high scores</source>
        <translation>Bestenliste leeren</translation>
    </message>
    <message>
        <source>Asks once before every high score is cleared</source>
        <translation>Fragt einmal nach, bevor alle Einträge der Bestenliste gelöscht werden</translation>
    </message>
    <message>
        <source>Clears all ten high scores</source>
        <translation>Löscht alle zehn Einträge der Bestenliste</translation>
    </message>
    <message>
        <source>Keeps the high scores as they are</source>
        <translation>Lässt die Bestenliste, wie sie ist</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Einleitung</translation>
    </message>
    <message>
        <source>Tarvolen was developed to help Users have some fun while practicing their mouse skills.  Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.</source>
        <translation>Tarvolen soll dir Spaß machen, während du den Umgang mit der Maus übst.  In jeder Runde hast du sechzig Sekunden, um zwanzig bewegte Ziele durch Anklicken abzuschießen.</translation>
    </message>
    <message>
        <source>Speed Options</source>
        <translation>Tempostufen</translation>
    </message>
    <message>
        <source>There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller the target, the more difficult it is to eliminate a target and the higher the awarded points.</source>
        <translation>Es gibt drei Tempostufen:  Ruhig, Mittel und Schnell.  Je schneller das Tempo und je kleiner das Ziel, desto schwerer ist es zu treffen und desto mehr Punkte gibt es.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Besides getting points for eliminating a target, you are awarded bonus points if you eliminate all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).</source>
        <translation>Neben den Punkten für jedes getroffene Ziel gibt es Bonuspunkte, wenn du alle Ziele triffst, bevor die Zeit abläuft.  Jeder Mausklick kostet 10 Punkte (Munitionskosten).</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>The Game Scores Window saves the top 10 (positive) scores, sorted by points.  The player&apos;s name, score, bonus points, and speed are saved.</source>
        <translation>Das Fenster der Bestenliste speichert die 10 besten (positiven) Ergebnisse, nach Punkten sortiert.  Gespeichert werden Name, Punktzahl, Bonuspunkte und Tempo.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Sound can be turned on/off from the menu bar.</source>
        <translation>Der Ton lässt sich über die Menüleiste ein- und ausschalten.</translation>
    </message>
    <message>
        <source>Saved Data</source>
        <translation>Gespeicherte Daten</translation>
    </message>
    <message>
        <source>Window location, speed setting and high scores are saved automatically between sessions.</source>
        <translation>Fensterposition, Tempo und Bestenliste werden zwischen den Sitzungen automatisch gespeichert.</translation>
    </message>
    <message>
        <source>Icon Credit</source>
        <translation>Bildnachweis</translation>
    </message>
    <message>
        <source>The game and its application icon were made by the Tarvolen team.</source>
        <translation>Das Spiel und sein Programmsymbol stammen vom Tarvolen-Team.</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A heading of the help text (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Tarvolen Help</source>
        <translation>Tarvolen-Hilfe</translation>
    </message>
    <message>
        <source>The rules of the game</source>
        <translation>Die Spielregeln</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>How to play Tarvolen, section by section; the text can be edited and printed</source>
        <translation>So spielst du Tarvolen, Abschnitt für Abschnitt; der Text lässt sich bearbeiten und drucken</translation>
    </message>
    <message>
        <source>Selection probe</source>
        <translation>Auswahlanzeige</translation>
    </message>
    <message>
        <source>Shows where the selection in the help text starts and how long it is</source>
        <translation>Zeigt, wo die Auswahl im Hilfetext beginnt und wie lang sie ist</translation>
    </message>
    <message>
        <source>Start: %1 Length: %2</source>
        <extracomment>Where the selection in the help text starts (%1, counted in characters from 0) and how long it is (%2)</extracomment>
        <translation>Anfang: %1 Länge: %2</translation>
    </message>
    <message>
        <source>Pause and Settings</source>
        <translation>Pause und Einstellungen</translation>
    </message>
    <message>
        <source>P, the Pause key or Pause in the File menu holds a round where it stands; the same again goes on.  Settings in the Edit menu offers colour-safe discs, in colours that stay apart for colour-blind players and with a shape on each group, and auto-pause, which pauses a running round when the game window loses the keyboard; neither changes the scoring.  For easier play the discs can be made up to four times as large, and slower until they stand still; a round can last from 30 seconds to 10 minutes, or be untimed and end when the field is clear; and misses can cost nothing.  These four hold from the next round on, and a round played with any of them changed is assisted: it is kept in the history but never enters the high scores.  Practice the Weak Spot in the File menu, or the Statistics window&apos;s Practice button, starts a practice round at that speed, made from your last 100 rounds: eight discs of the size you hit least often, starting where you miss most, and three of each other size.  A practice round is assisted too, and the history marks it as practice.</source>
        <translation>P, die Pause-Taste oder „Pause“ im Menü „Datei“ hält eine Runde an, wo sie gerade steht; dasselbe noch einmal spielt weiter.  „Einstellungen“ im Menü „Bearbeiten“ bietet farbsichere Scheiben, in Farben, die auch Farbenblinde auseinanderhalten, mit einer Form auf jeder Gruppe, und die automatische Pause, die eine laufende Runde anhält, wenn das Spielfenster die Tastatur verliert; beides ändert nichts an der Punktzahl.  Für leichteres Spiel können die Scheiben bis zu viermal so groß werden und langsamer bis zum Stillstand; eine Runde kann von 30 Sekunden bis 10 Minuten dauern oder ohne Zeit laufen und enden, wenn das Feld leer ist; und Fehlklicks können nichts kosten.  Diese vier gelten ab der nächsten Runde, und eine Runde, in der eine davon geändert ist, gilt als unterstützt: Sie kommt in den Verlauf, aber nie in die Bestenliste.  „Schwachstelle üben“ im Menü „Datei“ oder die Schaltfläche dazu im Statistikfenster startet eine Übungsrunde in diesem Tempo, gebaut aus deinen letzten 100 Runden: acht Scheiben der Größe, die du am seltensten triffst, die dort beginnen, wo du am meisten danebenklickst, und drei von jeder anderen Größe.  Auch eine Übungsrunde ist unterstützt, und der Verlauf kennzeichnet sie als Übung.</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Durchsatz</translation>
    </message>
    <message>
        <source>Throughput, in the Statistics window, measures your aim in bits per second: how far each hit took the pointer, against how widely your clicks spread about the discs&apos; centres, divided by the time it took.  Moving faster and landing closer to the centre both raise it, so it shows progress that the score alone can hide; a round needs three hits for a figure.</source>
        <translation>Der Durchsatz im Statistikfenster misst dein Zielen in Bit pro Sekunde: wie weit jeder Treffer den Mauszeiger bewegt hat, gemessen daran, wie weit deine Klicks um die Mitte der Scheiben streuen, geteilt durch die Zeit, die er brauchte.  Schnellere Bewegungen und Klicks näher an der Mitte erhöhen ihn beide; so zeigt er Fortschritte, die die Punktzahl allein verbergen kann. Eine Runde braucht drei Treffer für einen Wert.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Help</source>
        <extracomment>Prints the help text</extracomment>
        <translation>Hilfe drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Menu of the laser shot and the spoken messages</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>Sound menu: sound switched on</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Sound menu: sound switched off</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Bestenliste zeigen</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt suchen</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu; the space at the end may be left out</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Hilfe zeigen</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über…</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <extracomment>Opens the window of the rounds played: charts and figures by speed</extracomment>
        <translation>Statistik zeigen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Stops the round&apos;s clock and discs until it is chosen again; ticked while paused</extracomment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <extracomment>Opens the Settings dialog: colour-safe discs, auto-pause</extracomment>
        <translation>&amp;Einstellungen…</translation>
    </message>
    <message>
        <source>Practice the &amp;Weak Spot</source>
        <extracomment>Starts a practice round aimed at the disc size and the part of the field missed most</extracomment>
        <translation>&amp;Schwachstelle üben</translation>
    </message>
</context>
<context>
    <name>NameEditDelegate</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Corrects the name in this row; it is saved as you type</source>
        <translation>Korrigiert den Namen in dieser Zeile; er wird beim Tippen gespeichert</translation>
    </message>
</context>
<context>
    <name>PrintedHelp</name>
    <message>
        <source>page %1</source>
        <extracomment>The page number at the foot of each printed page of the help</extracomment>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Closes this message</source>
        <translation>Schließt diese Meldung</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing: %2</source>
        <translation>%1 kann nicht zum Schreiben geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be written whole: there was no room left for it.</source>
        <translation>%1 konnte nicht vollständig geschrieben werden: Es war kein Platz mehr frei.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Tarvolen Settings</source>
        <translation>Tarvolen-Einstellungen</translation>
    </message>
    <message>
        <source>Colour-&amp;safe discs</source>
        <translation>&amp;Farbsichere Scheiben</translation>
    </message>
    <message>
        <source>Colours that stay apart for colour-blind players, and a shape on each group of discs. The scoring does not change.</source>
        <translation>Farben, die auch bei Farbenblindheit gut zu unterscheiden sind, und eine Form auf jeder Scheibengruppe. Die Punkte bleiben gleich.</translation>
    </message>
    <message>
        <source>&amp;Pause when the game window loses the keyboard</source>
        <extracomment>The game window is the main window with the play field</extracomment>
        <translation>&amp;Pause, wenn das Spielfenster die Tastatur verliert</translation>
    </message>
    <message>
        <source>A running round also pauses when the game window is minimised. Press P to go on.</source>
        <translation>Eine laufende Runde pausiert auch, wenn das Spielfenster minimiert wird. Drücke P, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>&amp;Reset to the Game&apos;s Own Settings</source>
        <extracomment>Puts every setting back to how the game plays without any change</extracomment>
        <translation>&amp;Zurück zu den Einstellungen des Spiels</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Settings that make the game easier to see and to play</source>
        <translation>Einstellungen, die das Spiel leichter sichtbar und spielbar machen</translation>
    </message>
    <message>
        <source>Colour-safe discs</source>
        <translation>Farbsichere Scheiben</translation>
    </message>
    <message>
        <source>Pause when the game window loses the keyboard</source>
        <translation>Pause, wenn das Spielfenster die Tastatur verliert</translation>
    </message>
    <message>
        <source>Reset to the Game&apos;s Own Settings</source>
        <translation>Zurück zu den Einstellungen des Spiels</translation>
    </message>
    <message>
        <source>Sets every setting as the game has it; nothing changes before OK</source>
        <translation>Setzt jede Einstellung so, wie das Spiel sie hat; vor „OK“ ändert sich nichts</translation>
    </message>
    <message>
        <source>Keeps the settings and uses them</source>
        <translation>Behält die Einstellungen und verwendet sie</translation>
    </message>
    <message>
        <source>Leaves the settings as they were</source>
        <translation>Lässt die Einstellungen, wie sie waren</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After a number in percent, as in &quot;250 %&quot;: the space the language puts before the sign, if any</extracomment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>1 minute (the game&apos;s own)</source>
        <translation>1 Minute (Vorgabe des Spiels)</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 Minuten</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>Untimed (ends when the field is clear)</source>
        <translation>Ohne Zeit (endet, wenn das Feld leer ist)</translation>
    </message>
    <message>
        <source>Colour and pausing</source>
        <extracomment>The group of the settings that change neither the play nor the scoring</extracomment>
        <translation>Farbe und Pause</translation>
    </message>
    <message>
        <source>Easier play</source>
        <extracomment>The group of the settings that make a round assisted</extracomment>
        <translation>Leichteres Spiel</translation>
    </message>
    <message>
        <source>&amp;Disc size:</source>
        <translation>&amp;Scheibengröße:</translation>
    </message>
    <message>
        <source>0 % (still)</source>
        <extracomment>The disc speed at its least: the discs do not move</extracomment>
        <translation>0&#xa0;% (stillstehend)</translation>
    </message>
    <message>
        <source>Disc sp&amp;eed:</source>
        <translation>Scheiben&amp;tempo:</translation>
    </message>
    <message>
        <source>Round &amp;length:</source>
        <translation>Runden&amp;länge:</translation>
    </message>
    <message>
        <source>&amp;Misses cost nothing</source>
        <translation>Fehlklicks kosten &amp;nichts</translation>
    </message>
    <message>
        <source>Rounds played with any of these changed are assisted: kept in the history, never in the high scores.</source>
        <translation>Runden mit einer dieser Änderungen gelten als unterstützt: Sie kommen in den Verlauf, nie in die Bestenliste.</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Scheibengröße</translation>
    </message>
    <message>
        <source>How large the discs are against the game&apos;s own size, 100 %</source>
        <translation>Wie groß die Scheiben gegenüber der Größe im Spiel sind, 100&#xa0;%</translation>
    </message>
    <message>
        <source>Disc speed</source>
        <translation>Scheibentempo</translation>
    </message>
    <message>
        <source>How fast the discs move against the game&apos;s own speed, 100 %; at 0 % they stand still</source>
        <translation>Wie schnell sich die Scheiben gegenüber dem Tempo im Spiel bewegen, 100&#xa0;%; bei 0&#xa0;% stehen sie still</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Rundenlänge</translation>
    </message>
    <message>
        <source>How long a round lasts; an untimed round ends when the field is clear</source>
        <translation>Wie lange eine Runde dauert; eine Runde ohne Zeit endet, wenn das Feld leer ist</translation>
    </message>
    <message>
        <source>Misses cost nothing</source>
        <translation>Fehlklicks kosten nichts</translation>
    </message>
    <message>
        <source>Clicks that miss every disc cost no points</source>
        <translation>Klicks, die keine Scheibe treffen, kosten keine Punkte</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>Slow</source>
        <extracomment>A speed of the game: the targets move slowly and a hit scores ten times its points. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Ruhig</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A speed of the game: the targets move twice as often as at Slow. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A speed of the game, the quickest. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Schnell</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Rounds played</source>
        <translation>Gespielte Runden</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Abgeräumte Felder</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Persönlicher Rekord</translation>
    </message>
    <message>
        <source>Average of the last 10 rounds</source>
        <translation>Schnitt der letzten 10 Runden</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Beste Trefferquote</translation>
    </message>
    <message>
        <source>Average accuracy</source>
        <translation>Mittlere Trefferquote</translation>
    </message>
    <message>
        <source>Tarvolen Statistics</source>
        <translation>Tarvolen – Statistik</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Tempo:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Progress at the chosen speed</source>
        <translation>Fortschritt beim gewählten Tempo</translation>
    </message>
    <message>
        <source>State of the history</source>
        <translation>Zustand des Verlaufs</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s caption (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Hits per disc colour</source>
        <translation>Treffer je Scheibenfarbe</translation>
    </message>
    <message>
        <source>Score of each round</source>
        <translation>Punktzahl jeder Runde</translation>
    </message>
    <message>
        <source>All speeds</source>
        <translation>Alle Tempostufen</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportieren (CSV)…</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>Verlauf &amp;löschen…</translation>
    </message>
    <message>
        <source>Deletes every round of the history, after asking</source>
        <translation>Löscht nach einer Rückfrage jede Runde des Verlaufs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
    <message>
        <source>Accuracy %1</source>
        <translation>Trefferquote %1</translation>
    </message>
    <message>
        <source>The history cannot be saved: %1</source>
        <translation>Der Verlauf kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Der Verlauf konnte nicht exportiert werden: %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every speed? This cannot be undone.</source>
        <translation>Den Verlauf aller Runden bei jedem Tempo löschen? Das lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Der Verlauf konnte nicht gelöscht werden: %1</translation>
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
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>steigend</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>fallend</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>gleichbleibend</translation>
    </message>
    <message>
        <source>%1, last round</source>
        <translation>%1, letzte Runde</translation>
    </message>
    <message>
        <source>%1, last %2 rounds</source>
        <translation>%1, letzte %2 Runden</translation>
    </message>
    <message>
        <source>%1: best %2, average %3</source>
        <translation>%1: beste %2, Schnitt %3</translation>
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
        <translation>Treffer je Farbe bei %1: %2; Trefferquote %3.</translation>
    </message>
    <message>
        <source>No rounds at %1 yet. Play one, and how it went shows up here.</source>
        <translation>Noch keine Runden bei Tempo %1. Spiel eine, dann siehst du hier, wie sie lief.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Der Verlauf wird gelesen…</translation>
    </message>
    <message>
        <source>Saves every round of every speed, and every click if you choose, as CSV files</source>
        <translation>Speichert jede Runde jedes Tempos und auf Wunsch jeden Klick als CSV-Dateien</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with every click of the history?</source>
        <translation>%1 existiert bereits. Durch alle Klicks des Verlaufs ersetzen?</translation>
    </message>
    <message>
        <source>Rounds, one CSV file (*.csv)</source>
        <translation>Runden, eine CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Rounds and every click, two CSV files (*.csv)</source>
        <translation>Runden und alle Klicks, zwei CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>1 round of the history holds values the game never stores and is left out</source>
        <translation>1 Runde des Verlaufs enthält Werte, die das Spiel nie speichert, und wird ausgelassen</translation>
    </message>
    <message>
        <source>%1 rounds of the history hold values the game never stores and are left out</source>
        <translation>%1 Runden des Verlaufs enthalten Werte, die das Spiel nie speichert, und werden ausgelassen</translation>
    </message>
    <message>
        <source>the history&apos;s file is not a regular file</source>
        <translation>Die Verlaufsdatei ist keine normale Datei</translation>
    </message>
    <message>
        <source>the history&apos;s file is damaged</source>
        <translation>Die Verlaufsdatei ist beschädigt</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Tarvolen</source>
        <translation>Die Verlaufsdatei stammt aus einer neueren Version von Tarvolen</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be written</source>
        <translation>Die Verlaufsdatei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>another program is using the history</source>
        <translation>Ein anderes Programm verwendet den Verlauf</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be opened</source>
        <translation>Die Verlaufsdatei lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>the history&apos;s database reported an error</source>
        <translation>Die Datenbank des Verlaufs hat einen Fehler gemeldet</translation>
    </message>
    <message>
        <source>1 round could not be saved yet: %1. The game keeps trying while it runs.</source>
        <translation>1 Runde konnte noch nicht gespeichert werden: %1. Das Spiel versucht es weiter, solange es läuft.</translation>
    </message>
    <message>
        <source>%1 rounds could not be saved yet: %2. The game keeps trying while it runs.</source>
        <translation>%1 Runden konnten noch nicht gespeichert werden: %2. Das Spiel versucht es weiter, solange es läuft.</translation>
    </message>
    <message>
        <source>The history was damaged. It was moved to %1 and a new one was begun.</source>
        <translation>Der Verlauf war beschädigt. Er wurde nach %1 verschoben, und ein neuer wurde angelegt.</translation>
    </message>
    <message>
        <source>1 round was brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>1 Runde wurde aus rounds.csv übernommen; die Datei bleibt als rounds.csv.imported erhalten.</translation>
    </message>
    <message>
        <source>%1 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>%1 Runden wurden aus rounds.csv übernommen; die Datei bleibt als rounds.csv.imported erhalten.</translation>
    </message>
    <message>
        <source>1 line of it could not be read and was left out.</source>
        <translation>1 Zeile darin konnte nicht gelesen werden und wurde ausgelassen.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read and were left out.</source>
        <translation>%1 Zeilen darin konnten nicht gelesen werden und wurden ausgelassen.</translation>
    </message>
    <message>
        <source>A round is paused.</source>
        <translation>Eine Runde ist pausiert.</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>&amp;Runden:</translation>
    </message>
    <message>
        <source>Kind of rounds</source>
        <translation>Art der Runden</translation>
    </message>
    <message>
        <source>Standard rounds</source>
        <translation>Standardrunden</translation>
    </message>
    <message>
        <source>Assisted rounds</source>
        <translation>Unterstützte Runden</translation>
    </message>
    <message>
        <source>Last 10 rounds</source>
        <translation>Letzte 10 Runden</translation>
    </message>
    <message>
        <source>Last 100 rounds</source>
        <translation>Letzte 100 Runden</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>All rounds</source>
        <translation>Alle Runden</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs, and the %2 of the field.</source>
        <translation>Deine Schwachstelle: die Scheiben in %1, und das Feld %2.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs.</source>
        <translation>Deine Schwachstelle: die Scheiben in %1.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 of the field.</source>
        <translation>Deine Schwachstelle: das Feld %1.</translation>
    </message>
    <message>
        <source>Your clicks land around the centre.</source>
        <translation>Deine Klicks landen um die Mitte.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) behind %3 discs: aim a little ahead.</source>
        <translation>Du klickst %1 px (%2 ms) hinter Scheiben bei %3: ziele etwas weiter vor.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) ahead of %3 discs: wait a little longer.</source>
        <translation>Du klickst %1 px (%2 ms) vor Scheiben bei %3: warte etwas länger.</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Noch keine Fehlklicks im Feld.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3 (%4)</source>
        <translation>%1 in Zeile %2, Spalte %3 (%4)</translation>
    </message>
    <message>
        <source>Most misses: %1.</source>
        <translation>Die meisten Fehlklicks: %1.</translation>
    </message>
    <message>
        <source>Throughput in %1 rounds: median %2, best %3 bits per second.</source>
        <translation>Durchsatz in %1 Runden: Median %2, bester %3 Bit pro Sekunde.</translation>
    </message>
    <message>
        <source>Not enough hits yet.</source>
        <translation>Noch nicht genug Treffer.</translation>
    </message>
    <message>
        <source>From your last %1 rounds</source>
        <translation>Aus deinen letzten %1 Runden</translation>
    </message>
    <message>
        <source>%1, %2 px</source>
        <translation>%1, %2 px</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>plus %1</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>minus %1</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>The rounds the views of disc sizes, aim, misses and throughput cover</source>
        <translation>Die Runden, die die Ansichten der Scheibengrößen, des Zielens, der Fehlklicks und des Durchsatzes umfassen</translation>
    </message>
    <message>
        <source>&amp;Practice the Weak Spot</source>
        <translation>&amp;Schwachstelle üben</translation>
    </message>
    <message>
        <source>Starts a practice round at this speed aimed at the disc size and the part of the field you miss most</source>
        <translation>Startet eine Übungsrunde in diesem Tempo, gezielt auf die Scheibengröße und den Teil des Felds, wo du am meisten danebenklickst</translation>
    </message>
    <message>
        <source>Your first round at %1: %2.</source>
        <translation>Deine erste Runde bei Tempo %1: %2.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your last round.</source>
        <translation>Neuer persönlicher Rekord: %1! %2 über deiner letzten Runde.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your average of the last %3 rounds.</source>
        <translation>Neuer persönlicher Rekord: %1! %2 über deinem Schnitt der letzten %3 Runden.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your last round.</source>
        <translation>Diese Runde: %1, %2 unter deiner letzten Runde.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your last round.</source>
        <translation>Diese Runde: %1, genau wie deine letzte Runde.</translation>
    </message>
    <message>
        <source>This round: %1, %2 above your average of the last %3 rounds.</source>
        <translation>Diese Runde: %1, %2 über deinem Schnitt der letzten %3 Runden.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your average of the last %3 rounds.</source>
        <translation>Diese Runde: %1, %2 unter deinem Schnitt der letzten %3 Runden.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your average of the last %2 rounds.</source>
        <translation>Diese Runde: %1, genau dein Schnitt der letzten %2 Runden.</translation>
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
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading above the points of the running round</extracomment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading above the seconds left in the round</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Tarvolen</source>
        <translation>Tarvolen</translation>
    </message>
    <message>
        <source>Click the moving discs away before the clock runs out</source>
        <translation>Klicke die wandernden Scheiben weg, bevor die Zeit abläuft</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>The field in which the targets move</source>
        <translation>Das Feld, in dem sich die Ziele bewegen</translation>
    </message>
    <message>
        <source>Starts a round of sixty seconds</source>
        <translation>Startet eine Runde von sechzig Sekunden</translation>
    </message>
    <message>
        <source>Ends the round without scoring it</source>
        <translation>Beendet die Runde ohne Wertung</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Ziel %1</translation>
    </message>
    <message>
        <source>%1 disc, %2 pixels across, worth %3 points</source>
        <translation>Scheibe (%1), %2 Pixel breit, %3 Punkte wert</translation>
    </message>
    <message>
        <source>The score of the round</source>
        <translation>Die Punktzahl der Runde</translation>
    </message>
    <message>
        <source>Seconds left in the round</source>
        <translation>Verbleibende Sekunden der Runde</translation>
    </message>
    <message>
        <source>Heading of the score</source>
        <translation>Überschrift der Punktzahl</translation>
    </message>
    <message>
        <source>Heading of the clock</source>
        <translation>Überschrift der Uhr</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>How often the targets move and how much a hit is worth</source>
        <translation>Wie oft sich die Ziele bewegen und wie viel ein Treffer wert ist</translation>
    </message>
    <message>
        <source>Targets move five times a second; a hit scores ten times its points</source>
        <translation>Die Ziele bewegen sich fünfmal pro Sekunde; ein Treffer zählt das Zehnfache seiner Punkte</translation>
    </message>
    <message>
        <source>Targets move ten times a second; a hit scores 25 times its points</source>
        <translation>Die Ziele bewegen sich zehnmal pro Sekunde; ein Treffer zählt das 25-Fache seiner Punkte</translation>
    </message>
    <message>
        <source>Targets move about 13 times a second; a hit scores 50 times its points</source>
        <translation>Die Ziele bewegen sich etwa 13-mal pro Sekunde; ein Treffer zählt das 50-Fache seiner Punkte</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Spiel vorbei!</translation>
    </message>
    <message>
        <source>Nice game!</source>
        <translation>Gut gespielt!</translation>
    </message>
    <message>
        <source>Tarvolen, paused</source>
        <translation>Tarvolen, pausiert</translation>
    </message>
    <message>
        <source>The round is paused and its targets are hidden</source>
        <translation>Die Runde ist pausiert, ihre Ziele sind verborgen</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the play field while a round is paused</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Press P or choose Pause again to go on.</source>
        <extracomment>Below &quot;Paused&quot;; P is the key, Pause the File menu&apos;s item</extracomment>
        <translation>Drücke P oder wähle erneut „Pause“, um weiterzuspielen.</translation>
    </message>
    <message>
        <source>Says that the round is paused</source>
        <translation>Zeigt, dass die Runde pausiert ist</translation>
    </message>
    <message>
        <source>How the paused round goes on</source>
        <translation>Wie die pausierte Runde weitergeht</translation>
    </message>
    <message>
        <source>Starts a round that ends when the field is clear</source>
        <translation>Startet eine Runde, die endet, wenn das Feld leer ist</translation>
    </message>
    <message>
        <source>Starts a round of %1 seconds</source>
        <translation>Startet eine Runde von %1 Sekunden</translation>
    </message>
    <message>
        <source>Seconds played in the round</source>
        <translation>Gespielte Sekunden der Runde</translation>
    </message>
    <message>
        <source>discs %1 %</source>
        <translation>Scheiben %1 %</translation>
    </message>
    <message>
        <source>speed %1 %</source>
        <translation>Tempo %1 %</translation>
    </message>
    <message>
        <source>untimed</source>
        <translation>ohne Zeitlimit</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 Minuten</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>misses free</source>
        <translation>Fehlklicks gratis</translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten: %1</source>
        <extracomment>Above the play field; %1 lists what the player changed in Settings</extracomment>
        <translation>Unterstützte Runde, nicht für die Bestenliste: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the changes listed in &quot;Assisted round, not for the top ten: %1&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten</source>
        <translation>Unterstützte Runde, nicht für die Bestenliste</translation>
    </message>
    <message>
        <source>black discs</source>
        <translation>schwarze Scheiben</translation>
    </message>
    <message>
        <source>blue discs</source>
        <translation>blaue Scheiben</translation>
    </message>
    <message>
        <source>green discs</source>
        <translation>grüne Scheiben</translation>
    </message>
    <message>
        <source>yellow discs</source>
        <translation>gelbe Scheiben</translation>
    </message>
    <message>
        <source>red discs</source>
        <translation>rote Scheiben</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>whole field</source>
        <translation>ganzes Feld</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2</source>
        <extracomment>Above the play field; %1 the discs it has more of, %2 where on the field they start</extracomment>
        <translation>Übungsrunde, nicht für die Bestenliste: %1, %2</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2 (the history could not be read)</source>
        <extracomment>As &quot;Practice round, not for the top ten: %1, %2&quot; when the rounds played could not be read</extracomment>
        <translation>Übungsrunde, nicht für die Bestenliste: %1, %2 (der Verlauf konnte nicht gelesen werden)</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten</source>
        <translation>Übungsrunde, nicht für die Bestenliste</translation>
    </message>
</context>
<context>
    <name>charts::BarChart</name>
    <message>
        <source>bar %1 of %2</source>
        <translation>Balken %1 von %2</translation>
    </message>
    <message>
        <source>%1: no value, %2</source>
        <translation>%1: kein Wert, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The arrow keys read the bars one by one.</source>
        <translation>Die Pfeiltasten lesen die Balken einzeln vor.</translation>
    </message>
</context>
<context>
    <name>charts::DiscScatter</name>
    <message>
        <source>Hit %1: %2 along the motion, %3 across it, in disc radii</source>
        <translation>Treffer %1: %2 in Bewegungsrichtung, %3 quer dazu, in Scheibenradien</translation>
    </message>
    <message>
        <source>The arrow keys read the hits one by one; ahead of the centre and to the left of the motion count above 0.</source>
        <translation>Die Pfeiltasten lesen die Treffer einzeln vor; vor der Mitte und links der Bewegung zählt über 0.</translation>
    </message>
    <message>
        <source>↑ Ahead</source>
        <extracomment>Above the disc of the scatter: where its motion goes</extracomment>
        <translation>↑ Vorn</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Hinten</translation>
    </message>
</context>
<context>
    <name>charts::HeatMap</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys read the cells one by one from the top left, Page Up and Page Down a row at a time.</source>
        <translation>Die Pfeiltasten lesen die Zellen einzeln ab oben links vor, Bild auf und Bild ab eine Zeile auf einmal.</translation>
    </message>
</context>
<context>
    <name>charts::LineChart</name>
    <message>
        <source>Each round</source>
        <translation>Jede Runde</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Gleitender Schnitt</translation>
    </message>
    <message>
        <source>Round %1: score %2</source>
        <translation>Runde %1: %2 Punkte</translation>
    </message>
    <message>
        <source>Round %1: no score</source>
        <translation>Runde %1: keine Punkte</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, Schnitt %2</translation>
    </message>
    <message>
        <source>%1, personal best</source>
        <translation>%1, persönlicher Rekord</translation>
    </message>
    <message>
        <source>The arrow keys read the rounds one by one, Home and End the first and the last.</source>
        <translation>Die Pfeiltasten lesen die Runden einzeln vor, Pos1 und Ende die erste und die letzte.</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Persönlicher Rekord</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
    </message>
</context>
<context>
    <name>dayviews::DayChart</name>
    <message>
        <source>The arrow keys read the days played one by one, Home and End the first and the last.</source>
        <translation>Die Pfeiltasten lesen die gespielten Tage einzeln vor, Pos1 und Ende den ersten und den letzten.</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <extracomment>The legend of the score by day: each day&apos;s best score, its median score, and its rounds as bars</extracomment>
        <translation>Bestwert des Tages</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
</context>
<context>
    <name>dayviews::DayViews</name>
    <message>
        <source>Score by day</source>
        <translation>Punkte pro Tag</translation>
    </message>
    <message>
        <source>Rounds on each day of the last year</source>
        <translation>Runden an jedem Tag des letzten Jahres</translation>
    </message>
</context>
<context>
    <name>dayviews::DayWords</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 Runde</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 Runden</translation>
    </message>
    <message>
        <source>Current streak: %1.</source>
        <translation>Aktuelle Serie: %1.</translation>
    </message>
    <message>
        <source>Longest: %1.</source>
        <translation>Längste: %1.</translation>
    </message>
    <message>
        <source>%1: best %2, median %3, %4</source>
        <extracomment>A day played (%1, its date in full): its best score, its median score and its rounds (&quot;6 rounds&quot;)</extracomment>
        <translation>%1: Bestwert %2, Median %3, %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the calendar (%1, its date in full) and its rounds (%2: &quot;6 rounds&quot;, &quot;no rounds&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no rounds</source>
        <translation>keine Runden</translation>
    </message>
    <message>
        <source>Scores on %1</source>
        <translation>Punkte am %1</translation>
    </message>
    <message>
        <source>Scores by day from %1 to %2</source>
        <translation>Punkte pro Tag vom %1 bis %2</translation>
    </message>
    <message>
        <source>%1: highest best %2 on %3, latest median %4.</source>
        <extracomment>%1: &quot;Scores by day from &lt;date&gt; to &lt;date&gt;&quot;; %3: the date of the highest best</extracomment>
        <translation>%1: höchster Bestwert %2 am %3, letzter Median %4.</translation>
    </message>
    <message>
        <source>No rounds in the last %1 days.</source>
        <translation>Keine Runden in den letzten %1 Tagen.</translation>
    </message>
    <message>
        <source>Played on %1 of the last %2 days; most rounds on %3: %4.</source>
        <translation>An %1 der letzten %2 Tage gespielt; die meisten Runden am %3: %4.</translation>
    </message>
    <message>
        <source>No rounds yet. Play one, and each day you play shows up here.</source>
        <translation>Noch keine Runden. Spiel eine, und jeder Tag, an dem du spielst, erscheint hier.</translation>
    </message>
</context>
<context>
    <name>dayviews::PlayCalendar</name>
    <message>
        <source>The arrow keys move a day up or down and a week left or right, Home and End to the first day and today.</source>
        <translation>Die Pfeiltasten gehen einen Tag hoch oder runter und eine Woche nach links oder rechts, Pos1 und Ende zum ersten Tag und zu heute.</translation>
    </message>
    <message>
        <source>Fewer</source>
        <extracomment>The calendar&apos;s legend: &quot;Fewer&quot;, squares from no rounds to the most, &quot;More&quot; (rounds played on a day)</extracomment>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
</context>
<context>
    <name>instance::SingleInstance</name>
    <message>
        <source>Tarvolen is already running on %1, and this copy cannot reach it. Quit the game there, then start it again.</source>
        <extracomment>%1 is the name of the computer on which the game is running</extracomment>
        <translation>Tarvolen läuft bereits auf %1, und diese Kopie erreicht es nicht. Beende das Spiel dort und starte es dann neu.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Selbsttest</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Shows the running version and checks for a newer one</source>
        <translation>Zeigt die laufende Version und sucht nach einer neueren</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Beschriftung der Version</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>Die laufende Version von Tarvolen</translation>
    </message>
    <message>
        <source>Asks the update server whether a newer version of Tarvolen is out</source>
        <translation>Fragt den Update-Server, ob es eine neuere Version von Tarvolen gibt</translation>
    </message>
</context>
<context>
    <name>stats::InsightTabs</name>
    <message>
        <source>Views of your progress</source>
        <translation>Ansichten deines Fortschritts</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Disc sizes</source>
        <translation>Scheibengrößen</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Zielen</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fehlklicks</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Durchsatz</translation>
    </message>
    <message>
        <source>For each disc size: the share of hits, the median time to hit, and their change against the period before</source>
        <translation>Für jede Scheibengröße: der Anteil der Treffer, die mittlere Zeit bis zum Treffer und ihre Änderung gegenüber dem Zeitraum davor</translation>
    </message>
    <message>
        <source>Hit share</source>
        <translation>Trefferanteil</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Median time to hit</source>
        <translation>Mittlere Zeit</translation>
    </message>
    <message>
        <source>Where your hits land on the disc</source>
        <translation>Wo deine Treffer auf der Scheibe landen</translation>
    </message>
    <message>
        <source>Where your misses land on the field</source>
        <translation>Wo deine Fehlklicks im Feld landen</translation>
    </message>
    <message>
        <source>Misses per cell</source>
        <translation>Fehlklicks pro Zelle</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Noch keine Fehlklicks im Feld.</translation>
    </message>
    <message>
        <source>Throughput of each round</source>
        <translation>Durchsatz jeder Runde</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bit pro Sekunde</translation>
    </message>
    <message>
        <source>Round %1: %2 bits per second</source>
        <translation>Runde %1: %2 Bit pro Sekunde</translation>
    </message>
    <message>
        <source>Round %1: no throughput</source>
        <translation>Runde %1: kein Durchsatz</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The tab of the scores by day, the streaks and the calendar</extracomment>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>Version %1 ist jetzt verfügbar. (Du verwendest Version %2.) Dies ist ein kostenloses Upgrade. Möchtest du dieses Update automatisch herunterladen (mit deinem Webbrowser)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>Version %1 ist jetzt verfügbar. (Du verwendest Version %2.) Dies ist ein kostenpflichtiges Upgrade. Möchtest du die Testversion automatisch herunterladen (mit deinem Webbrowser)?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Title of the window of the update check</extracomment>
        <translation>Update</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that stops the update check</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Update-Suche</translation>
    </message>
    <message>
        <source>Asks the update server for the newest version of Tarvolen</source>
        <translation>Fragt den Update-Server nach der neuesten Version von Tarvolen</translation>
    </message>
    <message>
        <source>What the update check is doing</source>
        <translation>Was die Update-Suche gerade tut</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Fortschritt der Update-Suche</translation>
    </message>
    <message>
        <source>Moves while the update server is being asked</source>
        <translation>Bewegt sich, solange der Update-Server gefragt wird</translation>
    </message>
    <message>
        <source>Stops the update check and closes this window</source>
        <translation>Bricht die Update-Suche ab und schließt dieses Fenster</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <extracomment>%1 is the number of the network error or the web server&apos;s status</extracomment>
        <translation>Bei der Verbindung mit der Website ist ein Fehler aufgetreten. Bitte versuche es später noch einmal. (Code: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Diese Version ist aktuell.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Du verwendest die aktuelle Version. Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Neue Version verfügbar!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Zur Website</translation>
    </message>
    <message>
        <source>Offers the newer version of Tarvolen</source>
        <translation>Bietet die neuere Version von Tarvolen an</translation>
    </message>
    <message>
        <source>Opens the download of the new version in your web browser</source>
        <translation>Öffnet den Download der neuen Version in deinem Webbrowser</translation>
    </message>
    <message>
        <source>Closes the update check without downloading</source>
        <translation>Schließt die Update-Suche ohne Download</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Öffnet die Website von Tarvolen in deinem Webbrowser</translation>
    </message>
</context>
</TS>
