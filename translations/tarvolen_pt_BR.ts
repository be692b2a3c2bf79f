<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <extracomment>Title of the About box, as the Help menu names it</extracomment>
        <translation>Sobre…</translation>
    </message>
    <message>
        <source>Email Author</source>
        <extracomment>Button that writes an e-mail to the game&apos;s makers</extracomment>
        <translation>Contatar o autor</translation>
    </message>
    <message>
        <source>Visit Web Site</source>
        <translation>Visitar o site</translation>
    </message>
    <message>
        <source>Developed by
Tarvolen team

Sr. Beta Tester
Our players</source>
        <extracomment>The credits: five lines, each as narrow as the box (104 pixels); &quot;Sr. Beta Tester&quot; is the senior beta tester</extracomment>
        <translation>Criado pela
equipe Tarvolen

Beta tester-chefe
Os jogadores</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>About Tarvolen</source>
        <translation>Sobre o Tarvolen</translation>
    </message>
    <message>
        <source>Which version of Tarvolen is running and who made it</source>
        <translation>Qual versão do Tarvolen está em execução e quem o criou</translation>
    </message>
    <message>
        <source>Writes an e-mail to the author in your mail program</source>
        <translation>Escreve um e-mail ao autor no seu programa de e-mail</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Abre o site do Tarvolen no seu navegador</translation>
    </message>
    <message>
        <source>Who developed the game and who tested it</source>
        <translation>Quem desenvolveu o jogo e quem o testou</translation>
    </message>
    <message>
        <source>The name of the game</source>
        <translation>O nome do jogo</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Rótulo da versão</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>A versão do Tarvolen em execução</translation>
    </message>
</context>
<context>
    <name>Congratulations</name>
    <message>
        <source>Congratulations!</source>
        <translation>Parabéns!</translation>
    </message>
    <message>
        <source>Congratulations!  Your score is in the top ten.</source>
        <extracomment>The heading of the window where a player of a top-ten round types a name. Two spaces separate its two sentences</extracomment>
        <translation>Parabéns!  Você está entre os dez melhores.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Enter</source>
        <extracomment>Button that records the typed name with the score</extracomment>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Congratulations</source>
        <translation>Parabéns</translation>
    </message>
    <message>
        <source>Records your name with a score that made the top ten</source>
        <translation>Registra seu nome com uma pontuação entre as dez melhores</translation>
    </message>
    <message>
        <source>The round&apos;s score made the high scores table</source>
        <translation>A pontuação da partida entrou na tabela de recordes</translation>
    </message>
    <message>
        <source>Caption of the name field</source>
        <translation>Rótulo do campo do nome</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type the name to record with your score: up to ten letters or digits</source>
        <translation>Digite o nome a registrar com sua pontuação: até dez letras ou algarismos</translation>
    </message>
    <message>
        <source>Records your name and score in the high scores table</source>
        <translation>Registra seu nome e sua pontuação na tabela de recordes</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
