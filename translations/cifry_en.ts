<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Uložiť výsledok (CSV)</source>
        <translation>Save the result (CSV)</translation>
    </message>
    <message>
        <source>Uložiť výsledok (CSV pre Excel)</source>
        <translation>Save the result (CSV for Excel)</translation>
    </message>
    <message>
        <source>Záznam odpovedí</source>
        <translation>Log of answers</translation>
    </message>
    <message>
        <source>Výber záznamu ukáže jeho krok (keď program stojí alebo skončil).</source>
        <translation>Choosing an entry shows its step (when the program is paused or has ended).</translation>
    </message>
    <message>
        <source>Meno žiaka:</source>
        <translation>Learner&apos;s name:</translation>
    </message>
    <message>
        <source>Uložiť výsledok…</source>
        <translation>Save the result…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Uložiť výsledok ako CSV</source>
        <translation>Save the result as CSV</translation>
    </message>
    <message>
        <source>vysledok.csv</source>
        <translation>result.csv</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>spustí program (RUN); keď stojí, pokračuje (PLAY)</source>
        <translation>starts the program (RUN); when paused, resumes it (PLAY)</translation>
    </message>
    <message>
        <source>krok: spustí program a zastaví ho po prvom kroku; počas behu ho zastaví po tomto kroku; keď stojí, vykoná ďalší krok</source>
        <translation>step: starts the program and pauses it after the first step; while running, pauses it after this step; when paused, takes the next step</translation>
    </message>
    <message>
        <source>krok späť: ukáže predchádzajúci krok; F8 ide znova dopredu</source>
        <translation>step back: shows the previous step; F8 goes forward again</translation>
    </message>
    <message>
        <source>ukončí program (STOP)</source>
        <translation>stops the program (STOP)</translation>
    </message>
    <message>
        <source>zapne alebo vypne bod prerušenia na práve vykonávanom riadku</source>
        <translation>sets or clears a breakpoint on the line being carried out</translation>
    </message>
    <message>
        <source>zobrazí tento zoznam kláves</source>
        <translation>shows this list of keys</translation>
    </message>
    <message>
        <source>uloží priebeh výpočtu ako CSV (keď program nebeží alebo stojí)</source>
        <translation>saves the trace grid as CSV (when the program is not running or is paused)</translation>
    </message>
    <message>
        <source>zmenší okno</source>
        <translation>makes the window smaller</translation>
    </message>
    <message>
        <source>vráti okno na 100 %</source>
        <translation>returns the window to 100 %</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Veľkosti okna: %1 %.</source>
        <translation>Window sizes: %1 %.</translation>
    </message>
    <message>
        <source>výučbové zobrazenie: hodnoty premenných, veta o každom kroku, riadok tabuľky v zábere, program už pred spustením, šípka pri práve vykonávanom riadku; zapne ho alebo vypne a zapamätá si to</source>
        <translation>teaching view: the variables&apos; values, a sentence on every step, the grid&apos;s row kept in view, the program before the first run, an arrow at the line being carried out; turns it on or off and remembers it</translation>
    </message>
    <message>
        <source>Kliknutie na riadok programu zapne alebo vypne na ňom bod prerušenia: program sa zastaví po každom kroku, ktorý ten riadok vyznačí. Pravé tlačidlo myši alebo kláves Menu ukáže všetky príkazy s ich klávesmi.</source>
        <translation>A click on a program line sets or clears a breakpoint on it: the program pauses after every step that highlights that line. The right mouse button or the Menu key shows every command with its keys.</translation>
    </message>
    <message>
        <source>otázky: pred vybranými krokmi sa program spýta, čo krok urobí (keď program nebeží alebo stojí)</source>
        <translation>questions: before chosen steps the program asks what the step will do (when the program is not running or is paused)</translation>
    </message>
    <message>
        <source>odpoveď áno</source>
        <translation>answer yes</translation>
    </message>
    <message>
        <source>odpoveď nie</source>
        <translation>answer no</translation>
    </message>
    <message>
        <source>preskočí otázku (počíta sa ako vynechaná); na celej obrazovke bez otázky vráti okno</source>
        <translation>skips the question (counted as skipped); in full screen with no question, returns to the window</translation>
    </message>
    <message>
        <source>uloží obrázok okna ako PNG (keď program nebeží alebo stojí)</source>
        <translation>saves a picture of the window as PNG (when no run is going on or the run is paused)</translation>
    </message>
    <message>
        <source>zväčší okno, kým sa zmestí na obrazovku</source>
        <translation>zooms the window in, as far as it fits the screen</translation>
    </message>
    <message>
        <source>Spustiť alebo pokračovať (RUN, PLAY)</source>
        <translation>Run or continue (RUN, PLAY)</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Krok späť</source>
        <translation>Step back</translation>
    </message>
    <message>
        <source>Ukončiť (STOP)</source>
        <translation>Stop (STOP)</translation>
    </message>
    <message>
        <source>Bod prerušenia</source>
        <translation>Breakpoint</translation>
    </message>
    <message>
        <source>Výučbové zobrazenie</source>
        <translation>Teaching view</translation>
    </message>
    <message>
        <source>Otázky</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Preskočiť otázku</source>
        <translation>Skip the question</translation>
    </message>
    <message>
        <source>Odpoveď áno</source>
        <translation>Answer yes</translation>
    </message>
    <message>
        <source>Odpoveď nie</source>
        <translation>Answer no</translation>
    </message>
    <message>
        <source>Zoznam kláves</source>
        <translation>List of keys</translation>
    </message>
    <message>
        <source>Uložiť priebeh ako CSV</source>
        <translation>Save the trace as CSV</translation>
    </message>
    <message>
        <source>Uložiť obrázok okna</source>
        <translation>Save a picture of the window</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Zväčšiť</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zmenšiť</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Pôvodná veľkosť (100 %)</source>
        <translation>Actual size (100 %)</translation>
    </message>
    <message>
        <source>Otvoriť lekciu</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>otvorí lekciu: číslo, rýchlosť, body prerušenia, zobrazenie a otázky (keď program nebeží)</source>
        <translation>opens a lesson: the number, the speed, the breakpoints, the view and the questions (when no run is going on)</translation>
    </message>
    <message>
        <source>Uložiť lekciu</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>uloží číslo, rýchlosť, body prerušenia, zobrazenie, otázky a jazyk ako lekciu (keď program nebeží alebo stojí)</source>
        <translation>saves the number, the speed, the breakpoints, the view, the questions and the language as a lesson (when no run is going on or the run is paused)</translation>
    </message>
    <message>
        <source>Uložiť lekciu ako webovú stránku</source>
        <translation>Save the lesson as a web page</translation>
    </message>
    <message>
        <source>uloží lekciu ako webovú stránku: jeden súbor, ktorý otvorí každý prehliadač a začne s týmto číslom, rýchlosťou, bodmi prerušenia, zobrazením, otázkami a jazykom (keď program nebeží alebo stojí)</source>
        <translation>saves the lesson as a web page: one file that any browser opens, starting with this number, speed, breakpoints, view, questions and language (when the program is not running or is paused)</translation>
    </message>
    <message>
        <source>Otázky (F7): program sa zastaví pred každým krokom riadku s bodom prerušenia (bez bodov raz pri každom čísle, riadky 9, 4, 5, 7 a 8 sa striedajú) a spýta sa, čo krok urobí. Áno/nie: %1 alebo %2; číslo: číslice a Enter; ktorý riadok bude ďalej: klik na riadok alebo číslica jeho čísla (0 je riadok 10). Po prvej nesprávnej odpovedi príde nápoveda a druhý pokus; vyhodnotenie s vysvetlením ostane, kým Enter, F9 alebo Ďalej nepokračuje. Na konci behu zhrnutie povie, kde bolo najviac chýb. Esc otázku preskočí, F9 pri otázke pokračuje bez otázok do konca behu.</source>
        <translation>Questions (F7): the program stops before every step of a line with a breakpoint (with none, once a number, lines 9, 4, 5, 7 and 8 taking turns) and asks what the step will do. Yes/no: %1 or %2; a number: digits and Enter; which line comes next: a click on the line or the digit of its number (0 is line 10). A first wrong answer gets a hint and a second try; the verdict with its explanation stays until Enter, F9 or Go on. At the run&apos;s end a summary says where most mistakes were. Esc skips a question; F9 at a question goes on without questions to the end of the run.</translation>
    </message>
    <message>
        <source>Záznam odpovedí</source>
        <translation>Log of answers</translation>
    </message>
    <message>
        <source>ukáže záznam odpovedí na otázky; záznam ukáže svoj krok, výsledok sa uloží ako CSV</source>
        <translation>shows the log of answers to the questions; an entry shows its step, the result is saved as CSV</translation>
    </message>
    <message>
        <source>Ťažšie otázky</source>
        <translation>Harder questions</translation>
    </message>
    <message>
        <source>Prečítať znova</source>
        <translation>Read again</translation>
    </message>
    <message>
        <source>čítačke obrazovky znova povie stav: krok, riadok s jeho kódom, premenné a vetu o kroku</source>
        <translation>says the state again to a screen reader: the step, the line with its code, the variables and the sentence on the step</translation>
    </message>
    <message>
        <source>Čítačka obrazovky: vo výučbovom zobrazení sa veta o kroku oznámi pri každom zastavení (F8, Shift+F8, bod prerušenia, PAUSE, koniec behu), a pri rýchlosti aspoň 1000 pri každom kroku; otázka, nápoveda a vyhodnotenie sa oznámia, keď sa objavia. %1 povie stav znova.</source>
        <translation>Screen reader: in the teaching view the sentence on a step is announced at every hold (F8, Shift+F8, a breakpoint, PAUSE, the run&apos;s end) and, at a speed of 1000 or more, at every step; a question, a hint and a verdict are announced as they appear. %1 says the state again.</translation>
    </message>
    <message>
        <source>Cvičenie s tabuľkou</source>
        <translation>Trace-table exercise</translation>
    </message>
    <message>
        <source>celá obrazovka: okno v najväčšej veľkosti, ktorá sa zmestí; vo výučbovom zobrazení rozložené na celú obrazovku s písmom čitateľným z poslednej lavice; F11 alebo Esc ho vráti</source>
        <translation>full screen: the window at the largest size that fits; in the teaching view laid out over the whole screen with text readable from the back row; F11 or Esc gives it back</translation>
    </message>
    <message>
        <source>Tab prejde všetkými časťami: poľom čísla, tlačidlami, posuvníkom, programom, premennými, tabuľkou a zoznamom. Na programe šípky hore a dole (Home, End) idú po riadkoch a medzerník urobí s riadkom to, čo klik: zapne alebo vypne jeho bod prerušenia, pri otázke, ktorý riadok bude ďalej, ho vyberie ako odpoveď.</source>
        <translation>Tab goes through every part: the number field, the buttons, the slider, the program, the variables, the grid and the list. On the program the Up and Down arrows (Home, End) move along the lines and Space does to a line what a click does: sets or clears its breakpoint, and at a &quot;which line next&quot; question chooses it as the answer.</translation>
    </message>
    <message>
        <source>ťažšie otázky: bez hodnôt (žiak ich prečíta z premenných a tabuľky), aj na ďalšie pridané číslo a celý riadok tabuľky (keď program nebeží alebo stojí)</source>
        <translation>harder questions: without the values (the learner reads them off the variables and the grid), also on the next number listed and a whole grid row (when the program is not running or is paused)</translation>
    </message>
    <message>
        <source>cvičenie: žiak vypĺňa tabuľku a pri vetvení vyberá ďalší riadok; zapne aj vypne aj otázky (keď program nebeží alebo stojí)</source>
        <translation>exercise: the learner fills in the grid and picks the line next where the program branches; it turns the questions on and off too (when the program is not running or is paused)</translation>
    </message>
