<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>Title of the About box, as the Help menu names it</extracomment>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Email Author</source>
        <extracomment>Button that writes an e-mail to the game&apos;s makers</extracomment>
        <translation>Escribir al autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visitar sitio web</translation>
    </message>
    <message>
        <source>Developed by
Tarvolen team

Sr. Beta Tester
Our players</source>
        <extracomment>The credits: five lines, each as narrow as the box (104 pixels); &quot;Sr. Beta Tester&quot; is the senior beta tester</extracomment>
        <translation>Creado por el
equipo Tarvolen

Probador jefe
Nuestro público</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>About Tarvolen</source>
        <translation>Acerca de Tarvolen</translation>
    </message>
    <message>
        <source>Which version of Tarvolen is running and who made it</source>
        <translation>Qué versión de Tarvolen se está ejecutando y quién lo creó</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Escribe un correo al autor con tu programa de correo</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Abre el sitio web de Tarvolen en tu navegador</translation>
    </message>
    <message>
        <source>Who developed the game and who tested it</source>
        <translation>Quién desarrolló el juego y quién lo probó</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>El nombre del juego</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Rótulo de la versión</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>La versión de Tarvolen en ejecución</translation>
    </message>
</context>
<context>
    <name>Congratulations</name>
    <message>
        <source>Congratulations!</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <extracomment>The heading of the window where a player of a top-ten round types a name. Two spaces separate its two sentences</extracomment>
        <translation>¡Enhorabuena!  Estás entre los diez mejores.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Apodo:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that records the typed name with the score</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Enhorabuena</translation>
    </message>
    <message>
        <source>Records your name with a score that made the top ten</source>
        <translation>Guarda tu apodo junto a una puntuación entre las diez mejores</translation>
    </message>
    <message>
        <source>The round&apos;s score made the high scores table</source>
        <translation>La puntuación de la partida entra en la tabla de récords</translation>
    </message>
    <message>
        <source>Caption of the name field</source>
        <translation>Rótulo del campo del apodo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Type the name to record with your score: up to ten letters or digits</source>
        <translation>Escribe el apodo que se guardará con tu puntuación: hasta diez letras o cifras</translation>
    </message>
    <message>
        <source>Records your name and score in the high scores table</source>
        <translation>Guarda tu apodo y tu puntuación en la tabla de récords</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo regular</translation>
    </message>