</context>
<context>
    <name>GameScores</name>
    <message>
        <source>Tarvolen High Scores</source>
        <translation>Tarvolen – Recordes</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Heading of the high scores column of the players&apos; names</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading of the high scores column of the points of a round</extracomment>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Bonus</source>
        <extracomment>Heading of the high scores column of the bonus points for the seconds left</extracomment>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Speed</source>
        <extracomment>Heading of the high scores column of the speed a round was played at</extracomment>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Clear Scores</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>The ten best rounds played, best first</source>
        <translation>As dez melhores partidas, a melhor primeiro</translation>
    </message>
    <message>
        <source>High scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>The ten best rounds: name, score, bonus and speed; a name can be corrected in place</source>
        <translation>As dez melhores partidas: nome, pontos, bônus e velocidade; um nome pode ser corrigido ali mesmo</translation>
    </message>
    <message>
        <source>Empties the table of high scores, after asking once</source>
        <translation>Esvazia a tabela de recordes, após perguntar uma vez</translation>
    </message>
    <message>
        <source>Last chance - I&apos;m going to clear the scores!</source>
        <translation>Última chance: vou apagar os recordes!</translation>
    </message>
    <message>
        <source>Clear the high scores</source>
        <translation>Apagar os recordes</translation>
    </message>
    <message>
        <source>Asks once before every high score is cleared</source>
        <translation>Pergunta uma vez antes de apagar todos os recordes</translation>
    </message>
    <message>
        <source>Clears all ten high scores</source>
        <translation>Apaga os dez recordes</translation>
    </message>
    <message>
        <source>Keeps the high scores as they are</source>
        <translation>Mantém os recordes como estão</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Introduction</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Tarvolen was developed to help Users have some fun while practicing their mouse skills.  Each play gives the User sixty seconds to eliminate twenty moving targets by clicking on them.</source>
        <translation>O Tarvolen foi criado para você se divertir enquanto pratica o uso do mouse.  Em cada partida você tem sessenta segundos para eliminar vinte alvos em movimento clicando neles.</translation>
    </message>
    <message>
        <source>Speed Options</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>There are three speed options:  Slow, Medium and Fast.  The faster the speed and the smaller the target, the more difficult it is to eliminate a target and the higher the awarded points.</source>
        <translation>Há três velocidades:  Lenta, Normal e Rápida.  Quanto maior a velocidade e menor o alvo, mais difícil é eliminá-lo e mais pontos você ganha.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Besides getting points for eliminating a target, you are awarded bonus points if you eliminate all targets before your time runs out.  Each mouse click costs 10 points (ammo charge).</source>
        <translation>Além dos pontos por eliminar um alvo, você ganha pontos de bônus se eliminar todos os alvos antes de o tempo acabar.  Cada clique do mouse custa 10 pontos (custo da munição).</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>The Game Scores Window saves the top 10 (positive) scores, sorted by points.  The player&apos;s name, score, bonus points, and speed are saved.</source>
        <translation>A janela de recordes guarda as 10 melhores pontuações (positivas), ordenadas por pontos.  São salvos o nome do jogador, a pontuação, os pontos de bônus e a velocidade.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Sound can be turned on/off from the menu bar.</source>
        <translation>O som pode ser ligado ou desligado na barra de menus.</translation>
    </message>
    <message>
        <source>Saved Data</source>
        <translation>Dados salvos</translation>
    </message>
    <message>
        <source>Window location, speed setting and high scores are saved automatically between sessions.</source>
        <translation>A posição da janela, a velocidade escolhida e os recordes são salvos automaticamente entre as sessões.</translation>
    </message>
    <message>
        <source>Icon Credit</source>
        <translation>Créditos do ícone</translation>
    </message>
    <message>
        <source>The game and its application icon were made by the Tarvolen team.</source>
        <translation>O jogo e seu ícone foram criados pela equipe do Tarvolen.</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A heading of the help text (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Tarvolen Help</source>
        <translation>Ajuda do Tarvolen</translation>
    </message>
    <message>
        <source>The rules of the game</source>
        <translation>As regras do jogo</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ajuda</translation>
    </message>
    <message>
        <source>How to play Tarvolen, section by section; the text can be edited and printed</source>
        <translation>Como jogar Tarvolen, seção por seção; o texto pode ser editado e impresso</translation>
    </message>
    <message>
        <source>Selection probe</source>
        <translation>Indicador de seleção</translation>
    </message>
    <message>
        <source>Shows where the selection in the help text starts and how long it is</source>
        <translation>Mostra onde começa a seleção no texto de ajuda e qual o seu tamanho</translation>
    </message>
    <message>
        <source>Start: %1 Length: %2</source>
        <extracomment>Where the selection in the help text starts (%1, counted in characters from 0) and how long it is (%2)</extracomment>
        <translation>Início: %1 Comprimento: %2</translation>
    </message>
    <message>
        <source>Pause and Settings</source>
        <translation>Pausa e configurações</translation>
    </message>
    <message>
        <source>P, the Pause key or Pause in the File menu holds a round where it stands; the same again goes on.  Settings in the Edit menu offers colour-safe discs, in colours that stay apart for colour-blind players and with a shape on each group, and auto-pause, which pauses a running round when the game window loses the keyboard; neither changes the scoring.  For easier play the discs can be made up to four times as large, and slower until they stand still; a round can last from 30 seconds to 10 minutes, or be untimed and end when the field is clear; and misses can cost nothing.  These four hold from the next round on, and a round played with any of them changed is assisted: it is kept in the history but never enters the high scores.  Practice the Weak Spot in the File menu, or the Statistics window&apos;s Practice button, starts a practice round at that speed, made from your last 100 rounds: eight discs of the size you hit least often, starting where you miss most, and three of each other size.  A practice round is assisted too, and the history marks it as practice.</source>
        <translation>P, a tecla Pause ou Pausar no menu Arquivo para uma partida onde ela está; o mesmo de novo a continua.  Configurações no menu Editar oferece discos para daltônicos, em cores que continuam distintas e com uma forma em cada grupo, e a pausa automática, que pausa uma partida em andamento quando a janela do jogo perde o teclado; nenhuma das duas muda a pontuação.  Para um jogo facilitado, os discos podem ficar até quatro vezes maiores, e mais lentos até ficarem parados; uma partida pode durar de 30 segundos a 10 minutos, ou ser sem tempo e terminar quando o campo fica vazio; e cliques errados podem não custar nada.  Essas quatro configurações valem a partir da próxima partida, e uma partida jogada com alguma delas mudada é assistida: fica no histórico, mas nunca entra nos recordes.  Treinar o ponto fraco no menu Arquivo, ou o botão dele na janela de estatísticas, inicia uma partida de treino nessa velocidade, feita a partir das suas últimas 100 partidas: oito discos do tamanho que você acerta menos, que começam onde você mais erra, e três de cada outro tamanho.  Uma partida de treino também é assistida, e o histórico a marca como treino.</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Vazão</translation>
    </message>
    <message>
        <source>Throughput, in the Statistics window, measures your aim in bits per second: how far each hit took the pointer, against how widely your clicks spread about the discs&apos; centres, divided by the time it took.  Moving faster and landing closer to the centre both raise it, so it shows progress that the score alone can hide; a round needs three hits for a figure.</source>
        <translation>A vazão, na janela Estatísticas, mede sua mira em bits por segundo: quanto cada acerto moveu o ponteiro, em relação a quanto seus cliques se espalham em torno do centro dos discos, dividido pelo tempo que levou.  Mover-se mais rápido e acertar mais perto do centro a aumentam, então ela mostra progressos que a pontuação sozinha pode esconder; uma partida precisa de três acertos para ter um valor.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Recortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Print Help</source>
        <extracomment>Prints the help text</extracomment>
        <translation>Imprimir ajuda</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>Menu of the laser shot and the spoken messages</extracomment>
        <translation>Som</translation>
    </message>
    <message>
        <source>On</source>
        <extracomment>Sound menu: sound switched on</extracomment>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <extracomment>Sound menu: sound switched off</extracomment>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Show High Scores</source>
        <translation>Mostrar recordes</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Verificar agora</translation>
    </message>
    <message>
        <source>Help </source>
        <extracomment>The Help menu; the space at the end may be left out</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Show Help</source>
        <translation>Mostrar ajuda</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre…</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <extracomment>Opens the window of the rounds played: charts and figures by speed</extracomment>
        <translation>Mostrar estatísticas</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <extracomment>Stops the round&apos;s clock and discs until it is chosen again; ticked while paused</extracomment>
        <translation>&amp;Pausar</translation>
    </message>
    <message>
        <source>&amp;Settings…</source>
        <extracomment>Opens the Settings dialog: colour-safe discs, auto-pause</extracomment>
        <translation>Con&amp;figurações…</translation>
    </message>
    <message>
        <source>Practice the &amp;Weak Spot</source>
        <extracomment>Starts a practice round aimed at the disc size and the part of the field missed most</extracomment>
        <translation>Treinar o ponto &amp;fraco</translation>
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
        <translation>Corrige o nome nesta linha; ele é salvo enquanto você digita</translation>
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
        <translation>Fecha esta mensagem</translation>
    </message>
</context>
<context>
    <name>RoundHistory</name>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não é possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>%1 cannot be opened for writing: %2</source>
        <translation>Não é possível abrir %1 para gravação: %2</translation>
    </message>
    <message>
        <source>%1 could not be written whole: there was no room left for it.</source>
        <translation>Não foi possível gravar %1 por inteiro: não havia mais espaço.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Tarvolen Settings</source>
        <translation>Configurações do Tarvolen</translation>
    </message>
    <message>
        <source>Colour-&amp;safe discs</source>
        <translation>Discos para &amp;daltônicos</translation>
    </message>
    <message>
        <source>Colours that stay apart for colour-blind players, and a shape on each group of discs. The scoring does not change.</source>
        <translation>Cores que continuam distintas para jogadores daltônicos, e uma forma em cada grupo de discos. A pontuação não muda.</translation>
    </message>
    <message>
        <source>&amp;Pause when the game window loses the keyboard</source>
        <extracomment>The game window is the main window with the play field</extracomment>
        <translation>&amp;Pausar quando a janela do jogo perde o teclado</translation>
    </message>
    <message>
        <source>A running round also pauses when the game window is minimised. Press P to go on.</source>
        <translation>Uma partida em andamento também pausa quando a janela do jogo é minimizada. Pressione P para continuar.</translation>
    </message>
    <message>
        <source>&amp;Reset to the Game&apos;s Own Settings</source>
        <extracomment>Puts every setting back to how the game plays without any change</extracomment>
        <translation>&amp;Restaurar as configurações do jogo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Settings that make the game easier to see and to play</source>
        <translation>Configurações que deixam o jogo mais fácil de ver e de jogar</translation>
    </message>
    <message>
        <source>Colour-safe discs</source>
        <translation>Discos para daltônicos</translation>
    </message>
    <message>
        <source>Pause when the game window loses the keyboard</source>
        <translation>Pausar quando a janela do jogo perde o teclado</translation>
    </message>
    <message>
        <source>Reset to the Game&apos;s Own Settings</source>
        <translation>Restaurar as configurações do jogo</translation>
    </message>
    <message>
        <source>Sets every setting as the game has it; nothing changes before OK</source>
        <translation>Deixa cada configuração como o jogo a tem; nada muda antes de OK</translation>
    </message>
    <message>
        <source>Keeps the settings and uses them</source>
        <translation>Mantém as configurações e as usa</translation>
    </message>
    <message>
        <source>Leaves the settings as they were</source>
        <translation>Deixa as configurações como estavam</translation>
    </message>
    <message>
        <source>The settings could not be saved in %1.</source>
        <translation>Não foi possível salvar as configurações em %1.</translation>
    </message>
    <message>
        <source> %</source>
        <extracomment>After a number in percent, as in &quot;250 %&quot;: the space the language puts before the sign, if any</extracomment>
        <translation>%</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>1 minute (the game&apos;s own)</source>
        <translation>1 minuto (o do jogo)</translation>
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
        <translation>Sem tempo (termina quando o campo fica vazio)</translation>
    </message>
    <message>
        <source>Colour and pausing</source>
        <extracomment>The group of the settings that change neither the play nor the scoring</extracomment>
        <translation>Cor e pausa</translation>
    </message>
    <message>
        <source>Easier play</source>
        <extracomment>The group of the settings that make a round assisted</extracomment>
        <translation>Jogo facilitado</translation>
    </message>
    <message>
        <source>&amp;Disc size:</source>
        <translation>&amp;Tamanho dos discos:</translation>
    </message>
    <message>
        <source>0 % (still)</source>
        <extracomment>The disc speed at its least: the discs do not move</extracomment>
        <translation>0% (parados)</translation>
    </message>
    <message>
        <source>Disc sp&amp;eed:</source>
        <translation>&amp;Velocidade dos discos:</translation>
    </message>
    <message>
        <source>Round &amp;length:</source>
        <translation>D&amp;uração da partida:</translation>
    </message>
    <message>
        <source>&amp;Misses cost nothing</source>
        <translation>Cliques &amp;errados não custam nada</translation>
    </message>
    <message>
        <source>Rounds played with any of these changed are assisted: kept in the history, never in the high scores.</source>
        <translation>Partidas jogadas com alguma dessas mudanças são assistidas: ficam no histórico, nunca nos recordes.</translation>
    </message>
    <message>
        <source>Disc size</source>
        <translation>Tamanho dos discos</translation>
    </message>
    <message>
        <source>How large the discs are against the game&apos;s own size, 100 %</source>
        <translation>O tamanho dos discos em relação ao do jogo, 100%</translation>
    </message>
    <message>
        <source>Disc speed</source>
        <translation>Velocidade dos discos</translation>
    </message>
    <message>
        <source>How fast the discs move against the game&apos;s own speed, 100 %; at 0 % they stand still</source>
        <translation>A velocidade dos discos em relação à do jogo, 100%; a 0% eles ficam parados</translation>
    </message>
    <message>
        <source>Round length</source>
        <translation>Duração da partida</translation>
    </message>
    <message>
        <source>How long a round lasts; an untimed round ends when the field is clear</source>
        <translation>Quanto dura uma partida; uma partida sem tempo termina quando o campo fica vazio</translation>
    </message>
    <message>
        <source>Misses cost nothing</source>
        <translation>Cliques errados não custam nada</translation>
    </message>
    <message>
        <source>Clicks that miss every disc cost no points</source>
        <translation>Cliques que não acertam nenhum disco não custam pontos</translation>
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
        <translation>Normal</translation>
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
        <translation>Partidas jogadas</translation>
    </message>
    <message>
        <source>Fields cleared</source>
        <translation>Campos limpos</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tempo de jogo</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Recorde pessoal</translation>
    </message>
    <message>
        <source>Average of the last 10 rounds</source>
        <translation>Média das últimas 10 partidas</translation>
    </message>
    <message>
        <source>Best accuracy</source>
        <translation>Melhor precisão</translation>
    </message>
    <message>
        <source>Average accuracy</source>
        <translation>Precisão média</translation>
    </message>
    <message>
        <source>Tarvolen Statistics</source>
        <translation>Tarvolen – Estatísticas</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Velocidade:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Progress at the chosen speed</source>
        <translation>Progresso na velocidade escolhida</translation>
    </message>
    <message>
        <source>State of the history</source>
        <translation>Estado do histórico</translation>
    </message>
    <message>
        <source>%1:</source>
        <extracomment>A figure&apos;s caption (%1) with its colon, as the language writes it</extracomment>
        <translation>%1:</translation>
    </message>
    <message>
        <source>Hits per disc colour</source>
        <translation>Acertos por cor de disco</translation>
    </message>
    <message>
        <source>Score of each round</source>
        <translation>Pontuação de cada partida</translation>
    </message>
    <message>
        <source>All speeds</source>
        <translation>Todas as velocidades</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>&amp;Export CSV…</source>
        <translation>&amp;Exportar CSV…</translation>
    </message>
    <message>
        <source>C&amp;lear History…</source>
        <translation>&amp;Limpar histórico…</translation>
    </message>
    <message>
        <source>Deletes every round of the history, after asking</source>
        <translation>Apaga todas as partidas do histórico, após perguntar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Fecha esta janela</translation>
    </message>
    <message>
        <source>Accuracy %1</source>
        <translation>Precisão %1</translation>
    </message>
    <message>
        <source>The history cannot be saved: %1</source>
        <translation>Não é possível salvar o histórico: %1</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Não é possível ler o histórico: %1</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exportar histórico</translation>
    </message>
    <message>
        <source>The history could not be exported: %1</source>
        <translation>Não foi possível exportar o histórico: %1</translation>
    </message>
    <message>
        <source>Clear the history of every round at every speed? This cannot be undone.</source>
        <translation>Limpar o histórico de todas as partidas em todas as velocidades? Isso não pode ser desfeito.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>The history could not be cleared: %1</source>
        <translation>Não foi possível limpar o histórico: %1</translation>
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
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>em alta</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>em queda</translation>
    </message>
    <message>
        <source>steady</source>
        <translation>estável</translation>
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
        <translation>%1: melhor %2, média %3</translation>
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
        <translation>Acertos por cor na velocidade %1: %2; precisão %3.</translation>
    </message>
    <message>
        <source>No rounds at %1 yet. Play one, and how it went shows up here.</source>
        <translation>Ainda não há partidas na velocidade %1. Jogue uma e veja aqui como foi.</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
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
        <translation>amarelo</translation>
    </message>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>Reading the history…</source>
        <translation>Lendo o histórico…</translation>
    </message>
    <message>
        <source>Saves every round of every speed, and every click if you choose, as CSV files</source>
        <translation>Salva cada partida de cada velocidade, e cada clique se você quiser, em arquivos CSV</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it with every click of the history?</source>
        <translation>%1 já existe. Substituí-lo por todos os cliques do histórico?</translation>
    </message>
    <message>
        <source>Rounds, one CSV file (*.csv)</source>
        <translation>Partidas, um arquivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Rounds and every click, two CSV files (*.csv)</source>
        <translation>Partidas e todos os cliques, dois arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>1 round of the history holds values the game never stores and is left out</source>
        <translation>1 partida do histórico contém valores que o jogo nunca grava e fica de fora</translation>
    </message>
    <message>
        <source>%1 rounds of the history hold values the game never stores and are left out</source>
        <translation>%1 partidas do histórico contêm valores que o jogo nunca grava e ficam de fora</translation>
    </message>
    <message>
        <source>the history&apos;s file is not a regular file</source>
        <translation>o arquivo do histórico não é um arquivo comum</translation>
    </message>
    <message>
        <source>the history&apos;s file is damaged</source>
        <translation>o arquivo do histórico está danificado</translation>
    </message>
    <message>
        <source>the history was written by a newer version of Tarvolen</source>
        <translation>o arquivo do histórico foi gravado por uma versão mais nova do Tarvolen</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be written</source>
        <translation>o arquivo do histórico é somente leitura</translation>
    </message>
    <message>
        <source>another program is using the history</source>
        <translation>outro programa está usando o histórico</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>the history&apos;s file cannot be opened</source>
        <translation>não é possível abrir o arquivo do histórico</translation>
    </message>
    <message>
        <source>the history&apos;s database reported an error</source>
        <translation>o banco de dados do histórico informou um erro</translation>
    </message>
    <message>
        <source>1 round could not be saved yet: %1. The game keeps trying while it runs.</source>
        <translation>Ainda não foi possível salvar 1 partida: %1. O jogo continua tentando enquanto estiver aberto.</translation>
    </message>
    <message>
        <source>%1 rounds could not be saved yet: %2. The game keeps trying while it runs.</source>
        <translation>Ainda não foi possível salvar %1 partidas: %2. O jogo continua tentando enquanto estiver aberto.</translation>
    </message>
    <message>
        <source>The history was damaged. It was moved to %1 and a new one was begun.</source>
        <translation>O histórico estava danificado. Ele foi movido para %1 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>1 round was brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>1 partida foi importada de rounds.csv, que foi mantido como rounds.csv.imported.</translation>
    </message>
    <message>
        <source>%1 rounds were brought in from rounds.csv, which is kept as rounds.csv.imported.</source>
        <translation>%1 partidas foram importadas de rounds.csv, que foi mantido como rounds.csv.imported.</translation>
    </message>
    <message>
        <source>1 line of it could not be read and was left out.</source>
        <translation>Não foi possível ler 1 linha do arquivo, que ficou de fora.</translation>
    </message>
    <message>
        <source>%1 lines of it could not be read and were left out.</source>
        <translation>Não foi possível ler %1 linhas do arquivo, que ficaram de fora.</translation>
    </message>
    <message>
        <source>A round is paused.</source>
        <translation>Uma partida está pausada.</translation>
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
        <translation>Partidas padrão</translation>
    </message>
    <message>
        <source>Assisted rounds</source>
        <translation>Partidas assistidas</translation>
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
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message>
        <source>All rounds</source>
        <translation>Todas as partidas</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>em cima à esquerda</translation>
    </message>
    <message>
        <source>top</source>
        <translation>em cima</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>em cima à direita</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à esquerda</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>no centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à direita</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>embaixo à esquerda</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>embaixo</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>embaixo à direita</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs, and the %2 of the field.</source>
        <translation>Seu ponto fraco: os discos de cor %1, e o campo %2.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 discs.</source>
        <translation>Seu ponto fraco: os discos de cor %1.</translation>
    </message>
    <message>
        <source>Your weak spot: the %1 of the field.</source>
        <translation>Seu ponto fraco: o campo %1.</translation>
    </message>
    <message>
        <source>Your clicks land around the centre.</source>
        <translation>Seus cliques caem em torno do centro.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) behind %3 discs: aim a little ahead.</source>
        <translation>Você clica %1 px (%2 ms) atrás dos discos na velocidade %3: mire um pouco à frente.</translation>
    </message>
    <message>
        <source>You click %1 px (%2 ms) ahead of %3 discs: wait a little longer.</source>
        <translation>Você clica %1 px (%2 ms) à frente dos discos na velocidade %3: espere um pouco mais.</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Ainda nenhum erro no campo.</translation>
    </message>
    <message>
        <source>%1 at row %2, column %3 (%4)</source>
        <translation>%1 na linha %2, coluna %3 (%4)</translation>
    </message>
    <message>
        <source>Most misses: %1.</source>
        <translation>Mais erros: %1.</translation>
    </message>
    <message>
        <source>Throughput in %1 rounds: median %2, best %3 bits per second.</source>
        <translation>Vazão em %1 partidas: mediana %2, melhor %3 bits por segundo.</translation>
    </message>
    <message>
        <source>Not enough hits yet.</source>
        <translation>Ainda não há acertos suficientes.</translation>
    </message>
    <message>
        <source>From your last %1 rounds</source>
        <translation>De suas últimas %1 partidas</translation>
    </message>
    <message>
        <source>%1, %2 px</source>
        <translation>%1, %2 px</translation>
    </message>
    <message>
        <source>up %1</source>
        <translation>sobe %1</translation>
    </message>
    <message>
        <source>down %1</source>
        <translation>desce %1</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sem mudança</translation>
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
        <translation>As partidas cobertas pelas vistas de tamanhos de disco, mira, erros e vazão</translation>
    </message>
    <message>
        <source>&amp;Practice the Weak Spot</source>
        <translation>Treinar o ponto &amp;fraco</translation>
    </message>
    <message>
        <source>Starts a practice round at this speed aimed at the disc size and the part of the field you miss most</source>
        <translation>Inicia uma partida de treino nesta velocidade, focada no tamanho de disco e na parte do campo onde você mais erra</translation>
    </message>
    <message>
        <source>Your first round at %1: %2.</source>
        <translation>Sua primeira partida na velocidade %1: %2.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your last round.</source>
        <translation>Novo recorde pessoal: %1! %2 acima da sua última partida.</translation>
    </message>
    <message>
        <source>New personal best: %1! %2 above your average of the last %3 rounds.</source>
        <translation>Novo recorde pessoal: %1! %2 acima da sua média das últimas %3 partidas.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your last round.</source>
        <translation>Esta partida: %1, %2 abaixo da sua última partida.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your last round.</source>
        <translation>Esta partida: %1, igual à sua última partida.</translation>
    </message>
    <message>
        <source>This round: %1, %2 above your average of the last %3 rounds.</source>
        <translation>Esta partida: %1, %2 acima da sua média das últimas %3 partidas.</translation>
    </message>
    <message>
        <source>This round: %1, %2 below your average of the last %3 rounds.</source>
        <translation>Esta partida: %1, %2 abaixo da sua média das últimas %3 partidas.</translation>
    </message>
    <message>
        <source>This round: %1, the same as your average of the last %2 rounds.</source>
        <translation>Esta partida: %1, igual à sua média das últimas %2 partidas.</translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message>
        <source>Start</source>
        <extracomment>Button that starts a round</extracomment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Button that ends a round early</extracomment>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Heading above the points of the running round</extracomment>
        <translation>Pontos</translation>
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
        <translation>Clique nos discos em movimento antes que o tempo acabe</translation>
    </message>
    <message>
        <source>Play field</source>
        <translation>Campo de jogo</translation>
    </message>
    <message>
        <source>The field in which the targets move</source>
        <translation>O campo onde os alvos se movem</translation>
    </message>
    <message>
        <source>Starts a round of sixty seconds</source>
        <translation>Inicia uma partida de sessenta segundos</translation>
    </message>
    <message>
        <source>Ends the round without scoring it</source>
        <translation>Encerra a partida sem contá-la</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>preto</translation>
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
        <translation>amarelo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>Target %1</source>
        <translation>Alvo %1</translation>
    </message>
    <message>
        <source>%1 disc, %2 pixels across, worth %3 points</source>
        <translation>Disco %1, com %2 pixels de largura, vale %3 pontos</translation>
    </message>
    <message>
        <source>The score of the round</source>
        <translation>A pontuação da partida</translation>
    </message>
    <message>
        <source>Seconds left in the round</source>
        <translation>Segundos restantes da partida</translation>
    </message>
    <message>
        <source>Heading of the score</source>
        <translation>Título da pontuação</translation>
    </message>
    <message>
        <source>Heading of the clock</source>
        <translation>Título do relógio</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>How often the targets move and how much a hit is worth</source>
        <translation>Com que frequência os alvos se movem e quanto vale um acerto</translation>
    </message>
    <message>
        <source>Targets move five times a second; a hit scores ten times its points</source>
        <translation>Os alvos se movem cinco vezes por segundo; um acerto vale dez vezes seus pontos</translation>
    </message>
    <message>
        <source>Targets move ten times a second; a hit scores 25 times its points</source>
        <translation>Os alvos se movem dez vezes por segundo; um acerto vale 25 vezes seus pontos</translation>
    </message>
    <message>
        <source>Targets move about 13 times a second; a hit scores 50 times its points</source>
        <translation>Os alvos se movem cerca de 13 vezes por segundo; um acerto vale 50 vezes seus pontos</translation>
    </message>
    <message>
        <source>Game over!</source>
        <translation>Fim de jogo!</translation>
    </message>
    <message>
        <source>Nice game!</source>
        <translation>Mandou bem!</translation>
    </message>
    <message>
        <source>Tarvolen, paused</source>
        <translation>Tarvolen, pausado</translation>
    </message>
    <message>
        <source>The round is paused and its targets are hidden</source>
        <translation>A partida está pausada e seus alvos estão ocultos</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Over the play field while a round is paused</extracomment>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Press P or choose Pause again to go on.</source>
        <extracomment>Below &quot;Paused&quot;; P is the key, Pause the File menu&apos;s item</extracomment>
        <translation>Pressione P ou escolha Pausar de novo para continuar.</translation>
    </message>
    <message>
        <source>Says that the round is paused</source>
        <translation>Indica que a partida está pausada</translation>
    </message>
    <message>
        <source>How the paused round goes on</source>
        <translation>Como continuar a partida pausada</translation>
    </message>
    <message>
        <source>Starts a round that ends when the field is clear</source>
        <translation>Inicia uma partida que termina quando o campo fica vazio</translation>
    </message>
    <message>
        <source>Starts a round of %1 seconds</source>
        <translation>Inicia uma partida de %1 segundos</translation>
    </message>
    <message>
        <source>Seconds played in the round</source>
        <translation>Segundos jogados da partida</translation>
    </message>
    <message>
        <source>discs %1 %</source>
        <translation>discos %1%</translation>
    </message>
    <message>
        <source>speed %1 %</source>
        <translation>velocidade %1%</translation>
    </message>
    <message>
        <source>untimed</source>
        <translation>sem limite de tempo</translation>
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
        <translation>erros grátis</translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten: %1</source>
        <extracomment>Above the play field; %1 lists what the player changed in Settings</extracomment>
        <translation>Partida assistida, fora dos recordes: %1</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the changes listed in &quot;Assisted round, not for the top ten: %1&quot;</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Assisted round, not for the top ten</source>
        <translation>Partida assistida, fora dos recordes</translation>
    </message>
    <message>
        <source>black discs</source>
        <translation>discos pretos</translation>
    </message>
    <message>
        <source>blue discs</source>
        <translation>discos azuis</translation>
    </message>
    <message>
        <source>green discs</source>
        <translation>discos verdes</translation>
    </message>
    <message>
        <source>yellow discs</source>
        <translation>discos amarelos</translation>
    </message>
    <message>
        <source>red discs</source>
        <translation>discos vermelhos</translation>
    </message>
    <message>
        <source>top left</source>
        <translation>em cima à esquerda</translation>
    </message>
    <message>
        <source>top</source>
        <translation>em cima</translation>
    </message>
    <message>
        <source>top right</source>
        <translation>em cima à direita</translation>
    </message>
    <message>
        <source>left</source>
        <translation>à esquerda</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>no centro</translation>
    </message>
    <message>
        <source>right</source>
        <translation>à direita</translation>
    </message>
    <message>
        <source>bottom left</source>
        <translation>embaixo à esquerda</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>embaixo</translation>
    </message>
    <message>
        <source>bottom right</source>
        <translation>embaixo à direita</translation>
    </message>
    <message>
        <source>whole field</source>
        <translation>campo inteiro</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2</source>
        <extracomment>Above the play field; %1 the discs it has more of, %2 where on the field they start</extracomment>
        <translation>Partida de treino, fora dos recordes: %1, %2</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten: %1, %2 (the history could not be read)</source>
        <extracomment>As &quot;Practice round, not for the top ten: %1, %2&quot; when the rounds played could not be read</extracomment>
        <translation>Partida de treino, fora dos recordes: %1, %2 (não foi possível ler o histórico)</translation>
    </message>
    <message>
        <source>Practice round, not for the top ten</source>
        <translation>Partida de treino, fora dos recordes</translation>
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
        <translation>%1: sem valor, %2</translation>
    </message>
    <message>
        <source>%1: %2, %3</source>
        <translation>%1: %2, %3</translation>
    </message>
    <message>
        <source>The arrow keys read the bars one by one.</source>
        <translation>As setas leem as barras uma a uma.</translation>
    </message>