</context>
<context>
    <name>GridCsv</name>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV pre Excel (*.csv)</source>
        <translation>CSV for Excel (*.csv)</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>v zozname</source>
        <translation>listed</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo uložiť: %2</source>
        <translation>The file %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>nie je obyčajný súbor</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>je to symbolický odkaz, ktorý nikam nevedie</source>
        <translation>it is a symbolic link to nothing</translation>
    </message>
    <message>
        <source>Uložiť priebeh výpočtu ako CSV</source>
        <translation>Save the trace grid as CSV</translation>
    </message>
    <message>
        <source>priebeh.csv</source>
        <translation>trace.csv</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>Lekcia (*.cifry)</source>
        <translation>Lesson (*.cifry)</translation>
    </message>
    <message>
        <source>celé číslo</source>
        <translation>a whole number</translation>
    </message>
    <message>
        <source>číslo od 0 do 3000</source>
        <translation>a number from 0 to 3000</translation>
    </message>
    <message>
        <source>čísla riadkov 1 až 10 oddelené čiarkami, napríklad 7,9</source>
        <translation>line numbers 1 to 10 separated by commas, such as 7,9</translation>
    </message>
    <message>
        <source>true alebo false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>sk, cs alebo en</source>
        <translation>sk, cs or en</translation>
    </message>
    <message>
        <source>je väčší ako %1 KB, lekcia to nie je</source>
        <translation>it is larger than %1 KB, so it is no lesson</translation>
    </message>
    <message>
        <source>chýba v nej riadok „version = 1“</source>
        <translation>the line “version = 1” is missing</translation>
    </message>
    <message>
        <source>riadok %1: prvý musí byť riadok „version = 1“</source>
        <translation>line %1: the first line must be “version = 1”</translation>
    </message>
    <message>
        <source>riadok %1: tento program číta len verziu 1</source>
        <translation>line %1: this program reads version 1 only</translation>
    </message>
    <message>
        <source>riadok %1 nie je v tvare „kľúč = hodnota“</source>
        <translation>line %1 is not “key = value”</translation>
    </message>
    <message>
        <source>riadok %1: %2 je zadané druhý raz</source>
        <translation>line %1: %2 is given a second time</translation>
    </message>
    <message>
        <source>riadok %1: %2 musí byť %3</source>
        <translation>line %1: %2 must be %3</translation>
    </message>
    <message>
        <source>Lekciu %1 sa nepodarilo otvoriť: %2</source>
        <translation>The lesson %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>Otvoriť lekciu</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Uložiť lekciu</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>lekcia.cifry</source>
        <translation>lesson.cifry</translation>
    </message>
    <message>
        <source>1 alebo 2</source>
        <translation>1 or 2</translation>
    </message>
