<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>Title of the About box, as the Help menu names it</extracomment>
        <translation>O programie…</translation>
    </message>
    <message>
        <source>Email Author</source>
        <extracomment>Button that writes an e-mail to the game&apos;s makers</extracomment>
        <translation>Napisz do autora</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Odwiedź stronę</translation>
    </message>
    <message>
        <source>Developed by
Tarvolen team

Sr. Beta Tester
Our players</source>
        <extracomment>The credits: five lines, each as narrow as the box (104 pixels); &quot;Sr. Beta Tester&quot; is the senior beta tester</extracomment>
        <translation>Stworzony przez
zespół Tarvolen

Główny tester
Nasi gracze</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>About Tarvolen</source>
        <translation>O grze Tarvolen</translation>
    </message>
    <message>
        <source>Which version of Tarvolen is running and who made it</source>
        <translation>Która wersja Tarvolen jest uruchomiona i kto ją stworzył</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Pisze e-mail do autora w twoim programie pocztowym</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Otwiera stronę Tarvolen w twojej przeglądarce</translation>
    </message>
    <message>
        <source>Who developed the game and who tested it</source>
        <translation>Kto stworzył grę i kto ją testował</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>Nazwa gry</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Etykieta wersji</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>Uruchomiona wersja Tarvolen</translation>
    </message>
</context>
<context>
    <name>Congratulations</name>
    <message>
        <source>Congratulations!</source>
        <translation>Gratulacje!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <extracomment>The heading of the window where a player of a top-ten round types a name. Two spaces separate its two sentences</extracomment>
        <translation>Gratulacje!  Jesteś w pierwszej dziesiątce.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Imię:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that records the typed name with the score</extracomment>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Gratulacje</translation>
    </message>
    <message>
        <source>Records your name with a score that made the top ten</source>
        <translation>Zapisuje twoje imię przy wyniku z pierwszej dziesiątki</translation>
    </message>
    <message>
        <source>The round&apos;s score made the high scores table</source>
        <translation>Wynik rundy trafił na listę najlepszych wyników</translation>
    </message>
    <message>
        <source>Caption of the name field</source>
        <translation>Etykieta pola imienia</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Type the name to record with your score: up to ten letters or digits</source>
        <translation>Wpisz imię zapisywane z twoim wynikiem: do dziesięciu liter lub cyfr</translation>
    </message>
    <message>
        <source>Records your name and score in the high scores table</source>
        <translation>Zapisuje twoje imię i wynik na liście najlepszych wyników</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>nie jest to zwykły plik</translation>
    </message>