</context>
<context>
    <name>GameScores</name>
    <message>
        <source>Tarvolen High Scores</source>
        <translation>Tarvolen – Récords</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the high scores column of the players&apos; names</extracomment>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the high scores column of the points of a round</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>Heading of the high scores column of the bonus points for the seconds left</extracomment>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the high scores column of the speed a round was played at</extracomment>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>The ten best rounds played, best first</source>
        <translation>Las diez mejores partidas, la mejor primero</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>The ten best rounds: name, score, bonus and speed; a name can be corrected in place</source>
        <translation>Las diez mejores partidas: apodo, puntos, bono y velocidad; un apodo se puede corregir aquí mismo</translation>
    </message>
    <message>
        <source>Empties the table of high scores, after asking once</source>
        <translation>Vacía la tabla de récords, tras preguntar una vez</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Última oportunidad: ¡voy a borrar los récords!</translation>
    </message>
    <message>
        <source>Clear the high scores</source>
        <translation>Borrar los récords</translation>
    </message>
    <message>
        <source>Asks once before every high score is cleared</source>
        <translation>Pregunta una vez antes de borrar todos los récords</translation>
    </message>
    <message>
        <source>Clears all ten high scores</source>
        <translation>Borra los diez récords</translation>
    </message>
    <message>
        <source>Keeps the high scores as they are</source>
        <translation>Deja los récords como están</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Tarvolen was developed to help Users have some fun while practicing their mouse skills.  Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.</source>
        <translation>Tarvolen se creó para que te diviertas mientras practicas con el ratón.  En cada partida tienes sesenta segundos para eliminar veinte blancos en movimiento haciendo clic sobre ellos.</translation>
    </message>
    <message>
        <source>Speed Options</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller the target, the more difficult it is to eliminate a target and the higher the awarded points.</source>
        <translation>Hay tres velocidades:  Lenta, Media y Rápida.  Cuanto mayor es la velocidad y más pequeño el blanco, más difícil es eliminarlo y más puntos se consiguen.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Besides getting points for eliminating a target, you are awarded bonus points if you eliminate all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).</source>
        <translation>Además de los puntos por cada blanco eliminado, recibes puntos de bono si eliminas todos los blancos antes de que se acabe el tiempo.  Cada clic cuesta 10 puntos (gasto de munición).</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>The Game Scores Window saves the top 10 (positive) scores, sorted by points.  The player&apos;s name, score, bonus points, and speed are saved.</source>
        <translation>La ventana de récords guarda las 10 mejores puntuaciones (positivas), ordenadas por puntos.  Se guardan el apodo del jugador, la puntuación, los puntos de bono y la velocidad.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Sound can be turned on/off from the menu bar.</source>
        <translation>El sonido se puede activar o desactivar desde la barra de menús.</translation>
    </message>
    <message>
        <source>Saved Data</source>
        <translation>Datos guardados</translation>
    </message>
    <message>
        <source>Window location, speed setting and high scores are saved automatically between sessions.</source>
        <translation>La posición de la ventana, la velocidad elegida y los récords se guardan automáticamente entre sesiones.</translation>
    </message>
    <message>
        <source>Icon Credit</source>
        <translation>Créditos del icono</translation>
    </message>
    <message>
        <source>The game and its application icon were made by the Tarvolen team.</source>
        <translation>El juego y su icono son obra del equipo de Tarvolen.</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A heading of the help text (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Tarvolen Help</source>
        <translation>Ayuda de Tarvolen</translation>
    </message>
    <message>
        <source>The rules of the game</source>
        <translation>Las reglas del juego</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>How to play Tarvolen, section by section; the text can be edited and printed</source>
        <translation>Cómo se juega a Tarvolen, sección por sección; el texto se puede editar e imprimir</translation>
    </message>
    <message>
        <source>Selection probe</source>
        <translation>Indicador de selección</translation>
    </message>
    <message>
        <source>Shows where the selection in the help text starts and how long it is</source>
        <translation>Muestra dónde empieza la selección en el texto de ayuda y cuánto mide</translation>
    </message>
    <message>
        <source>Start: %1 Length: %2</source>
        <extracomment>Where the selection in the help text starts (%1, counted in characters from 0) and how long it is (%2)</extracomment>
        <translation>Inicio: %1 Longitud: %2</translation>
    </message>
    <message>
        <source>Pause and Settings</source>
        <translation>Pausa y ajustes</translation>
    </message>
    <message>
        <source>P, the Pause key or Pause in the File menu holds a round where it stands; the same again goes on.  Settings in the Edit menu offers colour-safe discs, in colours that stay apart for colour-blind players and with a shape on each group, and auto-pause, which pauses a running round when the game window loses the keyboard; neither changes the scoring.  For easier play the discs can be made up to four times as large, and slower until they stand still; a round can last from 30 seconds to 10 minutes, or be untimed and end when the field is clear; and misses can cost nothing.  These four hold from the next round on, and a round played with any of them changed is assisted: it is kept in the history but never enters the high scores.  Practice the Weak Spot in the File menu, or the Statistics window&apos;s Practice button, starts a practice round at that speed, made from your last 100 rounds: eight discs of the size you hit least often, starting where you miss most, and three of each other size.  A practice round is assisted too, and the history marks it as practice.</source>
        <translation>P, la tecla Pausa o Pausa en el menú Archivo detiene una partida donde está; lo mismo otra vez la reanuda.  Ajustes en el menú Edición ofrece discos aptos para daltónicos, en colores que se distinguen bien y con una forma en cada grupo, y la pausa automática, que pausa una partida en curso cuando la ventana del juego pierde el teclado; ninguno de los dos cambia la puntuación.  Para un juego más fácil, los discos pueden ser hasta cuatro veces más grandes, y más lentos hasta quedarse quietos; una partida puede durar de 30 segundos a 10 minutos, o ser sin tiempo y acabar cuando el campo queda vacío; y los clics fallidos pueden no costar nada.  Estos cuatro ajustes valen desde la partida siguiente, y una partida jugada con alguno de ellos cambiado es asistida: se guarda en el historial, pero nunca entra en los récords.  Practicar el punto débil en el menú Archivo, o su botón en la ventana de estadísticas, empieza una partida de práctica a esa velocidad, hecha a partir de tus últimas 100 partidas: ocho discos del tamaño que menos aciertas, que empiezan donde más fallas, y tres de cada otro tamaño.  Una partida de práctica también es asistida, y el historial la marca como práctica.</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Throughput, in the Statistics window, measures your aim in bits per second: how far each hit took the pointer, against how widely your clicks spread about the discs&apos; centres, divided by the time it took.  Moving faster and landing closer to the centre both raise it, so it shows progress that the score alone can hide; a round needs three hits for a figure.</source>
        <translation>El rendimiento, en la ventana de estadísticas, mide tu puntería en bits por segundo: cuánto movió el puntero cada acierto, frente a cuánto se dispersan tus clics alrededor del centro de los discos, dividido por el tiempo que tardó.  Moverte más rápido y acertar más cerca del centro lo aumentan, así que muestra progresos que la puntuación sola puede ocultar; una partida necesita tres aciertos para tener un valor.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>C&amp;ortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Print Help</source>
        <extracomment>Prints the help text</extracomment>
        <translation>Imprimir ayuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Menu of the laser shot and the spoken messages</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>Sound menu: sound switched on</extracomment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Sound menu: sound switched off</extracomment>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Ver récords</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Buscar ahora</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu; the space at the end may be left out</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Ver ayuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de…</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <extracomment>Opens the window of the rounds played: charts and figures by speed</extracomment>
        <translation>Ver estadísticas</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Stops the round&apos;s clock and discs until it is chosen again; ticked while paused</extracomment>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <extracomment>Opens the Settings dialog: colour-safe discs, auto-pause</extracomment>
        <translation>&amp;Ajustes…</translation>
    </message>
    <message>
        <source>Practice the &amp;Weak Spot</source>
        <extracomment>Starts a practice round aimed at the disc size and the part of the field missed most</extracomment>
        <translation>Practicar el punto &amp;débil</translation>
    </message>
</context>
<context>
    <name>NameEditDelegate</name>
    <message>
        <source>Name</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Corrects the name in this row; it is saved as you type</source>
        <translation>Corrige el apodo de esta fila; se guarda mientras escribes</translation>
    </message>
</context>
<context>
    <name>PrintedHelp</name>
    <message>
        <source>page %1</source>
        <extracomment>The page number at the foot of each printed page of the help</extracomment>
        <translation>página %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Closes this message</source>
        <translation>Cierra este mensaje</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing: %2</source>
        <translation>No se puede abrir %1 para escribir: %2</translation>
    </message>
    <message>
        <source>%1 could not be written whole: there was no room left for it.</source>
        <translation>No se pudo escribir %1 completo: no quedaba espacio.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Tarvolen Settings</source>
        <translation>Ajustes de Tarvolen</translation>
    </message>
    <message>
        <source>Colour-&amp;safe discs</source>
        <translation>Discos aptos para &amp;daltónicos</translation>
    </message>
    <message>
        <source>Colours that stay apart for colour-blind players, and a shape on each group of discs. The scoring does not change.</source>
        <translation>Colores que se distinguen bien para jugadores daltónicos, y una forma en cada grupo de discos. La puntuación no cambia.</translation>
    </message>
    <message>
        <source>&amp;Pause when the game window loses the keyboard</source>
        <extracomment>The game window is the main window with the play field</extracomment>
        <translation>&amp;Pausa cuando la ventana del juego pierde el teclado</translation>
    </message>
    <message>
        <source>A running round also pauses when the game window is minimised. Press P to go on.</source>
        <translation>Una partida en curso también se pausa cuando la ventana del juego se minimiza. Pulsa P para seguir.</translation>
    </message>
    <message>
        <source>&amp;Reset to the Game&apos;s Own Settings</source>
        <extracomment>Puts every setting back to how the game plays without any change</extracomment>
        <translation>&amp;Restablecer los ajustes del juego</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Settings that make the game easier to see and to play</source>
        <translation>Ajustes que hacen el juego más fácil de ver y de jugar</translation>
    </message>
    <message>
        <source>Colour-safe discs</source>
        <translation>Discos aptos para daltónicos</translation>
    </message>
    <message>
        <source>Pause when the game window loses the keyboard</source>
        <translation>Pausa cuando la ventana del juego pierde el teclado</translation>
    </message>
    <message>
        <source>Reset to the Game&apos;s Own Settings</source>
        <translation>Restablecer los ajustes del juego</translation>
    </message>
    <message>
        <source>Sets every setting as the game has it; nothing changes before OK</source>
        <translation>Deja cada ajuste como lo trae el juego; nada cambia antes de Aceptar</translation>
    </message>
    <message>
        <source>Keeps the settings and uses them</source>
        <translation>Guarda los ajustes y los usa</translation>
    </message>
    <message>
        <source>Leaves the settings as they were</source>
        <translation>Deja los ajustes como estaban</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>No se pudieron guardar los ajustes en %1.</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After a number in percent, as in &quot;250 %&quot;: the space the language puts before the sign, if any</extracomment>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>1 minute (the game&apos;s own)</source>
        <translation>1 minuto (el del juego)</translation>
    </message>
    <message>
        <source>2 minutes</source>
        <translation>2 minutos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>Untimed (ends when the field is clear)</source>
        <translation>Sin tiempo (acaba cuando el campo queda vacío)</translation>
    </message>
    <message>
        <source>Colour and pausing</source>
        <extracomment>The group of the settings that change neither the play nor the scoring</extracomment>
        <translation>Color y pausa</translation>
    </message>
    <message>
        <source>Easier play</source>
        <extracomment>The group of the settings that make a round assisted</extracomment>
        <translation>Juego más fácil</translation>
    </message>
    <message>
        <source>&amp;Disc size:</source>
        <translation>&amp;Tamaño de los discos:</translation>
    </message>
    <message>
        <source>0 % (still)</source>
        <extracomment>The disc speed at its least: the discs do not move</extracomment>
        <translation>0&#xa0;% (quietos)</translation>
    </message>
    <message>
        <source>Disc sp&amp;eed:</source>
        <translation>&amp;Velocidad de los discos:</translation>
    </message>
    <message>
        <source>Round &amp;length:</source>
        <translation>D&amp;uración de la partida:</translation>
    </message>
    <message>
        <source>&amp;Misses cost nothing</source>
        <translation>Los clics &amp;fallidos no cuestan nada</translation>
    </message>
    <message>
        <source>Rounds played with any of these changed are assisted: kept in the history, never in the high scores.</source>
        <translation>Las partidas con alguno de estos cambios son asistidas: se guardan en el historial, nunca en los récords.</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Tamaño de los discos</translation>
    </message>
    <message>
        <source>How large the discs are against the game&apos;s own size, 100 %</source>
        <translation>Qué tamaño tienen los discos frente al del juego, 100&#xa0;%</translation>
    </message>
    <message>
        <source>Disc speed</source>
        <translation>Velocidad de los discos</translation>
    </message>
    <message>
        <source>How fast the discs move against the game&apos;s own speed, 100 %; at 0 % they stand still</source>
        <translation>Qué rápido se mueven los discos frente a la velocidad del juego, 100&#xa0;%; a 0&#xa0;% se quedan quietos</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Duración de la partida</translation>
    </message>
    <message>
        <source>How long a round lasts; an untimed round ends when the field is clear</source>
        <translation>Cuánto dura una partida; una partida sin tiempo acaba cuando el campo queda vacío</translation>
    </message>
    <message>
        <source>Misses cost nothing</source>
        <translation>Los clics fallidos no cuestan nada</translation>
    </message>
    <message>
        <source>Clicks that miss every disc cost no points</source>
        <translation>Los clics que no dan en ningún disco no cuestan puntos</translation>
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
        <translation>Media</translation>
    </message>
    <message>
        <source>Fast</source>
        <extracomment>A speed of the game, the quickest. A radio button caption, a word in the high scores table&apos;s Speed column and in the statistics</extracomment>
        <translation>Rápida</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Rounds played</source>
        <translation>Partidas jugadas</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Campos despejados</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tiempo de juego</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Récord personal</translation>
    </message>
    <message>
        <source>Average of the last 10 rounds</source>
        <translation>Promedio de las últimas 10 partidas</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Mejor precisión</translation>
    </message>
    <message>
        <source>Average accuracy</source>
        <translation>Precisión promedio</translation>
    </message>
    <message>
        <source>Tarvolen Statistics</source>
        <translation>Tarvolen – Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Progress at the chosen speed</source>
        <translation>Progreso a la velocidad elegida</translation>
    </message>
    <message>
        <source>State of the history</source>
        <translation>Estado del historial</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s caption (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Hits per disc colour</source>
        <translation>Aciertos por color de disco</translation>
    </message>
    <message>
        <source>Score of each round</source>
        <translation>Puntuación de cada partida</translation>
    </message>
    <message>
        <source>All speeds</source>
        <translation>Todas las velocidades</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>&amp;Borrar historial…</translation>
    </message>
    <message>
        <source>Deletes every round of the history, after asking</source>
        <translation>Borra todas las partidas del historial, tras preguntar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
    <message>
        <source>Accuracy %1</source>
        <translation>Precisión %1</translation>
    </message>
    <message>
        <source>The history cannot be saved: %1</source>
        <translation>No se puede guardar el historial: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar historial</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>No se pudo exportar el historial: %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every speed? This cannot be undone.</source>
        <translation>¿Borrar el historial de todas las partidas a todas las velocidades? No se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>No se pudo borrar el historial: %1</translation>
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
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>en alza</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>a la baja</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>estable</translation>
    </message>
    <message>
        <source>%1, last round</source>
        <translation>%1, última partida</translation>
    </message>
    <message>
        <source>%1, last %2 rounds</source>
        <translation>%1, últimas %2 partidas</translation>
    </message>
    <message>
        <source>%1: best %2, average %3</source>
        <translation>%1: mejor %2, promedio %3</translation>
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
        <translation>Aciertos por color a velocidad %1: %2; precisión %3.</translation>
    </message>
    <message>
        <source>No rounds at %1 yet. Play one, and how it went shows up here.</source>
        <translation>Aún no hay partidas a velocidad %1. Juega una y aquí verás cómo te fue.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Leyendo el historial…</translation>
    </message>
    <message>
        <source>Saves every round of every speed, and every click if you choose, as CSV files</source>
        <translation>Guarda cada partida de cada velocidad, y cada clic si quieres, en archivos CSV</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with every click of the history?</source>
        <translation>%1 ya existe. ¿Reemplazarlo por todos los clics del historial?</translation>
    </message>
    <message>
        <source>Rounds, one CSV file (*.csv)</source>
        <translation>Partidas, un archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rounds and every click, two CSV files (*.csv)</source>
        <translation>Partidas y todos los clics, dos archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>1 round of the history holds values the game never stores and is left out</source>
        <translation>1 partida del historial contiene valores que el juego nunca guarda y se omite</translation>
    </message>
    <message>
        <source>%1 rounds of the history hold values the game never stores and are left out</source>
        <translation>%1 partidas del historial contienen valores que el juego nunca guarda y se omiten</translation>
    </message>
    <message>
        <source>the history&apos;s file is not a regular file</source>
        <translation>el archivo del historial no es un archivo normal</translation>
    </message>
    <message>
        <source>the history&apos;s file is damaged</source>
        <translation>el archivo del historial está dañado</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Tarvolen</source>
        <translation>el archivo del historial es de una versión más reciente de Tarvolen</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be written</source>
        <translation>el archivo del historial es de solo lectura</translation>
    </message>
    <message>
        <source>another program is using the history</source>
        <translation>otro programa está usando el historial</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be opened</source>
        <translation>no se puede abrir el archivo del historial</translation>
    </message>
    <message>
        <source>the history&apos;s database reported an error</source>
        <translation>la base de datos del historial informó de un error</translation>
    </message>
    <message>
        <source>1 round could not be saved yet: %1. The game keeps trying while it runs.</source>
        <translation>Aún no se pudo guardar 1 partida: %1. El juego sigue intentándolo mientras esté abierto.</translation>
    </message>
    <message>
        <source>%1 rounds could not be saved yet: %2. The game keeps trying while it runs.</source>
        <translation>Aún no se pudieron guardar %1 partidas: %2. El juego sigue intentándolo mientras esté abierto.</translation>
    </message>
    <message>
        <source>The history was damaged. It was moved to %1 and a new one was begun.</source>
        <translation>El historial estaba dañado. Se movió a %1 y se empezó uno nuevo.</translation>
    </message>
    <message>
        <source>1 round was brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>Se importó 1 partida de rounds.csv, que se conserva como rounds.csv.imported.</translation>
    </message>
    <message>
        <source>%1 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>Se importaron %1 partidas de rounds.csv, que se conserva como rounds.csv.imported.</translation>
    </message>
    <message>
        <source>1 line of it could not be read and was left out.</source>
        <translation>No se pudo leer 1 línea del archivo y se omitió.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read and were left out.</source>
        <translation>No se pudieron leer %1 líneas del archivo y se omitieron.</translation>
    </message>
    <message>
        <source>A round is paused.</source>
        <translation>Una partida está en pausa.</translation>
    </message>
    <message>
        <source>&amp;Rounds:</source>
        <translation>&amp;Partidas:</translation>
    </message>
    <message>
        <source>Kind of rounds</source>
        <translation>Tipo de partidas</translation>
    </message>
    <message>
        <source>Standard rounds</source>
        <translation>Partidas estándar</translation>
    </message>
    <message>
        <source>Assisted rounds</source>
        <translation>Partidas asistidas</translation>
    </message>
    <message>
        <source>Last 10 rounds</source>
        <translation>Últimas 10 partidas</translation>
    </message>
    <message>
        <source>Last 100 rounds</source>
        <translation>Últimas 100 partidas</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>All rounds</source>
        <translation>Todas las partidas</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>en el centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs, and the %2 of the field.</source>
        <translation>Tu punto débil: los discos de color %1, y el campo %2.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs.</source>
        <translation>Tu punto débil: los discos de color %1.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 of the field.</source>
        <translation>Tu punto débil: el campo %1.</translation>
    </message>
    <message>
        <source>Your clicks land around the centre.</source>
        <translation>Tus clics caen alrededor del centro.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) behind %3 discs: aim a little ahead.</source>
        <translation>Haces clic %1 px (%2 ms) detrás de los discos en %3: apunta un poco por delante.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) ahead of %3 discs: wait a little longer.</source>
        <translation>Haces clic %1 px (%2 ms) por delante de los discos en %3: espera un poco más.</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Aún no hay fallos en el campo.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3 (%4)</source>
        <translation>%1 en la fila %2, columna %3 (%4)</translation>
    </message>
    <message>
        <source>Most misses: %1.</source>
        <translation>Más fallos: %1.</translation>
    </message>
    <message>
        <source>Throughput in %1 rounds: median %2, best %3 bits per second.</source>
        <translation>Rendimiento en %1 partidas: mediana %2, mejor %3 bits por segundo.</translation>
    </message>
    <message>
        <source>Not enough hits yet.</source>
        <translation>Aún no hay suficientes aciertos.</translation>
    </message>
    <message>
        <source>From your last %1 rounds</source>
        <translation>De tus últimas %1 partidas</translation>
    </message>
    <message>
        <source>%1, %2 px</source>
        <translation>%1, %2 px</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>sube %1</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>baja %1</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sin cambios</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>Perí&amp;odo:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>The rounds the views of disc sizes, aim, misses and throughput cover</source>
        <translation>Las partidas que abarcan las vistas de tamaños de disco, puntería, fallos y rendimiento</translation>
    </message>
    <message>
        <source>&amp;Practice the Weak Spot</source>
        <translation>Practicar el punto &amp;débil</translation>
    </message>
    <message>
        <source>Starts a practice round at this speed aimed at the disc size and the part of the field you miss most</source>
        <translation>Empieza una partida de práctica a esta velocidad, centrada en el tamaño de disco y la parte del campo donde más fallas</translation>
    </message>
    <message>
        <source>Your first round at %1: %2.</source>
        <translation>Tu primera partida a velocidad %1: %2.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your last round.</source>
        <translation>¡Nuevo récord personal: %1! %2 más que tu última partida.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your average of the last %3 rounds.</source>
        <translation>¡Nuevo récord personal: %1! %2 más que tu promedio de las últimas %3 partidas.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your last round.</source>
        <translation>Esta partida: %1, %2 menos que tu última partida.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your last round.</source>
        <translation>Esta partida: %1, lo mismo que tu última partida.</translation>
    </message>
    <message>
        <source>This round: %1, %2 above your average of the last %3 rounds.</source>
        <translation>Esta partida: %1, %2 más que tu promedio de las últimas %3 partidas.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your average of the last %3 rounds.</source>
        <translation>Esta partida: %1, %2 menos que tu promedio de las últimas %3 partidas.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your average of the last %2 rounds.</source>
        <translation>Esta partida: %1, lo mismo que tu promedio de las últimas %2 partidas.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Start</source>
        <extracomment>Button that starts a round</extracomment>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button that ends a round early</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading above the points of the running round</extracomment>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Heading above the seconds left in the round</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Tarvolen</source>
        <translation>Tarvolen</translation>
    </message>
    <message>
        <source>Click the moving discs away before the clock runs out</source>
        <translation>Haz clic en los discos móviles antes de que se acabe el tiempo</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Campo de juego</translation>
    </message>
    <message>
        <source>The field in which the targets move</source>
        <translation>El campo en el que se mueven los blancos</translation>
    </message>
    <message>
        <source>Starts a round of sixty seconds</source>
        <translation>Empieza una partida de sesenta segundos</translation>
    </message>
    <message>
        <source>Ends the round without scoring it</source>
        <translation>Termina la partida sin puntuarla</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>negro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>amarillo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rojo</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Blanco %1</translation>
    </message>
    <message>
        <source>%1 disc, %2 pixels across, worth %3 points</source>
        <translation>Disco %1, de %2 píxeles de ancho, vale %3 puntos</translation>
    </message>
    <message>
        <source>The score of the round</source>
        <translation>La puntuación de la partida</translation>
    </message>
    <message>
        <source>Seconds left in the round</source>
        <translation>Segundos que quedan de la partida</translation>
    </message>
    <message>
        <source>Heading of the score</source>
        <translation>Encabezado de la puntuación</translation>
    </message>
    <message>
        <source>Heading of the clock</source>
        <translation>Encabezado del reloj</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>How often the targets move and how much a hit is worth</source>
        <translation>Con qué frecuencia se mueven los blancos y cuánto vale un acierto</translation>
    </message>
    <message>
        <source>Targets move five times a second; a hit scores ten times its points</source>
        <translation>Los blancos se mueven cinco veces por segundo; un acierto vale diez veces sus puntos</translation>
    </message>
    <message>
        <source>Targets move ten times a second; a hit scores 25 times its points</source>
        <translation>Los blancos se mueven diez veces por segundo; un acierto vale 25 veces sus puntos</translation>
    </message>
    <message>
        <source>Targets move about 13 times a second; a hit scores 50 times its points</source>
        <translation>Los blancos se mueven unas 13 veces por segundo; un acierto vale 50 veces sus puntos</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>¡Fin de la partida!</translation>
    </message>
    <message>
        <source>Nice game!</source>
        <translation>¡Bien jugado!</translation>
    </message>
    <message>
        <source>Tarvolen, paused</source>
        <translation>Tarvolen, en pausa</translation>
    </message>
    <message>
        <source>The round is paused and its targets are hidden</source>
        <translation>La partida está en pausa y sus blancos están ocultos</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the play field while a round is paused</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Press P or choose Pause again to go on.</source>
        <extracomment>Below &quot;Paused&quot;; P is the key, Pause the File menu&apos;s item</extracomment>
        <translation>Pulsa P o elige Pausa otra vez para seguir.</translation>
    </message>
    <message>
        <source>Says that the round is paused</source>
        <translation>Indica que la partida está en pausa</translation>
    </message>
    <message>
        <source>How the paused round goes on</source>
        <translation>Cómo sigue la partida en pausa</translation>
    </message>
    <message>
        <source>Starts a round that ends when the field is clear</source>
        <translation>Empieza una partida que termina cuando el campo queda vacío</translation>
    </message>
    <message>
        <source>Starts a round of %1 seconds</source>
        <translation>Empieza una partida de %1 segundos</translation>
    </message>
    <message>
        <source>Seconds played in the round</source>
        <translation>Segundos jugados de la partida</translation>
    </message>
    <message>
        <source>discs %1 %</source>
        <translation>discos %1 %</translation>
    </message>
    <message>
        <source>speed %1 %</source>
        <translation>velocidad %1 %</translation>
    </message>
    <message>
        <source>untimed</source>
        <translation>sin límite de tiempo</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>misses free</source>
        <translation>fallos gratis</translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten: %1</source>
        <extracomment>Above the play field; %1 lists what the player changed in Settings</extracomment>
        <translation>Partida asistida, fuera de los récords: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the changes listed in &quot;Assisted round, not for the top ten: %1&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten</source>
        <translation>Partida asistida, fuera de los récords</translation>
    </message>
    <message>
        <source>black discs</source>
        <translation>discos negros</translation>
    </message>
    <message>
        <source>blue discs</source>
        <translation>discos azules</translation>
    </message>
    <message>
        <source>green discs</source>
        <translation>discos verdes</translation>
    </message>
    <message>
        <source>yellow discs</source>
        <translation>discos amarillos</translation>
    </message>
    <message>
        <source>red discs</source>
        <translation>discos rojos</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <source>top</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <source>left</source>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>en el centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>a la derecha</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>abajo</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <source>whole field</source>
        <translation>todo el campo</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2</source>
        <extracomment>Above the play field; %1 the discs it has more of, %2 where on the field they start</extracomment>
        <translation>Partida de práctica, fuera de los récords: %1, %2</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2 (the history could not be read)</source>
        <extracomment>As &quot;Practice round, not for the top ten: %1, %2&quot; when the rounds played could not be read</extracomment>
        <translation>Partida de práctica, fuera de los récords: %1, %2 (no se pudo leer el historial)</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten</source>
        <translation>Partida de práctica, fuera de los récords</translation>
    </message>