</context>
<context>
    <name>charts::DiscScatter</name>
    <message>
        <source>Hit %1: %2 along the motion, %3 across it, in disc radii</source>
        <translation>Acerto %1: %2 na direção do movimento, %3 transversal, em raios do disco</translation>
    </message>
    <message>
        <source>The arrow keys read the hits one by one; ahead of the centre and to the left of the motion count above 0.</source>
        <translation>As setas leem os acertos um a um; à frente do centro e à esquerda do movimento contam acima de 0.</translation>
    </message>
    <message>
        <source>↑ Ahead</source>
        <extracomment>Above the disc of the scatter: where its motion goes</extracomment>
        <translation>↑ À frente</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>charts::HeatMap</name>
    <message>
        <source>Row %1, column %2: %3</source>
        <translation>Linha %1, coluna %2: %3</translation>
    </message>
    <message>
        <source>The arrow keys read the cells one by one from the top left, Page Up and Page Down a row at a time.</source>
        <translation>As setas leem as células uma a uma a partir do canto superior esquerdo, Page Up e Page Down uma linha por vez.</translation>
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
        <translation>Média móvel</translation>
    </message>
    <message>
        <source>Round %1: score %2</source>
        <translation>Partida %1: pontuação %2</translation>
    </message>
    <message>
        <source>Round %1: no score</source>
        <translation>Partida %1: sem pontuação</translation>
    </message>
    <message>
        <source>%1, average %2</source>
        <translation>%1, média %2</translation>
    </message>
    <message>
        <source>%1, personal best</source>
        <translation>%1, recorde pessoal</translation>
    </message>
    <message>
        <source>The arrow keys read the rounds one by one, Home and End the first and the last.</source>
        <translation>As setas leem as partidas uma a uma; Home e End, a primeira e a última.</translation>
    </message>
    <message>
        <source>Personal best</source>
        <translation>Recorde pessoal</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Best %1</source>
        <translation>Recorde %1</translation>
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
        <translation>As setas leem os dias jogados um a um; Home e End, o primeiro e o último.</translation>
    </message>
    <message>
        <source>Best of the day</source>
        <extracomment>The legend of the score by day: each day&apos;s best score, its median score, and its rounds as bars</extracomment>
        <translation>Melhor do dia</translation>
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
        <translation>Pontuação</translation>
    </message>