</context>
<context>
    <name>GameScores</name>
    <message>
        <source>Tarvolen High Scores</source>
        <translation>Tarvolen – Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the high scores column of the players&apos; names</extracomment>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the high scores column of the points of a round</extracomment>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>Heading of the high scores column of the bonus points for the seconds left</extracomment>
        <translation>Premia</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the high scores column of the speed a round was played at</extracomment>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Wyczyść listę</translation>
    </message>
    <message>
        <source>The ten best rounds played, best first</source>
        <translation>Dziesięć najlepszych rund, od najlepszej</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>The ten best rounds: name, score, bonus and speed; a name can be corrected in place</source>
        <translation>Dziesięć najlepszych rund: imię, wynik, premia i szybkość; imię można poprawić na miejscu</translation>
    </message>
    <message>
        <source>Empties the table of high scores, after asking once</source>
        <translation>Czyści listę najlepszych wyników po jednym pytaniu</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Ostatnia szansa – zaraz wyczyszczę wyniki!</translation>
    </message>
    <message>
        <source>Clear the high scores</source>
        <translation>Wyczyść najlepsze wyniki</translation>
    </message>
    <message>
        <source>Asks once before every high score is cleared</source>
        <translation>Pyta raz, zanim wszystkie najlepsze wyniki zostaną wyczyszczone</translation>
    </message>
    <message>
        <source>Clears all ten high scores</source>
        <translation>Czyści wszystkie dziesięć najlepszych wyników</translation>
    </message>
    <message>
        <source>Keeps the high scores as they are</source>
        <translation>Zostawia najlepsze wyniki bez zmian</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Wprowadzenie</translation>
    </message>
    <message>
        <source>Tarvolen was developed to help Users have some fun while practicing their mouse skills.  Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.</source>
        <translation>Tarvolen powstał po to, żebyś dobrze się bawił, ćwicząc obsługę myszy.  W każdej rundzie masz sześćdziesiąt sekund, by wyeliminować dwadzieścia ruchomych celów, klikając w nie.</translation>
    </message>
    <message>
        <source>Speed Options</source>
        <translation>Szybkość gry</translation>
    </message>
    <message>
        <source>There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller the target, the more difficult it is to eliminate a target and the higher the awarded points.</source>
        <translation>Są trzy poziomy szybkości:  Wolno, Średnio i Szybko.  Im większa szybkość i mniejszy cel, tym trudniej go wyeliminować i tym więcej punktów można zdobyć.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Besides getting points for eliminating a target, you are awarded bonus points if you eliminate all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).</source>
        <translation>Oprócz punktów za każdy wyeliminowany cel dostajesz punkty premii, jeśli wyeliminujesz wszystkie cele przed upływem czasu.  Każde kliknięcie myszą kosztuje 10 punktów (koszt amunicji).</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>The Game Scores Window saves the top 10 (positive) scores, sorted by points.  The player&apos;s name, score, bonus points, and speed are saved.</source>
        <translation>Okno najlepszych wyników zapisuje 10 najlepszych (dodatnich) wyników, posortowanych według punktów.  Zapisywane są imię gracza, wynik, punkty premii i szybkość.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sound can be turned on/off from the menu bar.</source>
        <translation>Dźwięk można włączyć lub wyłączyć z paska menu.</translation>
    </message>
    <message>
        <source>Saved Data</source>
        <translation>Zapisywane dane</translation>
    </message>
    <message>
        <source>Window location, speed setting and high scores are saved automatically between sessions.</source>
        <translation>Położenie okna, wybrana szybkość i najlepsze wyniki są automatycznie zapisywane między sesjami.</translation>
    </message>
    <message>
        <source>Icon Credit</source>
        <translation>Autorzy ikony</translation>
    </message>
    <message>
        <source>The game and its application icon were made by the Tarvolen team.</source>
        <translation>Grę i jej ikonę stworzył zespół Tarvolen.</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A heading of the help text (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Tarvolen Help</source>
        <translation>Pomoc Tarvolen</translation>
    </message>
    <message>
        <source>The rules of the game</source>
        <translation>Zasady gry</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>How to play Tarvolen, section by section; the text can be edited and printed</source>
        <translation>Jak grać w Tarvolen, sekcja po sekcji; tekst można edytować i drukować</translation>
    </message>
    <message>
        <source>Selection probe</source>
        <translation>Wskaźnik zaznaczenia</translation>
    </message>
    <message>
        <source>Shows where the selection in the help text starts and how long it is</source>
        <translation>Pokazuje, gdzie zaczyna się zaznaczenie w tekście pomocy i jak jest długie</translation>
    </message>
    <message>
        <source>Start: %1 Length: %2</source>
        <extracomment>Where the selection in the help text starts (%1, counted in characters from 0) and how long it is (%2)</extracomment>
        <translation>Początek: %1 Długość: %2</translation>
    </message>
    <message>
        <source>Pause and Settings</source>
        <translation>Pauza i ustawienia</translation>
    </message>
    <message>
        <source>P, the Pause key or Pause in the File menu holds a round where it stands; the same again goes on.  Settings in the Edit menu offers colour-safe discs, in colours that stay apart for colour-blind players and with a shape on each group, and auto-pause, which pauses a running round when the game window loses the keyboard; neither changes the scoring.  For easier play the discs can be made up to four times as large, and slower until they stand still; a round can last from 30 seconds to 10 minutes, or be untimed and end when the field is clear; and misses can cost nothing.  These four hold from the next round on, and a round played with any of them changed is assisted: it is kept in the history but never enters the high scores.  Practice the Weak Spot in the File menu, or the Statistics window&apos;s Practice button, starts a practice round at that speed, made from your last 100 rounds: eight discs of the size you hit least often, starting where you miss most, and three of each other size.  A practice round is assisted too, and the history marks it as practice.</source>
        <translation>P, klawisz Pause lub „Pauza” w menu Plik zatrzymuje rundę tam, gdzie jest; to samo ponownie wznawia grę.  „Ustawienia” w menu Edycja oferują krążki dla daltonistów, w kolorach, które pozostają odróżnialne, z kształtem na każdej grupie, oraz automatyczną pauzę, która wstrzymuje trwającą rundę, gdy okno gry traci klawiaturę; żadne z nich nie zmienia wyniku.  Dla łatwiejszej gry krążki mogą być nawet cztery razy większe i wolniejsze, aż do bezruchu; runda może trwać od 30 sekund do 10 minut albo być bez limitu czasu i skończyć się, gdy pole jest puste; a nietrafione kliknięcia mogą nic nie kosztować.  Te cztery ustawienia działają od następnej rundy, a runda zagrana z którymkolwiek z nich zmienionym jest wspomagana: trafia do historii, ale nigdy do najlepszych wyników.  „Ćwicz słaby punkt” w menu Plik lub jego przycisk w oknie statystyk rozpoczyna rundę treningową w tej szybkości, zbudowaną z twoich ostatnich 100 rund: osiem krążków rozmiaru, który trafiasz najrzadziej, zaczynających tam, gdzie najczęściej pudłujesz, i po trzy z każdego innego rozmiaru.  Runda treningowa też jest wspomagana, a historia oznacza ją jako trening.</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Przepustowość</translation>
    </message>
    <message>
        <source>Throughput, in the Statistics window, measures your aim in bits per second: how far each hit took the pointer, against how widely your clicks spread about the discs&apos; centres, divided by the time it took.  Moving faster and landing closer to the centre both raise it, so it shows progress that the score alone can hide; a round needs three hits for a figure.</source>
        <translation>Przepustowość w oknie statystyk mierzy twoje celowanie w bitach na sekundę: jak daleko każde trafienie przesunęło wskaźnik, w stosunku do tego, jak szeroko twoje kliknięcia rozkładają się wokół środków krążków, podzielone przez czas, jaki to zajęło.  Szybszy ruch i trafianie bliżej środka ją podnoszą, więc pokazuje postępy, które sam wynik może ukryć; runda potrzebuje trzech trafień, by mieć wartość.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Zaznacz wszystko</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Print Help</source>
        <extracomment>Prints the help text</extracomment>
        <translation>Drukuj pomoc</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Menu of the laser shot and the spoken messages</extracomment>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>Sound menu: sound switched on</extracomment>
        <translation>Włączony</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Sound menu: sound switched off</extracomment>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Pokaż najlepsze wyniki</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Sprawdź teraz</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu; the space at the end may be left out</extracomment>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Pokaż pomoc</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie…</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <extracomment>Opens the window of the rounds played: charts and figures by speed</extracomment>
        <translation>Pokaż statystyki</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Stops the round&apos;s clock and discs until it is chosen again; ticked while paused</extracomment>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <extracomment>Opens the Settings dialog: colour-safe discs, auto-pause</extracomment>
        <translation>U&amp;stawienia…</translation>
    </message>
    <message>
        <source>Practice the &amp;Weak Spot</source>
        <extracomment>Starts a practice round aimed at the disc size and the part of the field missed most</extracomment>
        <translation>Ćwicz &amp;słaby punkt</translation>
    </message>
</context>
<context>
    <name>NameEditDelegate</name>
    <message>
        <source>Name</source>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Corrects the name in this row; it is saved as you type</source>
        <translation>Poprawia imię w tym wierszu; jest zapisywane w trakcie pisania</translation>
    </message>
</context>
<context>
    <name>PrintedHelp</name>
    <message>
        <source>page %1</source>
        <extracomment>The page number at the foot of each printed page of the help</extracomment>
        <translation>strona %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Closes this message</source>
        <translation>Zamyka ten komunikat</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing: %2</source>
        <translation>Nie można otworzyć %1 do zapisu: %2</translation>
    </message>
    <message>
        <source>%1 could not be written whole: there was no room left for it.</source>
        <translation>Nie udało się zapisać całego %1: zabrakło miejsca.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Tarvolen Settings</source>
        <translation>Ustawienia Tarvolen</translation>
    </message>
    <message>
        <source>Colour-&amp;safe discs</source>
        <translation>Krążki dla &amp;daltonistów</translation>
    </message>
    <message>
        <source>Colours that stay apart for colour-blind players, and a shape on each group of discs. The scoring does not change.</source>
        <translation>Kolory, które daltoniści łatwo odróżniają, i kształt na każdej grupie krążków. Wynik się nie zmienia.</translation>
    </message>
    <message>
        <source>&amp;Pause when the game window loses the keyboard</source>
        <extracomment>The game window is the main window with the play field</extracomment>
        <translation>&amp;Pauza, gdy okno gry traci klawiaturę</translation>
    </message>
    <message>
        <source>A running round also pauses when the game window is minimised. Press P to go on.</source>
        <translation>Trwająca runda zatrzymuje się też, gdy okno gry zostanie zminimalizowane. Naciśnij P, aby grać dalej.</translation>
    </message>
    <message>
        <source>&amp;Reset to the Game&apos;s Own Settings</source>
        <extracomment>Puts every setting back to how the game plays without any change</extracomment>
        <translation>P&amp;rzywróć ustawienia gry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Settings that make the game easier to see and to play</source>
        <translation>Ustawienia, dzięki którym gra jest łatwiejsza do oglądania i grania</translation>
    </message>
    <message>
        <source>Colour-safe discs</source>
        <translation>Krążki dla daltonistów</translation>
    </message>
    <message>
        <source>Pause when the game window loses the keyboard</source>
        <translation>Pauza, gdy okno gry traci klawiaturę</translation>
    </message>
    <message>
        <source>Reset to the Game&apos;s Own Settings</source>
        <translation>Przywróć ustawienia gry</translation>
    </message>
    <message>
        <source>Sets every setting as the game has it; nothing changes before OK</source>
        <translation>Ustawia wszystko tak, jak ma gra; nic się nie zmienia przed OK</translation>
    </message>
    <message>
        <source>Keeps the settings and uses them</source>
        <translation>Zachowuje ustawienia i ich używa</translation>
    </message>
    <message>
        <source>Leaves the settings as they were</source>
        <translation>Zostawia ustawienia bez zmian</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Nie udało się zapisać ustawień w %1.</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After a number in percent, as in &quot;250 %&quot;: the space the language puts before the sign, if any</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 sekund</translation>
    </message>
    <message>
        <source>1 minute (the game&apos;s own)</source>
        <translation>1 minuta (jak w grze)</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minuty</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minut</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minut</translation>
    </message>
    <message>
        <source>Untimed (ends when the field is clear)</source>
        <translation>Bez limitu czasu (koniec, gdy pole jest puste)</translation>
    </message>
    <message>
        <source>Colour and pausing</source>
        <extracomment>The group of the settings that change neither the play nor the scoring</extracomment>
        <translation>Kolor i pauza</translation>
    </message>
    <message>
        <source>Easier play</source>
        <extracomment>The group of the settings that make a round assisted</extracomment>
        <translation>Łatwiejsza gra</translation>
    </message>
    <message>
        <source>&amp;Disc size:</source>
        <translation>&amp;Wielkość krążków:</translation>
    </message>
    <message>
        <source>0 % (still)</source>
        <extracomment>The disc speed at its least: the discs do not move</extracomment>
        <translation>0% (nieruchome)</translation>
    </message>
    <message>
        <source>Disc sp&amp;eed:</source>
        <translation>&amp;Szybkość krążków:</translation>
    </message>
    <message>
        <source>Round &amp;length:</source>
        <translation>&amp;Czas rundy:</translation>
    </message>
    <message>
        <source>&amp;Misses cost nothing</source>
        <translation>&amp;Nietrafione kliknięcia nic nie kosztują</translation>
    </message>
    <message>
        <source>Rounds played with any of these changed are assisted: kept in the history, never in the high scores.</source>
        <translation>Rundy z którąkolwiek z tych zmian są wspomagane: trafiają do historii, nigdy do najlepszych wyników.</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Wielkość krążków</translation>
    </message>
    <message>
        <source>How large the discs are against the game&apos;s own size, 100 %</source>
        <translation>Jak duże są krążki względem wielkości w grze, 100%</translation>
    </message>
    <message>
        <source>Disc speed</source>
        <translation>Szybkość krążków</translation>
    </message>
    <message>
        <source>How fast the discs move against the game&apos;s own speed, 100 %; at 0 % they stand still</source>
        <translation>Jak szybko poruszają się krążki względem szybkości w grze, 100%; przy 0% stoją w miejscu</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Czas rundy</translation>
    </message>
    <message>
        <source>How long a round lasts; an untimed round ends when the field is clear</source>
        <translation>Jak długo trwa runda; runda bez limitu czasu kończy się, gdy pole jest puste</translation>
    </message>
    <message>
        <source>Misses cost nothing</source>
        <translation>Nietrafione kliknięcia nic nie kosztują</translation>
    </message>
    <message>
        <source>Clicks that miss every disc cost no points</source>
        <translation>Kliknięcia, które nie trafiają w żaden krążek, nie kosztują punktów</translation>
    </message>
</context>
<context>
    <name>Speed</name>
    <message>
        <source>Slow</source>
        <extracomment>A speed of the game: the targets move slowly and a hit scores ten times its points. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>A speed of the game: the targets move twice as often as at Slow. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Średnio</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A speed of the game, the quickest. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Szybko</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Rounds played</source>
        <translation>Rozegrane rundy</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Wyczyszczone pola</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Czas gry</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Rekord osobisty</translation>
    </message>
    <message>
        <source>Average of the last 10 rounds</source>
        <translation>Średnia z ostatnich 10 rund</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Najlepsza celność</translation>
    </message>
    <message>
        <source>Average accuracy</source>
        <translation>Średnia celność</translation>
    </message>
    <message>
        <source>Tarvolen Statistics</source>
        <translation>Tarvolen – Statystyki</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Szybkość:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Progress at the chosen speed</source>
        <translation>Postępy przy wybranej szybkości</translation>
    </message>
    <message>
        <source>State of the history</source>
        <translation>Stan historii</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s caption (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Hits per disc colour</source>
        <translation>Trafienia według koloru krążka</translation>
    </message>
    <message>
        <source>Score of each round</source>
        <translation>Wynik każdej rundy</translation>
    </message>
    <message>
        <source>All speeds</source>
        <translation>Wszystkie szybkości</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Najlepszy</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Eksportuj CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>Wy&amp;czyść historię…</translation>
    </message>
    <message>
        <source>Deletes every round of the history, after asking</source>
        <translation>Usuwa wszystkie rundy z historii, po pytaniu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Zamyka to okno</translation>
    </message>
    <message>
        <source>Accuracy %1</source>
        <translation>Celność %1</translation>
    </message>
    <message>
        <source>The history cannot be saved: %1</source>
        <translation>Nie można zapisać historii: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Nie można odczytać historii: %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Eksportuj historię</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Nie udało się wyeksportować historii: %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every speed? This cannot be undone.</source>
        <translation>Wyczyścić historię wszystkich rund przy każdej szybkości? Tego nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Wyczyść historię</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Nie udało się wyczyścić historii: %1</translation>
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
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 dnia %2</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>rośnie</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>spada</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>%1, last round</source>
        <translation>%1, ostatnia runda</translation>
    </message>
    <message>
        <source>%1, last %2 rounds</source>
        <translation>%1, z ostatnich %2 rund</translation>
    </message>
    <message>
        <source>%1: best %2, average %3</source>
        <translation>%1: najlepszy %2, średnia %3</translation>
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
        <translation>Trafienia według koloru przy szybkości %1: %2; celność %3.</translation>
    </message>
    <message>
        <source>No rounds at %1 yet. Play one, and how it went shows up here.</source>
        <translation>Brak jeszcze rund przy szybkości %1. Zagraj jedną, a tu zobaczysz, jak poszło.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Wczytywanie historii…</translation>
    </message>
    <message>
        <source>Saves every round of every speed, and every click if you choose, as CSV files</source>
        <translation>Zapisuje do plików CSV każdą rundę przy każdej szybkości, a jeśli chcesz, także każde kliknięcie</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with every click of the history?</source>
        <translation>Plik %1 już istnieje. Zastąpić go wszystkimi kliknięciami z historii?</translation>
    </message>
    <message>
        <source>Rounds, one CSV file (*.csv)</source>
        <translation>Rundy, jeden plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rounds and every click, two CSV files (*.csv)</source>
        <translation>Rundy i wszystkie kliknięcia, dwa pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>1 round of the history holds values the game never stores and is left out</source>
        <translation>Pominięto 1 rundę historii z wartościami, których gra nigdy nie zapisuje</translation>
    </message>
    <message>
        <source>%1 rounds of the history hold values the game never stores and are left out</source>
        <translation>Pominięto rundy historii z wartościami, których gra nigdy nie zapisuje: %1</translation>
    </message>
    <message>
        <source>the history&apos;s file is not a regular file</source>
        <translation>plik historii nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the history&apos;s file is damaged</source>
        <translation>plik historii jest uszkodzony</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Tarvolen</source>
        <translation>plik historii pochodzi z nowszej wersji Tarvolen</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be written</source>
        <translation>plik historii jest tylko do odczytu</translation>
    </message>
    <message>
        <source>another program is using the history</source>
        <translation>inny program używa historii</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be opened</source>
        <translation>nie można otworzyć pliku historii</translation>
    </message>
    <message>
        <source>the history&apos;s database reported an error</source>
        <translation>baza danych historii zgłosiła błąd</translation>
    </message>
    <message>
        <source>1 round could not be saved yet: %1. The game keeps trying while it runs.</source>
        <translation>Nie udało się jeszcze zapisać 1 rundy: %1. Gra ponawia próby, dopóki działa.</translation>
    </message>
    <message>
        <source>%1 rounds could not be saved yet: %2. The game keeps trying while it runs.</source>
        <translation>Nie udało się jeszcze zapisać %1 rund: %2. Gra ponawia próby, dopóki działa.</translation>
    </message>
    <message>
        <source>The history was damaged. It was moved to %1 and a new one was begun.</source>
        <translation>Historia była uszkodzona. Przeniesiono ją do %1 i rozpoczęto nową.</translation>
    </message>
    <message>
        <source>1 round was brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>Zaimportowano 1 rundę z pliku rounds.csv. Plik zachowano jako rounds.csv.imported.</translation>
    </message>
    <message>
        <source>%1 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>Zaimportowano rund z pliku rounds.csv: %1. Plik zachowano jako rounds.csv.imported.</translation>
    </message>
    <message>
        <source>1 line of it could not be read and was left out.</source>
        <translation>Pominięto 1 nieczytelny wiersz pliku.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read and were left out.</source>
        <translation>Pominięto nieczytelne wiersze pliku: %1.</translation>
    </message>
    <message>
        <source>A round is paused.</source>
        <translation>Runda jest wstrzymana.</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>&amp;Rundy:</translation>
    </message>
    <message>
        <source>Kind of rounds</source>
        <translation>Rodzaj rund</translation>
    </message>
    <message>
        <source>Standard rounds</source>
        <translation>Rundy standardowe</translation>
    </message>
    <message>
        <source>Assisted rounds</source>
        <translation>Rundy wspomagane</translation>
    </message>
    <message>
        <source>Last 10 rounds</source>
        <translation>Ostatnie 10 rund</translation>
    </message>
    <message>
        <source>Last 100 rounds</source>
        <translation>Ostatnie 100 rund</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Ostatnie 7 dni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message>
        <source>All rounds</source>
        <translation>Wszystkie rundy</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>w lewym górnym rogu</translation>
    </message>
    <message>
        <source>top</source>
        <translation>u góry</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>w prawym górnym rogu</translation>
    </message>
    <message>
        <source>left</source>
        <translation>po lewej</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>na środku</translation>
    </message>
    <message>
        <source>right</source>
        <translation>po prawej</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>w lewym dolnym rogu</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>u dołu</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>w prawym dolnym rogu</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs, and the %2 of the field.</source>
        <translation>Twój słaby punkt: krążki w kolorze %1 i pole %2.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs.</source>
        <translation>Twój słaby punkt: krążki w kolorze %1.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 of the field.</source>
        <translation>Twój słaby punkt: pole %1.</translation>
    </message>
    <message>
        <source>Your clicks land around the centre.</source>
        <translation>Twoje kliknięcia trafiają w okolice środka.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) behind %3 discs: aim a little ahead.</source>
        <translation>Klikasz %1 px (%2 ms) za krążkami przy szybkości %3: celuj nieco przed nie.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) ahead of %3 discs: wait a little longer.</source>
        <translation>Klikasz %1 px (%2 ms) przed krążkami przy szybkości %3: poczekaj chwilę dłużej.</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Na razie brak pudeł na polu.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3 (%4)</source>
        <translation>%1, wiersz %2, kolumna %3 (%4)</translation>
    </message>
    <message>
        <source>Most misses: %1.</source>
        <translation>Najwięcej pudeł: %1.</translation>
    </message>
    <message>
        <source>Throughput in %1 rounds: median %2, best %3 bits per second.</source>
        <translation>Przepustowość w %1 rundach: mediana %2, najlepsza %3 bitów na sekundę.</translation>
    </message>
    <message>
        <source>Not enough hits yet.</source>
        <translation>Za mało trafień.</translation>
    </message>
    <message>
        <source>From your last %1 rounds</source>
        <translation>Z twoich ostatnich %1 rund</translation>
    </message>
    <message>
        <source>%1, %2 px</source>
        <translation>%1, %2 px</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>w górę o %1</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>w dół o %1</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>bez zmian</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Okres:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>The rounds the views of disc sizes, aim, misses and throughput cover</source>
        <translation>Rundy, które obejmują widoki rozmiarów krążków, celowania, pudeł i przepustowości</translation>
    </message>
    <message>
        <source>&amp;Practice the Weak Spot</source>
        <translation>Ćwicz słaby &amp;punkt</translation>
    </message>
    <message>
        <source>Starts a practice round at this speed aimed at the disc size and the part of the field you miss most</source>
        <translation>Rozpoczyna rundę treningową w tej szybkości, skupioną na rozmiarze krążka i części pola, gdzie najczęściej pudłujesz</translation>
    </message>
    <message>
        <source>Your first round at %1: %2.</source>
        <translation>Twoja pierwsza runda przy szybkości %1: %2.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your last round.</source>
        <translation>Nowy rekord osobisty: %1! O %2 więcej niż w poprzedniej rundzie.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your average of the last %3 rounds.</source>
        <translation>Nowy rekord osobisty: %1! O %2 powyżej twojej średniej z ostatnich %3 rund.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your last round.</source>
        <translation>Ta runda: %1, o %2 mniej niż w poprzedniej rundzie.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your last round.</source>
        <translation>Ta runda: %1, tyle samo co w poprzedniej rundzie.</translation>
    </message>
    <message>
        <source>This round: %1, %2 above your average of the last %3 rounds.</source>
        <translation>Ta runda: %1, o %2 powyżej twojej średniej z ostatnich %3 rund.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your average of the last %3 rounds.</source>
        <translation>Ta runda: %1, o %2 poniżej twojej średniej z ostatnich %3 rund.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your average of the last %2 rounds.</source>
        <translation>Ta runda: %1, tyle samo co twoja średnia z ostatnich %2 rund.</translation>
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
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading above the seconds left in the round</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Tarvolen</source>
        <translation>Tarvolen</translation>
    </message>
    <message>
        <source>Click the moving discs away before the clock runs out</source>
        <translation>Klikaj ruchome krążki, zanim skończy się czas</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Pole gry</translation>
    </message>
    <message>
        <source>The field in which the targets move</source>
        <translation>Pole, po którym poruszają się cele</translation>
    </message>
    <message>
        <source>Starts a round of sixty seconds</source>
        <translation>Rozpoczyna rundę trwającą sześćdziesiąt sekund</translation>
    </message>
    <message>
        <source>Ends the round without scoring it</source>
        <translation>Kończy rundę bez liczenia wyniku</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>czarny</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>niebieski</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>zielony</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>żółty</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>czerwony</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Cel %1</translation>
    </message>
    <message>
        <source>%1 disc, %2 pixels across, worth %3 points</source>
        <translation>Krążek %1, %2 pikseli średnicy, wart %3 punktów</translation>
    </message>
    <message>
        <source>The score of the round</source>
        <translation>Wynik rundy</translation>
    </message>
    <message>
        <source>Seconds left in the round</source>
        <translation>Sekundy pozostałe do końca rundy</translation>
    </message>
    <message>
        <source>Heading of the score</source>
        <translation>Nagłówek wyniku</translation>
    </message>
    <message>
        <source>Heading of the clock</source>
        <translation>Nagłówek zegara</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>How often the targets move and how much a hit is worth</source>
        <translation>Jak często poruszają się cele i ile wart jest trafienie</translation>
    </message>
    <message>
        <source>Targets move five times a second; a hit scores ten times its points</source>
        <translation>Cele poruszają się pięć razy na sekundę; trafienie daje dziesięciokrotność punktów celu</translation>
    </message>
    <message>
        <source>Targets move ten times a second; a hit scores 25 times its points</source>
        <translation>Cele poruszają się dziesięć razy na sekundę; trafienie daje 25-krotność punktów celu</translation>
    </message>
    <message>
        <source>Targets move about 13 times a second; a hit scores 50 times its points</source>
        <translation>Cele poruszają się około 13 razy na sekundę; trafienie daje 50-krotność punktów celu</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Koniec gry!</translation>
    </message>
    <message>
        <source>Nice game!</source>
        <translation>Dobra gra!</translation>
    </message>
    <message>
        <source>Tarvolen, paused</source>
        <translation>Tarvolen, wstrzymano</translation>
    </message>
    <message>
        <source>The round is paused and its targets are hidden</source>
        <translation>Runda jest wstrzymana, a jej cele są ukryte</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the play field while a round is paused</extracomment>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Press P or choose Pause again to go on.</source>
        <extracomment>Below &quot;Paused&quot;; P is the key, Pause the File menu&apos;s item</extracomment>
        <translation>Naciśnij P lub ponownie wybierz „Pauza”, aby grać dalej.</translation>
    </message>
    <message>
        <source>Says that the round is paused</source>
        <translation>Informuje, że runda jest wstrzymana</translation>
    </message>
    <message>
        <source>How the paused round goes on</source>
        <translation>Jak wznowić wstrzymaną rundę</translation>
    </message>
    <message>
        <source>Starts a round that ends when the field is clear</source>
        <translation>Rozpoczyna rundę, która kończy się, gdy pole jest puste</translation>
    </message>
    <message>
        <source>Starts a round of %1 seconds</source>
        <translation>Rozpoczyna rundę trwającą %1 s</translation>
    </message>
    <message>
        <source>Seconds played in the round</source>
        <translation>Sekundy rozegrane w rundzie</translation>
    </message>
    <message>
        <source>discs %1 %</source>
        <translation>krążki %1%</translation>
    </message>
    <message>
        <source>speed %1 %</source>
        <translation>szybkość %1%</translation>
    </message>
    <message>
        <source>untimed</source>
        <translation>bez limitu czasu</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>misses free</source>
        <translation>pudła za darmo</translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten: %1</source>
        <extracomment>Above the play field; %1 lists what the player changed in Settings</extracomment>
        <translation>Runda wspomagana, poza najlepszymi wynikami: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the changes listed in &quot;Assisted round, not for the top ten: %1&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten</source>
        <translation>Runda wspomagana, poza najlepszymi wynikami</translation>
    </message>
    <message>
        <source>black discs</source>
        <translation>czarne krążki</translation>
    </message>
    <message>
        <source>blue discs</source>
        <translation>niebieskie krążki</translation>
    </message>
    <message>
        <source>green discs</source>
        <translation>zielone krążki</translation>
    </message>
    <message>
        <source>yellow discs</source>
        <translation>żółte krążki</translation>
    </message>
    <message>
        <source>red discs</source>
        <translation>czerwone krążki</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>u góry po lewej</translation>
    </message>
    <message>
        <source>top</source>
        <translation>u góry</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>u góry po prawej</translation>
    </message>
    <message>
        <source>left</source>
        <translation>po lewej</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>na środku</translation>
    </message>
    <message>
        <source>right</source>
        <translation>po prawej</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>na dole po lewej</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>na dole</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>na dole po prawej</translation>
    </message>
    <message>
        <source>whole field</source>
        <translation>całe pole</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2</source>
        <extracomment>Above the play field; %1 the discs it has more of, %2 where on the field they start</extracomment>
        <translation>Runda treningowa, poza najlepszymi wynikami: %1, %2</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2 (the history could not be read)</source>
        <extracomment>As &quot;Practice round, not for the top ten: %1, %2&quot; when the rounds played could not be read</extracomment>
        <translation>Runda treningowa, poza najlepszymi wynikami: %1, %2 (nie udało się odczytać historii)</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten</source>
        <translation>Runda treningowa, poza najlepszymi wynikami</translation>
    </message>