</context>
<context>
    <name>charts::BarChart</name>
    <message>
        <source>bar %1 of %2</source>
        <translation>barra %1 de %2</translation>
    </message>
    <message>
        <source>%1: no value, %2</source>
        <translation>%1: sin valor, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The arrow keys read the bars one by one.</source>
        <translation>Las flechas leen las barras una a una.</translation>
    </message>
</context>
<context>
    <name>charts::DiscScatter</name>
    <message>
        <source>Hit %1: %2 along the motion, %3 across it, in disc radii</source>
        <translation>Acierto %1: %2 en la dirección del movimiento, %3 a lo ancho, en radios de disco</translation>
    </message>
    <message>
        <source>The arrow keys read the hits one by one; ahead of the centre and to the left of the motion count above 0.</source>
        <translation>Las flechas leen los aciertos uno a uno; delante del centro y a la izquierda del movimiento cuentan por encima de 0.</translation>
    </message>
    <message>
        <source>↑ Ahead</source>
        <extracomment>Above the disc of the scatter: where its motion goes</extracomment>
        <translation>↑ Delante</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Detrás</translation>
    </message>
</context>
<context>
    <name>charts::HeatMap</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Fila %1, columna %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys read the cells one by one from the top left, Page Up and Page Down a row at a time.</source>
        <translation>Las flechas leen las celdas una a una desde arriba a la izquierda, Re Pág y Av Pág una fila cada vez.</translation>
    </message>
