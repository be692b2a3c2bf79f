<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>Title of the About box, as the Help menu names it</extracomment>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Email Author</source>
        <extracomment>Button that writes an e-mail to the game&apos;s makers</extracomment>
        <translation>Scrivi all&apos;autore</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visita il sito web</translation>
    </message>
    <message>
        <source>Developed by
Tarvolen team

Sr. Beta Tester
Our players</source>
        <extracomment>The credits: five lines, each as narrow as the box (104 pixels); &quot;Sr. Beta Tester&quot; is the senior beta tester</extracomment>
        <translation>Sviluppato dal
team Tarvolen

Beta tester capo
I nostri giocatori</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>About Tarvolen</source>
        <translation>Informazioni su Tarvolen</translation>
    </message>
    <message>
        <source>Which version of Tarvolen is running and who made it</source>
        <translation>Quale versione di Tarvolen è in esecuzione e chi l&apos;ha creato</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Scrive un&apos;e-mail all&apos;autore con il tuo programma di posta</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Apre il sito web di Tarvolen nel tuo browser</translation>
    </message>
    <message>
        <source>Who developed the game and who tested it</source>
        <translation>Chi ha sviluppato il gioco e chi l&apos;ha provato</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Il nome del gioco</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Etichetta della versione</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>La versione di Tarvolen in esecuzione</translation>
    </message>
</context>
<context>
    <name>Congratulations</name>
    <message>
        <source>Congratulations!</source>
        <translation>Complimenti!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <extracomment>The heading of the window where a player of a top-ten round types a name. Two spaces separate its two sentences</extracomment>
        <translation>Complimenti!  Sei tra i primi dieci.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that records the typed name with the score</extracomment>
        <translation>Inserisci</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Complimenti</translation>
    </message>
    <message>
        <source>Records your name with a score that made the top ten</source>
        <translation>Registra il tuo nome con un punteggio tra i primi dieci</translation>
    </message>
    <message>
        <source>The round&apos;s score made the high scores table</source>
        <translation>Il punteggio della partita entra nella classifica dei record</translation>
    </message>
    <message>
        <source>Caption of the name field</source>
        <translation>Etichetta del campo del nome</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type the name to record with your score: up to ten letters or digits</source>
        <translation>Scrivi il nome da registrare con il tuo punteggio: fino a dieci lettere o cifre</translation>
    </message>
    <message>
        <source>Records your name and score in the high scores table</source>
        <translation>Registra il tuo nome e il tuo punteggio nella classifica dei record</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file regolare</translation>
    </message>