</context>
<context>
    <name>charts::BarChart</name>
    <message>
        <source>bar %1 of %2</source>
        <translation>słupek %1 z %2</translation>
    </message>
    <message>
        <source>%1: no value, %2</source>
        <translation>%1: brak wartości, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The arrow keys read the bars one by one.</source>
        <translation>Strzałki odczytują słupki po kolei.</translation>
    </message>
</context>
<context>
    <name>charts::DiscScatter</name>
    <message>
        <source>Hit %1: %2 along the motion, %3 across it, in disc radii</source>
        <translation>Trafienie %1: %2 wzdłuż ruchu, %3 w poprzek, w promieniach krążka</translation>
    </message>
    <message>
        <source>The arrow keys read the hits one by one; ahead of the centre and to the left of the motion count above 0.</source>
        <translation>Strzałki odczytują trafienia po kolei; przed środkiem i na lewo od ruchu liczy się powyżej 0.</translation>
    </message>
    <message>
        <source>↑ Ahead</source>
        <extracomment>Above the disc of the scatter: where its motion goes</extracomment>
        <translation>↑ Przód</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Tył</translation>
    </message>
</context>
<context>
    <name>charts::HeatMap</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Wiersz %1, kolumna %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys read the cells one by one from the top left, Page Up and Page Down a row at a time.</source>
        <translation>Strzałki odczytują komórki po kolei od lewego górnego rogu, Page Up i Page Down po jednym wierszu.</translation>
    </message>