</context>
<context>
    <name>dayviews::DayViews</name>
    <message>
        <source>Score by day</source>
        <translation>Pontuação por dia</translation>
    </message>
    <message>
        <source>Rounds on each day of the last year</source>
        <translation>Partidas de cada dia do último ano</translation>
    </message>
</context>
<context>
    <name>dayviews::DayWords</name>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dias</translation>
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
        <translation>Sequência atual: %1.</translation>
    </message>
    <message>
        <source>Longest: %1.</source>
        <translation>A mais longa: %1.</translation>
    </message>
    <message>
        <source>%1: best %2, median %3, %4</source>
        <extracomment>A day played (%1, its date in full): its best score, its median score and its rounds (&quot;6 rounds&quot;)</extracomment>
        <translation>%1: melhor %2, mediana %3, %4</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A day of the calendar (%1, its date in full) and its rounds (%2: &quot;6 rounds&quot;, &quot;no rounds&quot;)</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>no rounds</source>
        <translation>nenhuma partida</translation>
    </message>
    <message>
        <source>Scores on %1</source>
        <translation>Pontuações de %1</translation>
    </message>
    <message>
        <source>Scores by day from %1 to %2</source>
        <translation>Pontuações por dia de %1 a %2</translation>
    </message>
    <message>
        <source>%1: highest best %2 on %3, latest median %4.</source>
        <extracomment>%1: &quot;Scores by day from &lt;date&gt; to &lt;date&gt;&quot;; %3: the date of the highest best</extracomment>
        <translation>%1: melhor pontuação mais alta %2 em %3, última mediana %4.</translation>
    </message>
    <message>
        <source>No rounds in the last %1 days.</source>
        <translation>Nenhuma partida nos últimos %1 dias.</translation>
    </message>
    <message>
        <source>Played on %1 of the last %2 days; most rounds on %3: %4.</source>
        <translation>Você jogou em %1 dos últimos %2 dias; mais partidas em %3: %4.</translation>
    </message>
    <message>
        <source>No rounds yet. Play one, and each day you play shows up here.</source>
        <translation>Nenhuma partida ainda. Jogue uma, e cada dia em que você joga aparece aqui.</translation>
    </message>