</context>
<context>
    <name>GameScores</name>
    <message>
        <source>Tarvolen High Scores</source>
        <translation>Tarvolen – Record</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the high scores column of the players&apos; names</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the high scores column of the points of a round</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>Heading of the high scores column of the bonus points for the seconds left</extracomment>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the high scores column of the speed a round was played at</extracomment>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Azzera record</translation>
    </message>
    <message>
        <source>The ten best rounds played, best first</source>
        <translation>Le dieci migliori partite, la migliore per prima</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>The ten best rounds: name, score, bonus and speed; a name can be corrected in place</source>
        <translation>Le dieci migliori partite: nome, punti, bonus e velocità; un nome si può correggere direttamente</translation>
    </message>
    <message>
        <source>Empties the table of high scores, after asking once</source>
        <translation>Svuota la classifica dei record, dopo una conferma</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Ultima possibilità: sto per cancellare i record!</translation>
    </message>
    <message>
        <source>Clear the high scores</source>
        <translation>Cancella i record</translation>
    </message>
    <message>
        <source>Asks once before every high score is cleared</source>
        <translation>Chiede una volta prima di cancellare tutti i record</translation>
    </message>
    <message>
        <source>Clears all ten high scores</source>
        <translation>Cancella tutti e dieci i record</translation>
    </message>
    <message>
        <source>Keeps the high scores as they are</source>
        <translation>Lascia i record come sono</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Introduzione</translation>
    </message>
    <message>
        <source>Tarvolen was developed to help Users have some fun while practicing their mouse skills.  Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.</source>
        <translation>Tarvolen è nato per farti divertire mentre alleni l&apos;uso del mouse.  In ogni partita hai sessanta secondi per eliminare venti bersagli in movimento cliccandoci sopra.</translation>
    </message>
    <message>
        <source>Speed Options</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller the target, the more difficult it is to eliminate a target and the higher the awarded points.</source>
        <translation>Ci sono tre velocità:  Lenta, Normale e Veloce.  Più alta è la velocità e più piccolo il bersaglio, più è difficile eliminarlo e più punti si ottengono.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Besides getting points for eliminating a target, you are awarded bonus points if you eliminate all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).</source>
        <translation>Oltre ai punti per ogni bersaglio eliminato, ricevi punti bonus se elimini tutti i bersagli prima che scada il tempo.  Ogni clic del mouse costa 10 punti (costo delle munizioni).</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>The Game Scores Window saves the top 10 (positive) scores, sorted by points.  The player&apos;s name, score, bonus points, and speed are saved.</source>
        <translation>La finestra dei record salva i 10 migliori punteggi (positivi), ordinati per punti.  Vengono salvati il nome del giocatore, il punteggio, i punti bonus e la velocità.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sound can be turned on/off from the menu bar.</source>
        <translation>L&apos;audio si può attivare o disattivare dalla barra dei menu.</translation>
    </message>
    <message>
        <source>Saved Data</source>
        <translation>Dati salvati</translation>
    </message>
    <message>
        <source>Window location, speed setting and high scores are saved automatically between sessions.</source>
        <translation>La posizione della finestra, la velocità scelta e i record vengono salvati automaticamente tra una sessione e l&apos;altra.</translation>
    </message>
    <message>
        <source>Icon Credit</source>
        <translation>Crediti dell&apos;icona</translation>
    </message>
    <message>
        <source>The game and its application icon were made by the Tarvolen team.</source>
        <translation>Il gioco e la sua icona sono stati creati dal team di Tarvolen.</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A heading of the help text (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Tarvolen Help</source>
        <translation>Guida di Tarvolen</translation>
    </message>
    <message>
        <source>The rules of the game</source>
        <translation>Le regole del gioco</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo della guida</translation>
    </message>
    <message>
        <source>How to play Tarvolen, section by section; the text can be edited and printed</source>
        <translation>Come si gioca a Tarvolen, sezione per sezione; il testo si può modificare e stampare</translation>
    </message>
    <message>
        <source>Selection probe</source>
        <translation>Indicatore della selezione</translation>
    </message>
    <message>
        <source>Shows where the selection in the help text starts and how long it is</source>
        <translation>Mostra dove inizia la selezione nel testo della guida e quanto è lunga</translation>
    </message>
    <message>
        <source>Start: %1 Length: %2</source>
        <extracomment>Where the selection in the help text starts (%1, counted in characters from 0) and how long it is (%2)</extracomment>
        <translation>Inizio: %1 Lunghezza: %2</translation>
    </message>
    <message>
        <source>Pause and Settings</source>
        <translation>Pausa e impostazioni</translation>
    </message>
    <message>
        <source>P, the Pause key or Pause in the File menu holds a round where it stands; the same again goes on.  Settings in the Edit menu offers colour-safe discs, in colours that stay apart for colour-blind players and with a shape on each group, and auto-pause, which pauses a running round when the game window loses the keyboard; neither changes the scoring.  For easier play the discs can be made up to four times as large, and slower until they stand still; a round can last from 30 seconds to 10 minutes, or be untimed and end when the field is clear; and misses can cost nothing.  These four hold from the next round on, and a round played with any of them changed is assisted: it is kept in the history but never enters the high scores.  Practice the Weak Spot in the File menu, or the Statistics window&apos;s Practice button, starts a practice round at that speed, made from your last 100 rounds: eight discs of the size you hit least often, starting where you miss most, and three of each other size.  A practice round is assisted too, and the history marks it as practice.</source>
        <translation>P, il tasto Pausa o Pausa nel menu File ferma una partita dove si trova; la stessa cosa di nuovo la fa continuare.  Impostazioni nel menu Modifica offre dischi adatti ai daltonici, in colori che restano distinti e con una forma su ogni gruppo, e la pausa automatica, che mette in pausa una partita in corso quando la finestra del gioco perde la tastiera; nessuna delle due cambia il punteggio.  Per un gioco facilitato i dischi possono diventare fino a quattro volte più grandi, e più lenti fino a restare fermi; una partita può durare da 30 secondi a 10 minuti, o essere senza tempo e finire quando il campo è vuoto; e i clic mancati possono non costare nulla.  Queste quattro impostazioni valgono dalla partita successiva, e una partita giocata con una di esse cambiata è assistita: resta nella cronologia ma non entra mai nei record.  Allena il punto debole nel menu File, o il suo pulsante nella finestra delle statistiche, avvia una partita di allenamento a quella velocità, fatta dalle tue ultime 100 partite: otto dischi della dimensione che colpisci meno spesso, che partono dove sbagli di più, e tre di ogni altra dimensione.  Anche una partita di allenamento è assistita, e la cronologia la segna come allenamento.</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Produttività</translation>
    </message>
    <message>
        <source>Throughput, in the Statistics window, measures your aim in bits per second: how far each hit took the pointer, against how widely your clicks spread about the discs&apos; centres, divided by the time it took.  Moving faster and landing closer to the centre both raise it, so it shows progress that the score alone can hide; a round needs three hits for a figure.</source>
        <translation>La produttività, nella finestra Statistiche, misura la tua mira in bit al secondo: quanto ogni colpo a segno ha spostato il puntatore, rispetto a quanto i tuoi clic si disperdono intorno al centro dei dischi, diviso per il tempo impiegato.  Muoverti più in fretta e colpire più vicino al centro la fanno salire, quindi mostra progressi che il punteggio da solo può nascondere; una partita ha bisogno di tre colpi a segno per un valore.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>I&amp;ncolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleziona t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Print Help</source>
        <extracomment>Prints the help text</extracomment>
        <translation>Stampa guida</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Menu of the laser shot and the spoken messages</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>Sound menu: sound switched on</extracomment>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Sound menu: sound switched off</extracomment>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Mostra record</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu; the space at the end may be left out</extracomment>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni…</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <extracomment>Opens the window of the rounds played: charts and figures by speed</extracomment>
        <translation>Mostra statistiche</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Stops the round&apos;s clock and discs until it is chosen again; ticked while paused</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <extracomment>Opens the Settings dialog: colour-safe discs, auto-pause</extracomment>
        <translation>&amp;Impostazioni…</translation>
    </message>
    <message>
        <source>Practice the &amp;Weak Spot</source>
        <extracomment>Starts a practice round aimed at the disc size and the part of the field missed most</extracomment>
        <translation>Allena il punto &amp;debole</translation>
    </message>
</context>
<context>
    <name>NameEditDelegate</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Corrects the name in this row; it is saved as you type</source>
        <translation>Corregge il nome in questa riga; viene salvato mentre scrivi</translation>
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
        <translation>Chiude questo messaggio</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing: %2</source>
        <translation>Impossibile aprire %1 in scrittura: %2</translation>
    </message>
    <message>
        <source>%1 could not be written whole: there was no room left for it.</source>
        <translation>Impossibile scrivere %1 per intero: non c&apos;era più spazio.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Tarvolen Settings</source>
        <translation>Impostazioni di Tarvolen</translation>
    </message>
    <message>
        <source>Colour-&amp;safe discs</source>
        <translation>Dischi adatti ai &amp;daltonici</translation>
    </message>
    <message>
        <source>Colours that stay apart for colour-blind players, and a shape on each group of discs. The scoring does not change.</source>
        <translation>Colori che restano distinti per i giocatori daltonici, e una forma su ogni gruppo di dischi. Il punteggio non cambia.</translation>
    </message>
    <message>
        <source>&amp;Pause when the game window loses the keyboard</source>
        <extracomment>The game window is the main window with the play field</extracomment>
        <translation>&amp;Pausa quando la finestra del gioco perde la tastiera</translation>
    </message>
    <message>
        <source>A running round also pauses when the game window is minimised. Press P to go on.</source>
        <translation>Una partita in corso va in pausa anche quando la finestra del gioco viene ridotta a icona. Premi P per continuare.</translation>
    </message>
    <message>
        <source>&amp;Reset to the Game&apos;s Own Settings</source>
        <extracomment>Puts every setting back to how the game plays without any change</extracomment>
        <translation>&amp;Ripristina le impostazioni del gioco</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Settings that make the game easier to see and to play</source>
        <translation>Impostazioni che rendono il gioco più facile da vedere e da giocare</translation>
    </message>
    <message>
        <source>Colour-safe discs</source>
        <translation>Dischi adatti ai daltonici</translation>
    </message>
    <message>
        <source>Pause when the game window loses the keyboard</source>
        <translation>Pausa quando la finestra del gioco perde la tastiera</translation>
    </message>
    <message>
        <source>Reset to the Game&apos;s Own Settings</source>
        <translation>Ripristina le impostazioni del gioco</translation>
    </message>
    <message>
        <source>Sets every setting as the game has it; nothing changes before OK</source>
        <translation>Rimette ogni impostazione come la prevede il gioco; nulla cambia prima di OK</translation>
    </message>
    <message>
        <source>Keeps the settings and uses them</source>
        <translation>Conserva le impostazioni e le usa</translation>
    </message>
    <message>
        <source>Leaves the settings as they were</source>
        <translation>Lascia le impostazioni com’erano</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Impossibile salvare le impostazioni in %1.</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After a number in percent, as in &quot;250 %&quot;: the space the language puts before the sign, if any</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 secondi</translation>
    </message>
    <message>
        <source>1 minute (the game&apos;s own)</source>
        <translation>1 minuto (quello del gioco)</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuti</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>Untimed (ends when the field is clear)</source>
        <translation>Senza tempo (finisce quando il campo è vuoto)</translation>
    </message>
    <message>
        <source>Colour and pausing</source>
        <extracomment>The group of the settings that change neither the play nor the scoring</extracomment>
        <translation>Colore e pausa</translation>
    </message>
    <message>
        <source>Easier play</source>
        <extracomment>The group of the settings that make a round assisted</extracomment>
        <translation>Gioco facilitato</translation>
    </message>
    <message>
        <source>&amp;Disc size:</source>
        <translation>&amp;Grandezza dei dischi:</translation>
    </message>
    <message>
        <source>0 % (still)</source>
        <extracomment>The disc speed at its least: the discs do not move</extracomment>
        <translation>0% (fermi)</translation>
    </message>
    <message>
        <source>Disc sp&amp;eed:</source>
        <translation>&amp;Velocità dei dischi:</translation>
    </message>
    <message>
        <source>Round &amp;length:</source>
        <translation>D&amp;urata della partita:</translation>
    </message>
    <message>
        <source>&amp;Misses cost nothing</source>
        <translation>I clic &amp;mancati non costano nulla</translation>
    </message>
    <message>
        <source>Rounds played with any of these changed are assisted: kept in the history, never in the high scores.</source>
        <translation>Le partite giocate con una di queste modifiche sono assistite: restano nella cronologia, mai nei record.</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Grandezza dei dischi</translation>
    </message>
    <message>
        <source>How large the discs are against the game&apos;s own size, 100 %</source>
        <translation>Quanto sono grandi i dischi rispetto alla grandezza del gioco, 100%</translation>
    </message>
    <message>
        <source>Disc speed</source>
        <translation>Velocità dei dischi</translation>
    </message>
    <message>
        <source>How fast the discs move against the game&apos;s own speed, 100 %; at 0 % they stand still</source>
        <translation>Quanto veloci si muovono i dischi rispetto alla velocità del gioco, 100%; a 0% restano fermi</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Durata della partita</translation>
    </message>
    <message>
        <source>How long a round lasts; an untimed round ends when the field is clear</source>
        <translation>Quanto dura una partita; una partita senza tempo finisce quando il campo è vuoto</translation>
    </message>
    <message>
        <source>Misses cost nothing</source>
        <translation>I clic mancati non costano nulla</translation>
    </message>
    <message>
        <source>Clicks that miss every disc cost no points</source>
        <translation>I clic che non colpiscono alcun disco non costano punti</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>Slow</source>
        <extracomment>A speed of the game: the targets move slowly and a hit scores ten times its points. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A speed of the game: the targets move twice as often as at Slow. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A speed of the game, the quickest. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Veloce</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Rounds played</source>
        <translation>Partite giocate</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Campi ripuliti</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tempo di gioco</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Record personale</translation>
    </message>
    <message>
        <source>Average of the last 10 rounds</source>
        <translation>Media delle ultime 10 partite</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Migliore precisione</translation>
    </message>
    <message>
        <source>Average accuracy</source>
        <translation>Precisione media</translation>
    </message>
    <message>
        <source>Tarvolen Statistics</source>
        <translation>Tarvolen – Statistiche</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocità:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Progress at the chosen speed</source>
        <translation>Progressi alla velocità scelta</translation>
    </message>
    <message>
        <source>State of the history</source>
        <translation>Stato della cronologia</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s caption (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Hits per disc colour</source>
        <translation>Colpi per colore del disco</translation>
    </message>
    <message>
        <source>Score of each round</source>
        <translation>Punteggio di ogni partita</translation>
    </message>
    <message>
        <source>All speeds</source>
        <translation>Tutte le velocità</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Esporta CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>&amp;Cancella cronologia…</translation>
    </message>
    <message>
        <source>Deletes every round of the history, after asking</source>
        <translation>Elimina tutte le partite della cronologia, dopo una conferma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
    <message>
        <source>Accuracy %1</source>
        <translation>Precisione %1</translation>
    </message>
    <message>
        <source>The history cannot be saved: %1</source>
        <translation>Impossibile salvare la cronologia: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossibile leggere la cronologia: %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Esporta cronologia</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Impossibile esportare la cronologia: %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every speed? This cannot be undone.</source>
        <translation>Cancellare la cronologia di tutte le partite a ogni velocità? L&apos;operazione non si può annullare.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Cancella cronologia</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Impossibile cancellare la cronologia: %1</translation>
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
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 il %2</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>in crescita</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>in calo</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>stabile</translation>
    </message>
    <message>
        <source>%1, last round</source>
        <translation>%1, ultima partita</translation>
    </message>
    <message>
        <source>%1, last %2 rounds</source>
        <translation>%1, ultime %2 partite</translation>
    </message>
    <message>
        <source>%1: best %2, average %3</source>
        <translation>%1: migliore %2, media %3</translation>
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
        <translation>Colpi per colore a velocità %1: %2; precisione %3.</translation>
    </message>
    <message>
        <source>No rounds at %1 yet. Play one, and how it went shows up here.</source>
        <translation>Ancora nessuna partita a velocità %1. Giocane una e qui vedrai com&apos;è andata.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Lettura della cronologia…</translation>
    </message>
    <message>
        <source>Saves every round of every speed, and every click if you choose, as CSV files</source>
        <translation>Salva ogni partita di ogni velocità, e se vuoi ogni clic, in file CSV</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with every click of the history?</source>
        <translation>%1 esiste già. Sostituirlo con tutti i clic della cronologia?</translation>
    </message>
    <message>
        <source>Rounds, one CSV file (*.csv)</source>
        <translation>Partite, un file CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rounds and every click, two CSV files (*.csv)</source>
        <translation>Partite e tutti i clic, due file CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>1 round of the history holds values the game never stores and is left out</source>
        <translation>1 partita della cronologia contiene valori che il gioco non salva mai ed è esclusa</translation>
    </message>
    <message>
        <source>%1 rounds of the history hold values the game never stores and are left out</source>
        <translation>%1 partite della cronologia contengono valori che il gioco non salva mai e sono escluse</translation>
    </message>
    <message>
        <source>the history&apos;s file is not a regular file</source>
        <translation>il file della cronologia non è un file normale</translation>
    </message>
    <message>
        <source>the history&apos;s file is damaged</source>
        <translation>il file della cronologia è danneggiato</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Tarvolen</source>
        <translation>il file della cronologia è stato scritto da una versione più recente di Tarvolen</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be written</source>
        <translation>il file della cronologia è di sola lettura</translation>
    </message>
    <message>
        <source>another program is using the history</source>
        <translation>un altro programma sta usando la cronologia</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be opened</source>
        <translation>il file della cronologia non si può aprire</translation>
    </message>
    <message>
        <source>the history&apos;s database reported an error</source>
        <translation>il database della cronologia ha segnalato un errore</translation>
    </message>
    <message>
        <source>1 round could not be saved yet: %1. The game keeps trying while it runs.</source>
        <translation>Non è stato ancora possibile salvare 1 partita: %1. Il gioco continua a riprovare finché è aperto.</translation>
    </message>
    <message>
        <source>%1 rounds could not be saved yet: %2. The game keeps trying while it runs.</source>
        <translation>Non è stato ancora possibile salvare %1 partite: %2. Il gioco continua a riprovare finché è aperto.</translation>
    </message>
    <message>
        <source>The history was damaged. It was moved to %1 and a new one was begun.</source>
        <translation>La cronologia era danneggiata. È stata spostata in %1 e ne è stata iniziata una nuova.</translation>
    </message>
    <message>
        <source>1 round was brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>1 partita è stata importata da rounds.csv, che viene conservato come rounds.csv.imported.</translation>
    </message>
    <message>
        <source>%1 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>%1 partite sono state importate da rounds.csv, che viene conservato come rounds.csv.imported.</translation>
    </message>
    <message>
        <source>1 line of it could not be read and was left out.</source>
        <translation>1 riga del file non si è potuta leggere ed è stata esclusa.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read and were left out.</source>
        <translation>%1 righe del file non si sono potute leggere e sono state escluse.</translation>
    </message>
    <message>
        <source>A round is paused.</source>
        <translation>Una partita è in pausa.</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>&amp;Partite:</translation>
    </message>
    <message>
        <source>Kind of rounds</source>
        <translation>Tipo di partite</translation>
    </message>
    <message>
        <source>Standard rounds</source>
        <translation>Partite standard</translation>
    </message>
    <message>
        <source>Assisted rounds</source>
        <translation>Partite assistite</translation>
    </message>
    <message>
        <source>Last 10 rounds</source>
        <translation>Ultime 10 partite</translation>
    </message>
    <message>
        <source>Last 100 rounds</source>
        <translation>Ultime 100 partite</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>All rounds</source>
        <translation>Tutte le partite</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <source>top</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>al centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs, and the %2 of the field.</source>
        <translation>Il tuo punto debole: i dischi di colore %1, e il campo %2.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs.</source>
        <translation>Il tuo punto debole: i dischi di colore %1.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 of the field.</source>
        <translation>Il tuo punto debole: il campo %1.</translation>
    </message>
    <message>
        <source>Your clicks land around the centre.</source>
        <translation>I tuoi clic cadono intorno al centro.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) behind %3 discs: aim a little ahead.</source>
        <translation>Fai clic %1 px (%2 ms) dietro i dischi a velocità %3: mira un po’ più avanti.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) ahead of %3 discs: wait a little longer.</source>
        <translation>Fai clic %1 px (%2 ms) davanti ai dischi a velocità %3: aspetta un po’ di più.</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Ancora nessun colpo a vuoto nel campo.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3 (%4)</source>
        <translation>%1 alla riga %2, colonna %3 (%4)</translation>
    </message>
    <message>
        <source>Most misses: %1.</source>
        <translation>Più colpi a vuoto: %1.</translation>
    </message>
    <message>
        <source>Throughput in %1 rounds: median %2, best %3 bits per second.</source>
        <translation>Produttività in %1 partite: mediana %2, migliore %3 bit al secondo.</translation>
    </message>
    <message>
        <source>Not enough hits yet.</source>
        <translation>Non ci sono ancora abbastanza colpi a segno.</translation>
    </message>
    <message>
        <source>From your last %1 rounds</source>
        <translation>Dalle tue ultime %1 partite</translation>
    </message>
    <message>
        <source>%1, %2 px</source>
        <translation>%1, %2 px</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>sale di %1</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>scende di %1</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>invariato</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>Pe&amp;riodo:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>The rounds the views of disc sizes, aim, misses and throughput cover</source>
        <translation>Le partite coperte dalle viste di dimensioni dei dischi, mira, colpi a vuoto e produttività</translation>
    </message>
    <message>
        <source>&amp;Practice the Weak Spot</source>
        <translation>Allena il punto &amp;debole</translation>
    </message>
    <message>
        <source>Starts a practice round at this speed aimed at the disc size and the part of the field you miss most</source>
        <translation>Avvia una partita di allenamento a questa velocità, mirata alla dimensione di disco e alla parte del campo dove sbagli di più</translation>
    </message>
    <message>
        <source>Your first round at %1: %2.</source>
        <translation>La tua prima partita a velocità %1: %2.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your last round.</source>
        <translation>Nuovo record personale: %1! %2 in più rispetto alla tua ultima partita.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your average of the last %3 rounds.</source>
        <translation>Nuovo record personale: %1! %2 in più rispetto alla tua media delle ultime %3 partite.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your last round.</source>
        <translation>Questa partita: %1, %2 in meno rispetto alla tua ultima partita.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your last round.</source>
        <translation>Questa partita: %1, come la tua ultima partita.</translation>
    </message>
    <message>
        <source>This round: %1, %2 above your average of the last %3 rounds.</source>
        <translation>Questa partita: %1, %2 in più rispetto alla tua media delle ultime %3 partite.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your average of the last %3 rounds.</source>
        <translation>Questa partita: %1, %2 in meno rispetto alla tua media delle ultime %3 partite.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your average of the last %2 rounds.</source>
        <translation>Questa partita: %1, pari alla tua media delle ultime %2 partite.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Start</source>
        <extracomment>Button that starts a round</extracomment>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button that ends a round early</extracomment>
        <translation>Ferma</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading above the points of the running round</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading above the seconds left in the round</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Tarvolen</source>
        <translation>Tarvolen</translation>
    </message>
    <message>
        <source>Click the moving discs away before the clock runs out</source>
        <translation>Elimina con un clic i dischi in movimento prima che scada il tempo</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Campo di gioco</translation>
    </message>
    <message>
        <source>The field in which the targets move</source>
        <translation>Il campo in cui si muovono i bersagli</translation>
    </message>
    <message>
        <source>Starts a round of sixty seconds</source>
        <translation>Avvia una partita di sessanta secondi</translation>
    </message>
    <message>
        <source>Ends the round without scoring it</source>
        <translation>Termina la partita senza conteggiarla</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>nero</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>blu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>giallo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rosso</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Bersaglio %1</translation>
    </message>
    <message>
        <source>%1 disc, %2 pixels across, worth %3 points</source>
        <translation>Disco %1, largo %2 pixel, vale %3 punti</translation>
    </message>
    <message>
        <source>The score of the round</source>
        <translation>Il punteggio della partita</translation>
    </message>
    <message>
        <source>Seconds left in the round</source>
        <translation>Secondi rimasti nella partita</translation>
    </message>
    <message>
        <source>Heading of the score</source>
        <translation>Intestazione del punteggio</translation>
    </message>
    <message>
        <source>Heading of the clock</source>
        <translation>Intestazione del tempo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>How often the targets move and how much a hit is worth</source>
        <translation>Quanto spesso si muovono i bersagli e quanto vale un colpo</translation>
    </message>
    <message>
        <source>Targets move five times a second; a hit scores ten times its points</source>
        <translation>I bersagli si muovono cinque volte al secondo; un colpo vale dieci volte i suoi punti</translation>
    </message>
    <message>
        <source>Targets move ten times a second; a hit scores 25 times its points</source>
        <translation>I bersagli si muovono dieci volte al secondo; un colpo vale 25 volte i suoi punti</translation>
    </message>
    <message>
        <source>Targets move about 13 times a second; a hit scores 50 times its points</source>
        <translation>I bersagli si muovono circa 13 volte al secondo; un colpo vale 50 volte i suoi punti</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Partita finita!</translation>
    </message>
    <message>
        <source>Nice game!</source>
        <translation>Bella partita!</translation>
    </message>
    <message>
        <source>Tarvolen, paused</source>
        <translation>Tarvolen, in pausa</translation>
    </message>
    <message>
        <source>The round is paused and its targets are hidden</source>
        <translation>La partita è in pausa e i suoi bersagli sono nascosti</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the play field while a round is paused</extracomment>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Press P or choose Pause again to go on.</source>
        <extracomment>Below &quot;Paused&quot;; P is the key, Pause the File menu&apos;s item</extracomment>
        <translation>Premi P o scegli di nuovo Pausa per continuare.</translation>
    </message>
    <message>
        <source>Says that the round is paused</source>
        <translation>Indica che la partita è in pausa</translation>
    </message>
    <message>
        <source>How the paused round goes on</source>
        <translation>Come riprendere la partita in pausa</translation>
    </message>
    <message>
        <source>Starts a round that ends when the field is clear</source>
        <translation>Avvia una partita che finisce quando il campo è vuoto</translation>
    </message>
    <message>
        <source>Starts a round of %1 seconds</source>
        <translation>Avvia una partita di %1 secondi</translation>
    </message>
    <message>
        <source>Seconds played in the round</source>
        <translation>Secondi giocati nella partita</translation>
    </message>
    <message>
        <source>discs %1 %</source>
        <translation>dischi %1%</translation>
    </message>
    <message>
        <source>speed %1 %</source>
        <translation>velocità %1%</translation>
    </message>
    <message>
        <source>untimed</source>
        <translation>senza limite di tempo</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondi</translation>
    </message>
    <message>
        <source>misses free</source>
        <translation>colpi a vuoto gratis</translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten: %1</source>
        <extracomment>Above the play field; %1 lists what the player changed in Settings</extracomment>
        <translation>Partita assistita, fuori dai record: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the changes listed in &quot;Assisted round, not for the top ten: %1&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten</source>
        <translation>Partita assistita, fuori dai record</translation>
    </message>
    <message>
        <source>black discs</source>
        <translation>dischi neri</translation>
    </message>
    <message>
        <source>blue discs</source>
        <translation>dischi blu</translation>
    </message>
    <message>
        <source>green discs</source>
        <translation>dischi verdi</translation>
    </message>
    <message>
        <source>yellow discs</source>
        <translation>dischi gialli</translation>
    </message>
    <message>
        <source>red discs</source>
        <translation>dischi rossi</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <source>top</source>
        <translation>in alto</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a sinistra</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>al centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a destra</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>in basso</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <source>whole field</source>
        <translation>tutto il campo</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2</source>
        <extracomment>Above the play field; %1 the discs it has more of, %2 where on the field they start</extracomment>
        <translation>Partita di allenamento, fuori dai record: %1, %2</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2 (the history could not be read)</source>
        <extracomment>As &quot;Practice round, not for the top ten: %1, %2&quot; when the rounds played could not be read</extracomment>
        <translation>Partita di allenamento, fuori dai record: %1, %2 (impossibile leggere la cronologia)</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten</source>
        <translation>Partita di allenamento, fuori dai record</translation>
    </message>