</context>
<context>
    <name>charts::LineChart</name>
    <message>
        <source>Each round</source>
        <translation>Każda runda</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Średnia krocząca</translation>
    </message>
    <message>
        <source>Round %1: score %2</source>
        <translation>Runda %1: wynik %2</translation>
    </message>
    <message>
        <source>Round %1: no score</source>
        <translation>Runda %1: brak wyniku</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, średnia %2</translation>
    </message>
    <message>
        <source>%1, personal best</source>
        <translation>%1, rekord osobisty</translation>
    </message>
    <message>
        <source>The arrow keys read the rounds one by one, Home and End the first and the last.</source>
        <translation>Strzałki odczytują rundy po kolei, Home i End – pierwszą i ostatnią.</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Rekord osobisty</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Rekord %1</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runda</translation>
    </message>
</context>
<context>
    <name>dayviews::DayChart</name>
    <message>
        <source>The arrow keys read the days played one by one, Home and End the first and the last.</source>
        <translation>Strzałki odczytują dni gry po kolei, Home i End – pierwszy i ostatni.</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <extracomment>The legend of the score by day: each day&apos;s best score, its median score, and its rounds as bars</extracomment>
        <translation>Najlepszy dnia</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rundy</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>dayviews::DayViews</name>
    <message>
        <source>Score by day</source>
        <translation>Wynik dzienny</translation>
    </message>
    <message>
        <source>Rounds on each day of the last year</source>
        <translation>Rundy w każdym dniu ostatniego roku</translation>
    </message>