</context>
<context>
    <name>dayviews::PlayCalendar</name>
    <message>
        <source>The arrow keys move a day up or down and a week left or right, Home and End to the first day and today.</source>
        <translation>As setas movem um dia para cima ou para baixo e uma semana para a esquerda ou a direita; Home e End vão ao primeiro dia e a hoje.</translation>
    </message>
    <message>
        <source>Fewer</source>
        <extracomment>The calendar&apos;s legend: &quot;Fewer&quot;, squares from no rounds to the most, &quot;More&quot; (rounds played on a day)</extracomment>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
</context>
<context>
    <name>instance::SingleInstance</name>
    <message>
        <source>Tarvolen is already running on %1, and this copy cannot reach it. Quit the game there, then start it again.</source>
        <extracomment>%1 is the name of the computer on which the game is running</extracomment>
        <translation>O Tarvolen já está em execução em %1 e esta cópia não consegue alcançá-lo. Feche o jogo lá e inicie-o novamente.</translation>
    </message>
</context>
<context>
    <name>selfTest</name>
    <message>
        <source>Self Test</source>
        <translation>Autoteste</translation>
    </message>
    <message>
        <source>Version:</source>
        <extracomment>Caption before the version number</extracomment>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Shows the running version and checks for a newer one</source>
        <translation>Mostra a versão em execução e procura uma mais nova</translation>
    </message>
    <message>
        <source>Caption of the version</source>
        <translation>Rótulo da versão</translation>
    </message>
    <message>
        <source>The version of Tarvolen that is running</source>
        <translation>A versão do Tarvolen em execução</translation>
    </message>
    <message>
        <source>Asks the update server whether a newer version of Tarvolen is out</source>
        <translation>Pergunta ao servidor de atualizações se há uma versão mais nova do Tarvolen</translation>
    </message>