</context>
<context>
    <name>charts::LineChart</name>
    <message>
        <source>Each round</source>
        <translation>Cada partida</translation>
    </message>
    <message>
        <source>Running average</source>
        <translation>Promedio móvil</translation>
    </message>
    <message>
        <source>Round %1: score %2</source>
        <translation>Partida %1: %2 puntos</translation>
    </message>
    <message>
        <source>Round %1: no score</source>
        <translation>Partida %1: sin puntuación</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, promedio %2</translation>
    </message>
    <message>
        <source>%1, personal best</source>
        <translation>%1, récord personal</translation>
    </message>
    <message>
        <source>The arrow keys read the rounds one by one, Home and End the first and the last.</source>
        <translation>Las flechas leen las partidas una a una; Inicio y Fin, la primera y la última.</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Récord personal</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Récord %1</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Partida</translation>
    </message>
</context>
<context>
    <name>dayviews::DayChart</name>
    <message>
        <source>The arrow keys read the days played one by one, Home and End the first and the last.</source>
        <translation>Las flechas leen los días jugados uno a uno; Inicio y Fin, el primero y el último.</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <extracomment>The legend of the score by day: each day&apos;s best score, its median score, and its rounds as bars</extracomment>
        <translation>Mejor del día</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
</context>
<context>
    <name>dayviews::DayViews</name>
    <message>
        <source>Score by day</source>
        <translation>Puntuación por día</translation>
    </message>
    <message>
        <source>Rounds on each day of the last year</source>
        <translation>Partidas de cada día del último año</translation>
    </message>