</context>
<context>
    <name>dayviews::DayWords</name>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dni</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 runda</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>rundy: %1</translation>
    </message>
    <message>
        <source>Current streak: %1.</source>
        <translation>Obecna seria: %1.</translation>
    </message>
    <message>
        <source>Longest: %1.</source>
        <translation>Najdłuższa: %1.</translation>
    </message>
    <message>
        <source>%1: best %2, median %3, %4</source>
        <extracomment>A day played (%1, its date in full): its best score, its median score and its rounds (&quot;6 rounds&quot;)</extracomment>
        <translation>%1: najlepszy %2, mediana %3, %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the calendar (%1, its date in full) and its rounds (%2: &quot;6 rounds&quot;, &quot;no rounds&quot;)</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>no rounds</source>
        <translation>brak rund</translation>
    </message>
    <message>
        <source>Scores on %1</source>
        <translation>Wyniki z dnia %1</translation>
    </message>
    <message>
        <source>Scores by day from %1 to %2</source>
        <translation>Wyniki dzienne od %1 do %2</translation>
    </message>
    <message>
        <source>%1: highest best %2 on %3, latest median %4.</source>
        <extracomment>%1: &quot;Scores by day from &lt;date&gt; to &lt;date&gt;&quot;; %3: the date of the highest best</extracomment>
        <translation>%1: najwyższy najlepszy wynik %2 w dniu %3, ostatnia mediana %4.</translation>
    </message>
    <message>
        <source>No rounds in the last %1 days.</source>
        <translation>Brak rund w ciągu ostatnich %1 dni.</translation>
    </message>
    <message>
        <source>Played on %1 of the last %2 days; most rounds on %3: %4.</source>
        <translation>Gra w %1 z ostatnich %2 dni; najwięcej rund w dniu %3: %4.</translation>
    </message>
    <message>
        <source>No rounds yet. Play one, and each day you play shows up here.</source>
        <translation>Nie ma jeszcze rund. Zagraj jedną, a każdy dzień gry pojawi się tutaj.</translation>
    </message>