</context>
<context>
    <name>LessonPage</name>
    <message>
        <source>webová stránka programu nie je nainštalovaná</source>
        <translation>the program&apos;s web page is not installed</translation>
    </message>
    <message>
        <source>Lekciu nemožno uložiť ako webovú stránku: %1.</source>
        <translation>The lesson cannot be saved as a web page: %1.</translation>
    </message>
    <message>
        <source>lekcia.html</source>
        <translation>lesson.html</translation>
    </message>
    <message>
        <source>Webová stránka (*.html)</source>
        <translation>Web page (*.html)</translation>
    </message>
</context>
<context>
    <name>Misconceptions</name>
    <message>
        <source>cifra := n mod 10 = %1 mod 10 = %2: mod dáva zvyšok po delení, teda poslednú cifru; %3 je n div 10</source>
        <translation>cifra := n mod 10 = %1 mod 10 = %2: mod gives the remainder of the division, the last digit; %3 is n div 10</translation>
    </message>
    <message>
        <source>cifry sa berú od konca: n mod 10 = %1 je posledná cifra čísla %2, nie prvá</source>
        <translation>the digits are taken from the end: n mod 10 = %1 is the last digit of %2, not the first</translation>
    </message>
    <message>
        <source>n := n div 10 = %1 div 10 = %2: div odsekne poslednú cifru; %3 je n mod 10</source>
        <translation>n := n div 10 = %1 div 10 = %2: div cuts off the last digit; %3 is n mod 10</translation>
    </message>
    <message>
        <source>inc(poccif) pridá 1 raz: %1 + 1 = %2</source>
        <translation>inc(poccif) adds 1 once: %1 + 1 = %2</translation>
    </message>
    <message>
        <source>inc(poccif) zväčší poccif o 1 pri každej cifre: %1 + 1 = %2</source>
        <translation>inc(poccif) adds 1 to poccif for every digit: %1 + 1 = %2</translation>
    </message>
    <message>
        <source>cifra = 0: podmienka cifra&lt;&gt;0 neplatí, nulou sa nedelí, takže pocdel ostane %1</source>
        <translation>cifra = 0: the condition cifra&lt;&gt;0 does not hold, there is no dividing by zero, so pocdel stays %1</translation>
    </message>
    <message>
        <source>pocdel sa zväčší o 1, len keď cifra delí i: %1 mod %2 = %3, takže pocdel = %4</source>
        <translation>pocdel grows by 1 only when cifra divides i: %1 mod %2 = %3, so pocdel = %4</translation>
    </message>
    <message>
        <source>%1 má cifru 0: tú pocdel nepočíta, preto poccif = %2 ≠ pocdel = %3 a %1 sa do zoznamu nepridá</source>
        <translation>%1 has the digit 0: pocdel does not count it, so poccif = %2 ≠ pocdel = %3 and %1 is not listed</translation>
    </message>
    <message>
        <source>n = 0: podmienka n &gt; 0 neplatí, cyklus while končí</source>
        <translation>n = 0: the condition n &gt; 0 does not hold, the while loop ends</translation>
    </message>
    <message>
        <source>po riadku 7 sa cyklus while vráti na svoj test na riadku 3 (n &gt; 0); až keď platí, príde riadok 4</source>
        <translation>after line 7 the while loop goes back to its test on line 3 (n &gt; 0); only when it holds comes line 4</translation>
    </message>
    <message>
        <source>i = %1 bolo posledné číslo cyklu for: ďalší prechod už nebude, ďalej riadok 10</source>
        <translation>i = %1 was the for loop&apos;s last number: there is no next pass, line 10 follows</translation>
    </message>
    <message>
        <source>Cifra zamenená s n div 10: %1×.</source>
        <translation>The value of cifra mistaken for n div 10: %1×.</translation>
    </message>
    <message>
        <source>Prvá cifra namiesto poslednej: %1×.</source>
        <translation>The first digit instead of the last: %1×.</translation>
    </message>
    <message>
        <source>Nové n zamenené s n mod 10: %1×.</source>
        <translation>The new n mistaken for n mod 10: %1×.</translation>
    </message>
    <message>
        <source>Cifra započítaná dvakrát: %1×.</source>
        <translation>A digit counted twice: %1×.</translation>
    </message>
    <message>
        <source>Cifra nezapočítaná do poccif: %1×.</source>
        <translation>A digit not counted in poccif: %1×.</translation>
    </message>
    <message>
        <source>Cifra 0 počítaná ako deliteľ: %1×.</source>
        <translation>The digit 0 counted as a divisor: %1×.</translation>
    </message>
    <message>
        <source>pocdel o 1 vedľa: %1×.</source>
        <translation>pocdel one off: %1×.</translation>
    </message>
    <message>
        <source>Číslo s cifrou 0 v zozname: %1×.</source>
        <translation>A number with a digit 0 in the list: %1×.</translation>
    </message>
    <message>
        <source>n &gt; 0 pri n = 0: %1×.</source>
        <translation>n &gt; 0 at n = 0: %1×.</translation>
    </message>
    <message>
        <source>Riadok 4 po riadku 7 bez testu cyklu while: %1×.</source>
        <translation>Line 4 after line 7 without the while loop&apos;s test: %1×.</translation>
    </message>
    <message>
        <source>Riadok 1 po poslednom čísle: %1×.</source>
        <translation>Line 1 after the last number: %1×.</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>STOP: program sa ukončí pri ďalšom teste cyklu while (riadok 3)</source>
        <translation>STOP: the program ends at the next test of the while loop (line 3)</translation>
    </message>
    <message>
        <source>Bod prerušenia, riadok %1 – %2</source>
        <translation>Breakpoint, line %1 – %2</translation>
    </message>
    <message>
        <source>i = %1: prvý prechod cyklu for</source>
        <translation>i = %1: the first pass of the for loop</translation>
    </message>
    <message>
        <source>i = %1: ďalší prechod cyklu for</source>
        <translation>i = %1: the next pass of the for loop</translation>
    </message>
    <message>
        <source>poccif = %1 ≠ pocdel = %2: %3 sa do zoznamu nepridá; i = %4</source>
        <translation>poccif = %1 ≠ pocdel = %2: %3 is not added to the list; i = %4</translation>
    </message>
    <message>
        <source>poccif = 0, pocdel = 0, n = i = %1</source>
        <translation>poccif = 0, pocdel = 0, n = i = %1</translation>
    </message>
    <message>
        <source>n = %1 &gt; 0: cyklus pokračuje</source>
        <translation>n = %1 &gt; 0: the loop goes on</translation>
    </message>
    <message>
        <source>cifra = %1 mod 10 = %2</source>
        <translation>cifra = %1 mod 10 = %2</translation>
    </message>
    <message>
        <source>n = %1 div 10 = %2</source>
        <translation>n = %1 div 10 = %2</translation>
    </message>
    <message>
        <source>poccif = %1 + 1 = %2</source>
        <translation>poccif = %1 + 1 = %2</translation>
    </message>
    <message>
        <source>%1 mod %2 = 0, cifra delí i: pocdel = %3</source>
        <translation>%1 mod %2 = 0, cifra divides i: pocdel = %3</translation>
    </message>
    <message>
        <source>cifra = 0 sa preskočí, nulou sa nedelí: pocdel = %1 sa nemení</source>
        <translation>cifra = 0 is skipped, there is no dividing by zero: pocdel = %1 stays</translation>
    </message>
    <message>
        <source>%1 mod %2 = %3, cifra nedelí i: pocdel = %4 sa nemení</source>
        <translation>%1 mod %2 = %3, cifra does not divide i: pocdel = %4 stays</translation>
    </message>
    <message>
        <source>n = 0: cyklus končí</source>
        <translation>n = 0: the loop ends</translation>
    </message>
    <message>
        <source>poccif = pocdel = %1: %2 sa pridá do zoznamu</source>
        <translation>poccif = pocdel = %1: %2 is added to the list</translation>
    </message>
    <message>
        <source>i = %1 bolo posledné: program skončil</source>
        <translation>i = %1 was the last: the program has ended</translation>
    </message>
    <message>
        <source>poccif = %1 ≠ pocdel = %2: %3 sa do zoznamu nepridá; program skončil</source>
        <translation>poccif = %1 ≠ pocdel = %2: %3 is not added to the list; the program has ended</translation>
    </message>
    <message>
        <source>cyklus for sa nevykoná ani raz: program skončil</source>
        <translation>the for loop does not run even once: the program has ended</translation>
    </message>
    <message>
        <source>%1. Riadok %2: %3. %4. %5</source>
        <translation>%1. Line %2: %3. %4. %5</translation>
    </message>
    <message>
        <source>Program ešte neurobil žiadny krok</source>
        <translation>The program has not taken a step yet</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>Otázka</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Odpoveď</source>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Áno (%1)</source>
        <translation>Yes (%1)</translation>
    </message>
    <message>
        <source>Nie (%1)</source>
        <translation>No (%1)</translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation>Go on</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Riadok 1: s akým i začne cyklus for? (0, ak sa nezačne)</source>
        <translation>Line 1: with which i does the for loop start? (0 if it does not)</translation>
    </message>
    <message>
        <source>Riadok 1: i = %1. S akým i pokračuje cyklus for? (0, ak skončí)</source>
        <translation>Line 1: i = %1. With which i does the for loop go on? (0 if it ends)</translation>
    </message>
    <message>
        <source>Riadok 2: i = %1. Akú hodnotu dostane n?</source>
        <translation>Line 2: i = %1. What value does n get?</translation>
    </message>
    <message>
        <source>Riadok 3: n = %1. Platí n &gt; 0?</source>
        <translation>Line 3: n = %1. Is n &gt; 0?</translation>
    </message>
    <message>
        <source>Riadok 4: n = %1. Aká bude cifra?</source>
        <translation>Line 4: n = %1. What will cifra be?</translation>
    </message>
    <message>
        <source>Riadok 5: n = %1. Aké bude n?</source>
        <translation>Line 5: n = %1. What will n be?</translation>
    </message>
    <message>
        <source>Riadok 6: poccif = %1. Aké bude poccif?</source>
        <translation>Line 6: poccif = %1. What will poccif be?</translation>
    </message>
    <message>
        <source>Riadok 7: i = %1, cifra = %2, pocdel = %3. Aké bude pocdel?</source>
        <translation>Line 7: i = %1, cifra = %2, pocdel = %3. What will pocdel be?</translation>
    </message>
    <message>
        <source>n = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>n = %1. Which line is carried out next? (a click or a digit)</translation>
    </message>
    <message>
        <source>Riadok 9: poccif = %1, pocdel = %2. Pridá sa %3 do zoznamu?</source>
        <translation>Line 9: poccif = %1, pocdel = %2. Is %3 added to the list?</translation>
    </message>
    <message>
        <source>Ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>Which line is carried out next? (a click or a digit)</translation>
    </message>
    <message>
        <source>i = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>i = %1. Which line is carried out next? (a click or a digit)</translation>
    </message>
    <message>
        <source>cyklus for skončil</source>
        <translation>the for loop has ended</translation>
    </message>
    <message>
        <source>n &gt; 0 platí</source>
        <translation>n &gt; 0 holds</translation>
    </message>
    <message>
        <source>n &gt; 0 neplatí</source>
        <translation>n &gt; 0 does not hold</translation>
    </message>
    <message>
        <source>ďalej riadok %1</source>
        <translation>next line %1</translation>
    </message>
    <message>
        <source>%1 sa pridá do zoznamu</source>
        <translation>%1 is added to the list</translation>
    </message>
    <message>
        <source>%1 sa do zoznamu nepridá</source>
        <translation>%1 is not added to the list</translation>
    </message>
    <message>
        <source>Napíš číslo a stlač Enter, Esc preskočí</source>
        <translation>Type a number and press Enter; Esc skips</translation>
    </message>
    <message>
        <source>Čítajú sa len číslice 0 až 9</source>
        <translation>Only the digits 0 to 9 are read</translation>
    </message>
    <message>
        <source>Riadky sú 1 až 10 (0 je riadok 10)</source>
        <translation>The lines are 1 to 10 (0 is line 10)</translation>
    </message>
    <message>
        <source>Cifra je 0 až 9</source>
        <translation>cifra is 0 to 9</translation>
    </message>
    <message>
        <source>Číslo má najviac 10 cifier: 0 až 10</source>
        <translation>A number has at most 10 digits: 0 to 10</translation>
    </message>
    <message>
        <source>Len číslice, najviac 2147483647</source>
        <translation>Only digits, at most 2147483647</translation>
    </message>
    <message>
        <source>Správne %1 z %2</source>
        <translation>Right %1 of %2</translation>
    </message>
    <message>
        <source>%1 vynechaná</source>
        <translation>%1 skipped</translation>
    </message>
    <message>
        <source>%1 vynechané</source>
        <translation>%1 skipped</translation>
    </message>
    <message>
        <source>%1 vynechaných</source>
        <translation>%1 skipped</translation>
    </message>
    <message>
        <source>Odpovedz %1 (áno) alebo %2 (nie), Esc preskočí</source>
        <translation>Answer %1 (yes) or %2 (no); Esc skips</translation>
    </message>
    <message>
        <source>Len %1 (áno) alebo %2 (nie)</source>
        <translation>Only %1 (yes) or %2 (no)</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the key that answers yes (áno)</comment>
        <translation>Y</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the key that answers no (nie)</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>cyklus for prešiel všetky čísla, %1 bolo posledné</source>
        <translation>the for loop has gone through all the numbers, %1 was the last</translation>
    </message>
    <message>
        <source>cyklus for nemá ani jedno číslo</source>
        <translation>the for loop has no numbers</translation>
    </message>
    <message>
        <source>po i = %1 nasleduje i = %2</source>
        <translation>after i = %1 comes i = %2</translation>
    </message>
    <message>
        <source>cyklus for začína od i = 1</source>
        <translation>the for loop starts from i = 1</translation>
    </message>
    <message>
        <source>n = %1 je väčšie ako 0</source>
        <translation>n = %1 is greater than 0</translation>
    </message>
    <message>
        <source>n = 0 nie je väčšie ako 0</source>
        <translation>n = 0 is not greater than 0</translation>
    </message>
    <message>
        <source>cifra = 0, test cifra&lt;&gt;0 neplatí a pocdel ostáva %1</source>
        <translation>cifra = 0, the test cifra&lt;&gt;0 does not hold and pocdel stays %1</translation>
    </message>
    <message>
        <source>%1 mod %2 = 0, a tak pocdel := %3 + 1 = %4</source>
        <translation>%1 mod %2 = 0, so pocdel := %3 + 1 = %4</translation>
    </message>
    <message>
        <source>%1 mod %2 = %3, nie 0, a tak pocdel ostáva %4</source>
        <translation>%1 mod %2 = %3, not 0, so pocdel stays %4</translation>
    </message>
    <message>
        <source>n = %1 &gt; 0: test cyklu while na riadku 3 platí</source>
        <translation>n = %1 &gt; 0: the while loop&apos;s test on line 3 holds</translation>
    </message>
    <message>
        <source>n = 0, test n &gt; 0 neplatí a cyklus while končí riadkom 8</source>
        <translation>n = 0, the test n &gt; 0 does not hold and the while loop ends with line 8</translation>
    </message>
    <message>
        <source>poccif = pocdel = %1: každá cifra delí %2</source>
        <translation>poccif = pocdel = %1: every digit divides %2</translation>
    </message>
    <message>
        <source>poccif = %1 a pocdel = %2 sa nerovnajú</source>
        <translation>poccif = %1 and pocdel = %2 are not equal</translation>
    </message>
    <message>
        <source>%1 nie je posledné číslo, cyklus for pokračuje riadkom 1</source>
        <translation>%1 is not the last number, the for loop goes on with line 1</translation>
    </message>
    <message>
        <source>%1 je posledné číslo, cyklus for končí riadkom 10</source>
        <translation>%1 is the last number, the for loop ends with line 10</translation>
    </message>
    <message>
        <source>cyklus for nemá ani jedno číslo, a tak končí riadkom 10</source>
        <translation>the for loop has no numbers, so it ends with line 10</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: cyklus for berie i = 1, 2, 3, … až po zadané číslo.</source>
        <translation>✗ Try once more: the for loop takes i = 1, 2, 3, … up to the number given.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: n := i, n dostane hodnotu i.</source>
        <translation>✗ Try once more: n := i, n gets the value of i.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: porovnaj n s nulou.</source>
        <translation>✗ Try once more: compare n with zero.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: n mod 10 je zvyšok po delení desiatimi, posledná cifra n.</source>
        <translation>✗ Try once more: n mod 10 is the remainder of dividing by ten, the last digit of n.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: n div 10 je podiel bez zvyšku, n bez poslednej cifry.</source>
        <translation>✗ Try once more: n div 10 is the quotient without the remainder, n without its last digit.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: inc(poccif) pridá k poccif jednotku.</source>
        <translation>✗ Try once more: inc(poccif) adds one to poccif.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: pocdel pribudne 1, len ak cifra nie je 0 a i mod cifra = 0.</source>
        <translation>✗ Try once more: pocdel grows by 1 only if cifra is not 0 and i mod cifra = 0.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: i sa pridá, ak poccif = pocdel.</source>
        <translation>✗ Try once more: i is added if poccif = pocdel.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: cyklus for pokračuje ďalším i, kým neprejde všetky čísla.</source>
        <translation>✗ Try once more: the for loop goes on with the next i until it has gone through all the numbers.</translation>
    </message>
    <message>
        <source>✓ Správne na druhý pokus: %1</source>
        <translation>✓ Right on the second try: %1</translation>
    </message>
    <message>
        <source>✓ Správne: %1</source>
        <translation>✓ Right: %1</translation>
    </message>
    <message>
        <source>✗ Tvoja odpoveď: %1. Správne: %2, lebo %3</source>
        <translation>✗ Your answer: %1. Right: %2, because %3</translation>
    </message>
    <message>
        <source>✗ Tvoja odpoveď: %1. Správne: %2</source>
        <translation>✗ Your answer: %1. Right: %2</translation>
    </message>
    <message>
        <source>Vynechaná. Správne: %1, lebo %2</source>
        <translation>Skipped. Right: %1, because %2</translation>
    </message>
    <message>
        <source>%1 na druhý pokus</source>
        <translation>%1 on the second try</translation>
    </message>
    <message>
        <source>Ani jedna nesprávna odpoveď.</source>
        <translation>Not a single wrong answer.</translation>
    </message>
    <message>
        <source>Najviac nesprávnych odpovedí: riadok %1 (%2×).</source>
        <translation>Most wrong answers: line %1 (%2×).</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: pred každým prechodom cyklu while sa testuje n &gt; 0.</source>
        <translation>✗ Try once more: before every pass of the while loop, n &gt; 0 is tested.</translation>
    </message>
    <message>
        <source>✗ Tvoje odpovede: %1, potom %2. Správne: %3, lebo %4</source>
        <translation>✗ Your answers: %1, then %2. Right: %3, because %4</translation>
    </message>
    <message>
        <source>✗ Tvoje odpovede: %1, potom %2. Správne: %3</source>
        <translation>✗ Your answers: %1, then %2. Right: %3</translation>
    </message>
    <message>
        <source>Krok %1, riadok %2:</source>
        <translation>Step %1, line %2:</translation>
    </message>
    <message>
        <source>správne na druhý pokus</source>
        <translation>right on the second try</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>right</translation>
    </message>
    <message>
        <source>nesprávne</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>vynechaná</source>
        <translation>skipped</translation>
    </message>
    <message>
        <source>Riadok 1: s akým i pokračuje cyklus for? (0, ak skončí)</source>
        <translation>Line 1: with which i does the for loop go on? (0 if it ends)</translation>
    </message>
    <message>
        <source>Riadok 2: akú hodnotu dostane n?</source>
        <translation>Line 2: what value does n get?</translation>
    </message>
    <message>
        <source>Riadok 3: platí n &gt; 0?</source>
        <translation>Line 3: is n &gt; 0?</translation>
    </message>
    <message>
        <source>Riadok 4: aká bude cifra?</source>
        <translation>Line 4: what will cifra be?</translation>
    </message>
    <message>
        <source>Riadok 5: aké bude n?</source>
        <translation>Line 5: what will n be?</translation>
    </message>
    <message>
        <source>Riadok 6: aké bude poccif?</source>
        <translation>Line 6: what will poccif be?</translation>
    </message>
    <message>
        <source>Riadok 7: aké bude pocdel?</source>
        <translation>Line 7: what will pocdel be?</translation>
    </message>
    <message>
        <source>Riadok 9: pridá sa i do zoznamu?</source>
        <translation>Line 9: is i added to the list?</translation>
    </message>
    <message>
        <source>Krok %1:</source>
        <translation>Step %1:</translation>
    </message>
    <message>
        <source>Riadok 1: aké i zapíšeš do tabuľky? (0, ak sa cyklus for nezačne)</source>
        <translation>Line 1: which i do you write in the grid? (0 if the for loop does not start)</translation>
    </message>
    <message>
        <source>Riadok 1: aké i zapíšeš do tabuľky? (0, ak cyklus for skončí)</source>
        <translation>Line 1: which i do you write in the grid? (0 if the for loop ends)</translation>
    </message>
    <message>
        <source>Riadok 4: akú cifru zapíšeš do tabuľky?</source>
        <translation>Line 4: which cifra do you write in the grid?</translation>
    </message>
    <message>
        <source>Riadok 6: aké poccif zapíšeš do tabuľky?</source>
        <translation>Line 6: which poccif do you write in the grid?</translation>
    </message>
    <message>
        <source>Riadok 7: aké pocdel zapíšeš do tabuľky?</source>
        <translation>Line 7: which pocdel do you write in the grid?</translation>
    </message>
    <message>
        <source>Po riadku 8: ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>After line 8: which line runs next? (click or digit)</translation>
    </message>
    <message>
        <source>poccif = %1, pocdel = %2. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>poccif = %1, pocdel = %2. Which line runs next? (click or digit)</translation>
    </message>
    <message>
        <source>(zapísal program)</source>
        <translation>(written by the program)</translation>
    </message>
    <message>
        <source>Ktoré číslo sa najbližšie pridá do zoznamu? (0, ak už žiadne)</source>
        <translation>Which number is added to the list next? (0 if none)</translation>
    </message>
    <message>
        <source>najbližšie sa pridá %1</source>
        <translation>%1 is added next</translation>
    </message>
    <message>
        <source>už sa nepridá žiadne číslo</source>
        <translation>no more numbers are added</translation>
    </message>
    <message>
        <source>žiadne číslo od %1 po %2 nie je deliteľné každou svojou cifrou</source>
        <translation>no number from %1 to %2 is divisible by each of its digits</translation>
    </message>
    <message>
        <source>%1 je deliteľné každou svojou cifrou</source>
        <translation>%1 is divisible by each of its digits</translation>
    </message>
    <message>
        <source>čísla od %1 po %2 nie sú deliteľné každou svojou cifrou, %3 áno</source>
        <translation>the numbers from %1 to %2 are not divisible by each of their digits, %3 is</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: od i hľadaj číslo, ktoré delí každá jeho cifra (0 nedelí nič).</source>
        <translation>✗ Try again: from i on, look for a number that each of its digits divides (0 divides nothing).</translation>
    </message>
    <message>
        <source>Riadok 4: čo bude v tomto riadku tabuľky po riadku 7? Napíš cifra, poccif a pocdel, oddelené medzerou</source>
        <translation>Line 4: what will this grid row hold after line 7? Type cifra, poccif and pocdel, apart by blanks</translation>
    </message>
    <message>
        <source>cifra := %1 mod 10 = 0, poccif := %2 + 1 = %3 a cifra 0 pocdel nezväčší: pocdel = %4</source>
        <translation>cifra := %1 mod 10 = 0, poccif := %2 + 1 = %3, and the digit 0 does not raise pocdel: pocdel = %4</translation>
    </message>
    <message>
        <source>cifra := %1 mod 10 = %2, poccif := %3 + 1 = %4 a %5 mod %2 = %6, a tak pocdel = %7</source>
        <translation>cifra := %1 mod 10 = %2, poccif := %3 + 1 = %4, and %5 mod %2 = %6, so pocdel = %7</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: riadok 4 dá poslednú cifru n, riadok 6 pridá k poccif 1 a riadok 7 pridá k pocdel 1, len ak cifra delí i.</source>
        <translation>✗ Try again: line 4 takes the last digit of n, line 6 adds 1 to poccif, and line 7 adds 1 to pocdel only if the digit divides i.</translation>
    </message>
    <message>
        <source>Napíš tri čísla a stlač Enter, Esc preskočí</source>
        <translation>Type three numbers and press Enter; Esc skips</translation>
    </message>
    <message>
        <source>Čítajú sa len číslice 0 až 9, medzery a čiarky</source>
        <translation>Only the digits 0 to 9, blanks and commas are read</translation>
    </message>
    <message>
        <source>Tri čísla: cifra 0 až 9, poccif a pocdel 0 až 10</source>
        <translation>Three numbers: cifra 0 to 9, poccif and pocdel 0 to 10</translation>
    </message>
    <message>
        <source>%1 nie je deliteľné každou svojou cifrou, %2 áno</source>
        <translation>%1 is not divisible by each of its digits, %2 is</translation>
    </message>
    <message>
        <source>poccif = %1 a pocdel = %2 sa nerovnajú, %3 sa nepridá a cyklus for pokračuje riadkom 1</source>
        <translation>poccif = %1 and pocdel = %2 differ, %3 is not added and the for loop goes on with line 1</translation>
    </message>
    <message>
        <source>poccif = %1 a pocdel = %2 sa nerovnajú, %3 sa nepridá a bolo posledné: cyklus for končí riadkom 10</source>
        <translation>poccif = %1 and pocdel = %2 differ, %3 is not added and was the last: the for loop ends with line 10</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Úroveň</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>základná</source>
        <translation>basic</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>step</translation>
    </message>
    <message>
        <source>riadok</source>
        <translation>line</translation>
    </message>
    <message>
        <source>otázka</source>
        <translation>question</translation>
    </message>
    <message>
        <source>1. odpoveď</source>
        <translation>1st answer</translation>
    </message>
    <message>
        <source>2. odpoveď</source>
        <translation>2nd answer</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>right</translation>
    </message>
    <message>
        <source>výsledok</source>
        <translation>result</translation>
    </message>
    <message>
        <source>ťažšia</source>
        <translation>harder</translation>
    </message>
    <message>
        <source>zmiešaná</source>
        <translation>mixed</translation>
    </message>