</context>
<context>
    <name>dayviews::DayWords</name>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>1 round</source>
        <translation>1 partida</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 partidas</translation>
    </message>
    <message>
        <source>Current streak: %1.</source>
        <translation>Racha actual: %1.</translation>
    </message>
    <message>
        <source>Longest: %1.</source>
        <translation>La más larga: %1.</translation>
    </message>
    <message>
        <source>%1: best %2, median %3, %4</source>
        <extracomment>A day played (%1, its date in full): its best score, its median score and its rounds (&quot;6 rounds&quot;)</extracomment>
        <translation>%1: mejor %2, mediana %3, %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the calendar (%1, its date in full) and its rounds (%2: &quot;6 rounds&quot;, &quot;no rounds&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no rounds</source>
        <translation>ninguna partida</translation>
    </message>
    <message>
        <source>Scores on %1</source>
        <translation>Puntuaciones del %1</translation>
    </message>
    <message>
        <source>Scores by day from %1 to %2</source>
        <translation>Puntuaciones por día del %1 al %2</translation>
    </message>
    <message>
        <source>%1: highest best %2 on %3, latest median %4.</source>
        <extracomment>%1: &quot;Scores by day from &lt;date&gt; to &lt;date&gt;&quot;; %3: the date of the highest best</extracomment>
        <translation>%1: mejor puntuación más alta %2 el %3, última mediana %4.</translation>
    </message>
    <message>
        <source>No rounds in the last %1 days.</source>
        <translation>Ninguna partida en los últimos %1 días.</translation>
    </message>
    <message>
        <source>Played on %1 of the last %2 days; most rounds on %3: %4.</source>
        <translation>Jugaste %1 de los últimos %2 días; más partidas el %3: %4.</translation>
    </message>
    <message>
        <source>No rounds yet. Play one, and each day you play shows up here.</source>
        <translation>Aún no hay partidas. Juega una, y cada día que juegues aparecerá aquí.</translation>
    </message>
</context>
<context>
    <name>dayviews::PlayCalendar</name>
    <message>
        <source>The arrow keys move a day up or down and a week left or right, Home and End to the first day and today.</source>
        <translation>Las flechas mueven un día arriba o abajo y una semana a izquierda o derecha; Inicio y Fin van al primer día y a hoy.</translation>
    </message>
    <message>
        <source>Fewer</source>
        <extracomment>The calendar&apos;s legend: &quot;Fewer&quot;, squares from no rounds to the most, &quot;More&quot; (rounds played on a day)</extracomment>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
</context>
<context>
    <name>instance::SingleInstance</name>
    <message>
        <source>Tarvolen is already running on %1, and this copy cannot reach it. Quit the game there, then start it again.</source>
        <extracomment>%1 is the name of the computer on which the game is running</extracomment>
        <translation>Tarvolen ya se está ejecutando en %1 y esta copia no puede comunicarse con él. Cierra el juego allí y vuelve a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Autoprueba</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Shows the running version and checks for a newer one</source>
        <translation>Muestra la versión en ejecución y busca una más nueva</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Rótulo de la versión</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>La versión de Tarvolen en ejecución</translation>
    </message>
    <message>
        <source>Asks the update server whether a newer version of Tarvolen is out</source>
        <translation>Pregunta al servidor de actualizaciones si hay una versión más nueva de Tarvolen</translation>
    </message>
</context>
<context>
    <name>stats::InsightTabs</name>
    <message>
        <source>Views of your progress</source>
        <translation>Vistas de tu progreso</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Disc sizes</source>
        <translation>Tamaños de disco</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Puntería</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>For each disc size: the share of hits, the median time to hit, and their change against the period before</source>
        <translation>Para cada tamaño de disco: la proporción de aciertos, el tiempo mediano hasta acertar y su cambio frente al período anterior</translation>
    </message>
    <message>
        <source>Hit share</source>
        <translation>Aciertos</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Median time to hit</source>
        <translation>Tiempo mediano</translation>
    </message>
    <message>
        <source>Where your hits land on the disc</source>
        <translation>Dónde caen tus aciertos en el disco</translation>
    </message>
    <message>
        <source>Where your misses land on the field</source>
        <translation>Dónde caen tus fallos en el campo</translation>
    </message>
    <message>
        <source>Misses per cell</source>
        <translation>Fallos por celda</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Aún no hay fallos en el campo.</translation>
    </message>
    <message>
        <source>Throughput of each round</source>
        <translation>Rendimiento de cada partida</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bits por segundo</translation>
    </message>
    <message>
        <source>Round %1: %2 bits per second</source>
        <translation>Partida %1: %2 bits por segundo</translation>
    </message>
    <message>
        <source>Round %1: no throughput</source>
        <translation>Partida %1: sin rendimiento</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The tab of the scores by day, the streaks and the calendar</extracomment>
        <translation>Días</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>Ya está disponible la versión %1. (Estás usando la versión %2.) Es una actualización gratuita. ¿Quieres descargar automáticamente esta actualización (con tu navegador web)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>Ya está disponible la versión %1. (Estás usando la versión %2.) Es una actualización de pago. ¿Quieres descargar automáticamente la versión de prueba (con tu navegador web)?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Title of the window of the update check</extracomment>
        <translation>Actualización</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that stops the update check</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Asks the update server for the newest version of Tarvolen</source>
        <translation>Pide al servidor de actualizaciones la versión más reciente de Tarvolen</translation>
    </message>
    <message>
        <source>What the update check is doing</source>
        <translation>Lo que está haciendo la búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Progreso de la búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>Moves while the update server is being asked</source>
        <translation>Se mueve mientras se consulta al servidor de actualizaciones</translation>
    </message>
    <message>
        <source>Stops the update check and closes this window</source>
        <translation>Detiene la búsqueda de actualizaciones y cierra esta ventana</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <extracomment>%1 is the number of the network error or the web server&apos;s status</extracomment>
        <translation>Hubo un error de comunicación con el sitio web. Inténtalo de nuevo más tarde. (Código: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Esta versión está al día.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Estás usando la versión actual. No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>¡Nueva versión disponible!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Ir al sitio web</translation>
    </message>
    <message>
        <source>Offers the newer version of Tarvolen</source>
        <translation>Ofrece la versión más nueva de Tarvolen</translation>
    </message>
    <message>
        <source>Opens the download of the new version in your web browser</source>
        <translation>Abre la descarga de la nueva versión en tu navegador</translation>
    </message>
    <message>
        <source>Closes the update check without downloading</source>
        <translation>Cierra la búsqueda de actualizaciones sin descargar nada</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Abre el sitio web de Tarvolen en tu navegador</translation>
    </message>
</context>
</TS>