</context>
<context>
    <name>dayviews::PlayCalendar</name>
    <message>
        <source>The arrow keys move a day up or down and a week left or right, Home and End to the first day and today.</source>
        <translation>Strzałki przesuwają o dzień w górę lub w dół i o tydzień w lewo lub w prawo, Home i End – do pierwszego dnia i do dziś.</translation>
    </message>
    <message>
        <source>Fewer</source>
        <extracomment>The calendar&apos;s legend: &quot;Fewer&quot;, squares from no rounds to the most, &quot;More&quot; (rounds played on a day)</extracomment>
        <translation>Mniej</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
</context>
<context>
    <name>instance::SingleInstance</name>
    <message>
        <source>Tarvolen is already running on %1, and this copy cannot reach it. Quit the game there, then start it again.</source>
        <extracomment>%1 is the name of the computer on which the game is running</extracomment>
        <translation>Tarvolen jest już uruchomiony na komputerze %1 i ta kopia nie może się z nim połączyć. Zamknij tam grę, a potem uruchom ją ponownie.</translation>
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
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Shows the running version and checks for a newer one</source>
        <translation>Pokazuje uruchomioną wersję i szuka nowszej</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Etykieta wersji</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>Uruchomiona wersja Tarvolen</translation>
    </message>
    <message>
        <source>Asks the update server whether a newer version of Tarvolen is out</source>
        <translation>Pyta serwer aktualizacji, czy jest nowsza wersja Tarvolen</translation>
    </message>