</context>
<context>
    <name>StoredLayout</name>
    <message>
        <source>Výpis čísel menších ako n, ktoré sú deliteľné všetkými svojimi ciframi</source>
        <translation>The numbers less than n that are divisible by all of their digits</translation>
    </message>
    <message>
        <source>Čísla deliteľné svojimi ciframi</source>
        <translation>Numbers divisible by their digits</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Program bol predčasne ukončený...</source>
        <translation>The program was stopped early...</translation>
    </message>
    <message>
        <source>práve sa vykonáva</source>
        <translation>being carried out</translation>
    </message>
    <message>
        <source>bod prerušenia</source>
        <translation>breakpoint</translation>
    </message>
    <message>
        <source>Zadaj číslo n:</source>
        <translation>Enter n:</translation>
    </message>
    <message>
        <source>Rýchlosť v milisekundách (%1 - %2)</source>
        <translation>Speed in milliseconds (%1 - %2)</translation>
    </message>
    <message>
        <source>Spustiť: %1; po krokoch: %2</source>
        <translation>Run: %1; step by step: %2</translation>
    </message>
    <message>
        <source>Pozastaviť: %1; pokračovať: %2</source>
        <translation>Pause: %1; resume: %2</translation>
    </message>
    <message>
        <source>Ukončiť: %1</source>
        <translation>Stop: %1</translation>
    </message>
    <message>
        <source>Zadaj číslo n</source>
        <translation>Enter the number n</translation>
    </message>
    <message>
        <source>Ovládanie</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Rýchlosť</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Rýchlosť v milisekundách</source>
        <translation>Speed in milliseconds</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Nájdené čísla</source>
        <translation>Numbers found</translation>
    </message>
    <message>
        <source>Priebeh výpočtu</source>
        <translation>Trace grid</translation>
    </message>
    <message>
        <source>Stav programu</source>
        <translation>Program status</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Krok %1</source>
        <translation>Step %1</translation>
    </message>
    <message>
        <source>%1 (späť)</source>
        <translation>%1 (back)</translation>
    </message>
    <message>
        <source>Program bol predčasne ukončený a bude zatvorený!</source>
        <translation>The program was stopped early and will be closed!</translation>
    </message>
    <message>
        <source>%1 – pozastavené</source>
        <translation>%1 – paused</translation>
    </message>
    <message>
        <source>Otázka %1: odpovedz, Esc preskočí</source>
        <translation>Question %1: answer; Esc skips</translation>
    </message>
</context>
<context>
    <name>TeachingNumber</name>
    <message>
        <source>„%1“ nie je celé číslo. Zadaj celé číslo od %2 do %3.</source>
        <translation>“%1” is not a whole number. Enter a whole number from %2 to %3.</translation>
    </message>
</context>
<context>
    <name>VariablesPanel</name>
    <message>
        <source>Premenné</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>prázdne</source>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>WindowPicture</name>
    <message>
        <source>Uložiť obrázok okna ako PNG</source>
        <translation>Save a picture of the window as PNG</translation>
    </message>
    <message>
        <source>okno.png</source>
        <translation>window.png</translation>
    </message>
</context>
</TS>