</context>
<context>
    <name>charts::BarChart</name>
    <message>
        <source>bar %1 of %2</source>
        <translation>barra %1 di %2</translation>
    </message>
    <message>
        <source>%1: no value, %2</source>
        <translation>%1: nessun valore, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The arrow keys read the bars one by one.</source>
        <translation>I tasti freccia leggono le barre una alla volta.</translation>
    </message>
</context>
<context>
    <name>charts::DiscScatter</name>
    <message>
        <source>Hit %1: %2 along the motion, %3 across it, in disc radii</source>
        <translation>Colpo %1: %2 nella direzione del moto, %3 di traverso, in raggi del disco</translation>
    </message>
    <message>
        <source>The arrow keys read the hits one by one; ahead of the centre and to the left of the motion count above 0.</source>
        <translation>Le frecce leggono i colpi uno alla volta; davanti al centro e a sinistra del moto contano sopra 0.</translation>
    </message>
    <message>
        <source>↑ Ahead</source>
        <extracomment>Above the disc of the scatter: where its motion goes</extracomment>
        <translation>↑ Avanti</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Dietro</translation>
    </message>
</context>
<context>
    <name>charts::HeatMap</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys read the cells one by one from the top left, Page Up and Page Down a row at a time.</source>
        <translation>Le frecce leggono le celle una alla volta dall’alto a sinistra, Pag su e Pag giù una riga alla volta.</translation>
    </message>