</context>
<context>
    <name>stats::InsightTabs</name>
    <message>
        <source>Views of your progress</source>
        <translation>Widoki twoich postępów</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
    <message>
        <source>Disc sizes</source>
        <translation>Rozmiary krążków</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Celowanie</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Pudła</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Przepustowość</translation>
    </message>
    <message>
        <source>For each disc size: the share of hits, the median time to hit, and their change against the period before</source>
        <translation>Dla każdego rozmiaru krążka: udział trafień, mediana czasu do trafienia i ich zmiana względem poprzedniego okresu</translation>
    </message>
    <message>
        <source>Hit share</source>
        <translation>Trafienia</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Zmiana</translation>
    </message>
    <message>
        <source>Median time to hit</source>
        <translation>Mediana czasu</translation>
    </message>
    <message>
        <source>Where your hits land on the disc</source>
        <translation>Gdzie twoje trafienia lądują na krążku</translation>
    </message>
    <message>
        <source>Where your misses land on the field</source>
        <translation>Gdzie twoje pudła lądują na polu</translation>
    </message>
    <message>
        <source>Misses per cell</source>
        <translation>Pudła na komórkę</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Na razie brak pudeł na polu.</translation>
    </message>
    <message>
        <source>Throughput of each round</source>
        <translation>Przepustowość każdej rundy</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bity na sekundę</translation>
    </message>
    <message>
        <source>Round %1: %2 bits per second</source>
        <translation>Runda %1: %2 bitów na sekundę</translation>
    </message>
    <message>
        <source>Round %1: no throughput</source>
        <translation>Runda %1: brak przepustowości</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The tab of the scores by day, the streaks and the calendar</extracomment>
        <translation>Dni</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>Dostępna jest wersja %1. (Używasz wersji %2.) To bezpłatna aktualizacja. Czy pobrać ją automatycznie (w przeglądarce internetowej)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>Dostępna jest wersja %1. (Używasz wersji %2.) To płatna aktualizacja. Czy pobrać automatycznie wersję próbną (w przeglądarce internetowej)?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Title of the window of the update check</extracomment>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that stops the update check</extracomment>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Asks the update server for the newest version of Tarvolen</source>
        <translation>Pyta serwer aktualizacji o najnowszą wersję Tarvolen</translation>
    </message>
    <message>
        <source>What the update check is doing</source>
        <translation>Co robi sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Postęp sprawdzania aktualizacji</translation>
    </message>
    <message>
        <source>Moves while the update server is being asked</source>
        <translation>Porusza się, dopóki trwa odpytywanie serwera aktualizacji</translation>
    </message>
    <message>
        <source>Stops the update check and closes this window</source>
        <translation>Przerywa sprawdzanie aktualizacji i zamyka to okno</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <extracomment>%1 is the number of the network error or the web server&apos;s status</extracomment>
        <translation>Wystąpił błąd komunikacji ze stroną internetową. Spróbuj ponownie później. (Kod: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Ta wersja jest aktualna.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Używasz aktualnej wersji. Brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Dostępna nowa wersja!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Przejdź do strony</translation>
    </message>
    <message>
        <source>Offers the newer version of Tarvolen</source>
        <translation>Proponuje nowszą wersję Tarvolen</translation>
    </message>
    <message>
        <source>Opens the download of the new version in your web browser</source>
        <translation>Otwiera pobieranie nowej wersji w twojej przeglądarce</translation>
    </message>
    <message>
        <source>Closes the update check without downloading</source>
        <translation>Zamyka sprawdzanie aktualizacji bez pobierania</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Otwiera stronę Tarvolen w twojej przeglądarce</translation>
    </message>
</context>
</TS>