</context>
<context>
    <name>stats::InsightTabs</name>
    <message>
        <source>Views of your progress</source>
        <translation>Vistas do seu progresso</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Pontuações</translation>
    </message>
    <message>
        <source>Disc sizes</source>
        <translation>Tamanhos de disco</translation>
    </message>
    <message>
        <source>Aim</source>
        <translation>Mira</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Throughput</source>
        <translation>Vazão</translation>
    </message>
    <message>
        <source>For each disc size: the share of hits, the median time to hit, and their change against the period before</source>
        <translation>Para cada tamanho de disco: a proporção de acertos, o tempo mediano até acertar e sua mudança em relação ao período anterior</translation>
    </message>
    <message>
        <source>Hit share</source>
        <translation>Acertos</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Mudança</translation>
    </message>
    <message>
        <source>Median time to hit</source>
        <translation>Tempo mediano</translation>
    </message>
    <message>
        <source>Where your hits land on the disc</source>
        <translation>Onde seus acertos caem no disco</translation>
    </message>
    <message>
        <source>Where your misses land on the field</source>
        <translation>Onde seus erros caem no campo</translation>
    </message>
    <message>
        <source>Misses per cell</source>
        <translation>Erros por célula</translation>
    </message>
    <message>
        <source>No misses in the field yet.</source>
        <translation>Ainda nenhum erro no campo.</translation>
    </message>
    <message>
        <source>Throughput of each round</source>
        <translation>Vazão de cada partida</translation>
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
        <translation>Partida %1: sem vazão</translation>
    </message>
    <message>
        <source>Days</source>
        <extracomment>The tab of the scores by day, the streaks and the calendar</extracomment>
        <translation>Dias</translation>
    </message>