</context>
<context>
    <name>charts::LineChart</name>
    <message>
        <source>Each round</source>
        <translation>Ogni partita</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Media mobile</translation>
    </message>
    <message>
        <source>Round %1: score %2</source>
        <translation>Partita %1: punteggio %2</translation>
    </message>
    <message>
        <source>Round %1: no score</source>
        <translation>Partita %1: nessun punteggio</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, media %2</translation>
    </message>
    <message>
        <source>%1, personal best</source>
        <translation>%1, record personale</translation>
    </message>
    <message>
        <source>The arrow keys read the rounds one by one, Home and End the first and the last.</source>
        <translation>I tasti freccia leggono le partite una alla volta, Home e Fine la prima e l&apos;ultima.</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Record personale</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Record %1</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Partita</translation>
    </message>
</context>
<context>
    <name>dayviews::DayChart</name>
    <message>
        <source>The arrow keys read the days played one by one, Home and End the first and the last.</source>
        <translation>I tasti freccia leggono i giorni giocati uno alla volta, Home e Fine il primo e l’ultimo.</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <extracomment>The legend of the score by day: each day&apos;s best score, its median score, and its rounds as bars</extracomment>
        <translation>Migliore del giorno</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Partite</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punteggio</translation>
    </message>
</context>
<context>
    <name>dayviews::DayViews</name>
    <message>
        <source>Score by day</source>
        <translation>Punteggio per giorno</translation>
    </message>
    <message>
        <source>Rounds on each day of the last year</source>
        <translation>Partite di ogni giorno dell’ultimo anno</translation>
    </message>