</context>
<context>
    <name>updateWindow</name>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a free upgrade. Would you like to automatically download this update (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>A versão %1 já está disponível. (Você está usando a versão %2.) Esta é uma atualização gratuita. Deseja baixar esta atualização automaticamente (usando seu navegador)?</translation>
    </message>
    <message>
        <source>Version %1 is now available. (You are using version %2.) This is a paid upgrade. Would you like to automatically download the trial version (using your web browser)?</source>
        <extracomment>%1 is the new version, %2 the running one</extracomment>
        <translation>A versão %1 já está disponível. (Você está usando a versão %2.) Esta é uma atualização paga. Deseja baixar a versão de avaliação automaticamente (usando seu navegador)?</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>Title of the window of the update check</extracomment>
        <translation>Atualização</translation>
    </message>
    <message>
        <source>Checking for update...</source>
        <translation>Procurando atualizações…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button that stops the update check</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Verificação de atualizações</translation>
    </message>
    <message>
        <source>Asks the update server for the newest version of Tarvolen</source>
        <translation>Pede ao servidor de atualizações a versão mais recente do Tarvolen</translation>
    </message>
    <message>
        <source>What the update check is doing</source>
        <translation>O que a verificação de atualizações está fazendo</translation>
    </message>
    <message>
        <source>Update check progress</source>
        <translation>Progresso da verificação de atualizações</translation>
    </message>
    <message>
        <source>Moves while the update server is being asked</source>
        <translation>Move-se enquanto o servidor de atualizações é consultado</translation>
    </message>
    <message>
        <source>Stops the update check and closes this window</source>
        <translation>Interrompe a verificação de atualizações e fecha esta janela</translation>
    </message>
    <message>
        <source>There was a communication error with the website. Please try again later. (Code: %1)</source>
        <extracomment>%1 is the number of the network error or the web server&apos;s status</extracomment>
        <translation>Houve um erro de comunicação com o site. Tente novamente mais tarde. (Código: %1)</translation>
    </message>
    <message>
        <source>This version is current.</source>
        <translation>Esta versão está atualizada.</translation>
    </message>
    <message>
        <source>You are using the current version. No update is available.</source>
        <translation>Você está usando a versão atual. Não há atualização disponível.</translation>
    </message>
    <message>
        <source>New version available!</source>
        <translation>Nova versão disponível!</translation>
    </message>
    <message>
        <source>Go to Website</source>
        <translation>Ir para o site</translation>
    </message>
    <message>
        <source>Offers the newer version of Tarvolen</source>
        <translation>Oferece a versão mais nova do Tarvolen</translation>
    </message>
    <message>
        <source>Opens the download of the new version in your web browser</source>
        <translation>Abre o download da nova versão no seu navegador</translation>
    </message>
    <message>
        <source>Closes the update check without downloading</source>
        <translation>Fecha a verificação de atualizações sem baixar</translation>
    </message>
    <message>
        <source>Opens the web site of Tarvolen in your web browser</source>
        <translation>Abre o site do Tarvolen no seu navegador</translation>
    </message>
</context>
</TS>