</context>
<context>
    <name>dayviews::DayWords</name>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 partita</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 partite</translation>
    </message>
    <message>
        <source>Current streak: %1.</source>
        <translation>Serie attuale: %1.</translation>
    </message>
    <message>
        <source>Longest: %1.</source>
        <translation>La più lunga: %1.</translation>
    </message>
    <message>
        <source>%1: best %2, median %3, %4</source>
        <extracomment>A day played (%1, its date in full): its best score, its median score and its rounds (&quot;6 rounds&quot;)</extracomment>
        <translation>%1: migliore %2, mediana %3, %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the calendar (%1, its date in full) and its rounds (%2: &quot;6 rounds&quot;, &quot;no rounds&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no rounds</source>
        <translation>nessuna partita</translation>
    </message>
    <message>
        <source>Scores on %1</source>
        <translation>Punteggi del %1</translation>
    </message>
    <message>
        <source>Scores by day from %1 to %2</source>
        <translation>Punteggi per giorno dal %1 al %2</translation>
    </message>
    <message>
        <source>%1: highest best %2 on %3, latest median %4.</source>
        <extracomment>%1: &quot;Scores by day from &lt;date&gt; to &lt;date&gt;&quot;; %3: the date of the highest best</extracomment>
        <translation>%1: miglior punteggio più alto %2 il %3, ultima mediana %4.</translation>
    </message>
    <message>
        <source>No rounds in the last %1 days.</source>
        <translation>Nessuna partita negli ultimi %1 giorni.</translation>
    </message>
    <message>
        <source>Played on %1 of the last %2 days; most rounds on %3: %4.</source>
        <translation>Hai giocato %1 degli ultimi %2 giorni; più partite il %3: %4.</translation>
    </message>
    <message>
        <source>No rounds yet. Play one, and each day you play shows up here.</source>
        <translation>Ancora nessuna partita. Giocane una, e ogni giorno in cui giochi apparirà qui.</translation>
    </message>
</context>
<context>
    <name>dayviews::PlayCalendar</name>
    <message>
        <source>The arrow keys move a day up or down and a week left or right, Home and End to the first day and today.</source>
        <translation>I tasti freccia si spostano di un giorno su o giù e di una settimana a sinistra o a destra, Home e Fine al primo giorno e a oggi.</translation>
    </message>
    <message>
        <source>Fewer</source>
        <extracomment>The calendar&apos;s legend: &quot;Fewer&quot;, squares from no rounds to the most, &quot;More&quot; (rounds played on a day)</extracomment>
        <translation>Meno</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Più</translation>
    </message>
</context>
<context>
    <name>instance::SingleInstance</name>
    <message>
        <source>Tarvolen is already running on %1, and this copy cannot reach it. Quit the game there, then start it again.</source>
        <extracomment>%1 is the name of the computer on which the game is running</extracomment>
        <translation>Tarvolen è già in esecuzione su %1 e questa copia non riesce a raggiungerlo. Chiudi il gioco lì, poi avvialo di nuovo.</translation>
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
        <translation>Release:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Shows the running version and checks for a newer one</source>
        <translation>Mostra la versione in esecuzione e cerca una più recente</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Etichetta della versione</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>La versione di Tarvolen in esecuzione</translation>
    </message>
    <message>
        <source>Asks the update server whether a newer version of Tarvolen is out</source>
        <translation>Chiede al server degli aggiornamenti se è uscita una versione più recente di Tarvolen</translation>
    </message>
</context>
<context>
    <name>stats::InsightTabs</name>
    <message>
        <source>Views of your progress</source>
        <translation>Viste dei tuoi progressi</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
    <message>
        <source>Disc sizes</source>
        <translation>Dimensioni dei dischi</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Mira</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Colpi a vuoto</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Produttività</translation>
    </message>
    <message>
        <source>For each disc size: the share of hits, the median time to hit, and their change against the period before</source>
        <translation>Per ogni dimensione del disco: la quota di colpi a segno, il tempo mediano per colpire e la loro variazione rispetto al periodo precedente</translation>
    </message>
    <message>
        <source>Hit share</source>
        <translation>Colpi a segno</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Variazione</translation>
    </message>
    <message>
        <source>Median time to hit</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Where your hits land on the disc</source>
        <translation>Dove cadono i tuoi colpi sul disco</translation>
    </message>
    <message>
        <source>Where your misses land on the field</source>
        <translation>Dove cadono i tuoi colpi a vuoto nel campo</translation>
    </message>
    <message>
        <source>Misses per cell</source>
        <translation>Colpi a vuoto per cella</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Ancora nessun colpo a vuoto nel campo.</translation>
    </message>
    <message>
        <source>Throughput of each round</source>
        <translation>Produttività di ogni partita</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bit al secondo</translation>
    </message>
    <message>
        <source>Round %1: %2 bits per second</source>
        <translation>Partita %1: %2 bit al secondo</translation>
    </message>
    <message>
        <source>Round %1: no throughput</source>
        <translation>Partita %1: nessuna produttività</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The tab of the scores by day, the streaks and the calendar</extracomment>
        <translation>Giorni</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>È disponibile la versione %1. (Stai usando la versione %2.) Si tratta di un aggiornamento gratuito. Vuoi scaricare automaticamente questo aggiornamento (con il tuo browser web)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>È disponibile la versione %1. (Stai usando la versione %2.) Si tratta di un aggiornamento a pagamento. Vuoi scaricare automaticamente la versione di prova (con il tuo browser web)?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Title of the window of the update check</extracomment>
        <translation>Aggiornamento</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Ricerca aggiornamenti…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that stops the update check</extracomment>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Asks the update server for the newest version of Tarvolen</source>
        <translation>Chiede al server degli aggiornamenti la versione più recente di Tarvolen</translation>
    </message>
    <message>
        <source>What the update check is doing</source>
        <translation>Cosa sta facendo la ricerca degli aggiornamenti</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Avanzamento della ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Moves while the update server is being asked</source>
        <translation>Si muove mentre viene interrogato il server degli aggiornamenti</translation>
    </message>
    <message>
        <source>Stops the update check and closes this window</source>
        <translation>Interrompe la ricerca degli aggiornamenti e chiude questa finestra</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <extracomment>%1 is the number of the network error or the web server&apos;s status</extracomment>
        <translation>Si è verificato un errore di comunicazione con il sito web. Riprova più tardi. (Codice: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Questa versione è aggiornata.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Stai usando la versione attuale. Non ci sono aggiornamenti disponibili.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Nuova versione disponibile!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Vai al sito web</translation>
    </message>
    <message>
        <source>Offers the newer version of Tarvolen</source>
        <translation>Propone la versione più recente di Tarvolen</translation>
    </message>
    <message>
        <source>Opens the download of the new version in your web browser</source>
        <translation>Apre il download della nuova versione nel tuo browser</translation>
    </message>
    <message>
        <source>Closes the update check without downloading</source>
        <translation>Chiude la ricerca degli aggiornamenti senza scaricare</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Apre il sito web di Tarvolen nel tuo browser</translation>
    </message>
</context>
</TS>
