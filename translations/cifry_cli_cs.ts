<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>vypíše tento text a skončí</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>vypíše verzi a skončí</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>start with TEXT in the number field</source>
        <translation>na začátku bude v poli pro číslo TEXT</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>start with the speed slider at MS milliseconds, %1 to %2</source>
        <translation>na začátku bude posuvník rychlosti na MS milisekundách, %1 až %2</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>PROCENTA</translation>
    </message>
    <message>
        <source>start the run as soon as the window is shown, as a click on RUN does</source>
        <translation>spustí výpočet hned, jak se okno zobrazí, jako kliknutí na RUN</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>JAZYK</translation>
    </message>
    <message>
        <source>the language of the window and of these texts: sk (Slovak), cs (Czech) or en (English)</source>
        <translation>jazyk okna a těchto textů: sk (slovenština), cs (čeština) nebo en (angličtina)</translation>
    </message>
    <message>
        <source>write the trace grid of a run from 1 to N to standard output as CSV (RFC 4180), without a window: the header row, then every row as the grid shows it at the run&apos;s end</source>
        <translation>zapíše tabulku průběhu výpočtu od 1 do N na standardní výstup jako CSV (RFC 4180), bez okna: řádek záhlaví a pak každý řádek tak, jak ho tabulka ukazuje na konci výpočtu</translation>
    </message>
    <message>
        <source>write the numbers a run from 1 to N finds to standard output, one a line, without a window</source>
        <translation>zapíše čísla, která výpočet od 1 do N najde, na standardní výstup, jedno na řádek, bez okna</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Použití: %1 [VOLBA]...</translation>
    </message>
    <message>
        <source>Shows step by step how a ten-line program finds every number from 1 to n that is divisible by all of its digits: the listing with its current line, the trace grid and the numbers found.</source>
        <translation>Ukazuje krok za krokem, jak desetiřádkový program najde všechna čísla od 1 do n, která jsou dělitelná všemi svými číslicemi: výpis programu s právě prováděným řádkem, tabulku průběhu výpočtu a nalezená čísla.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>N is read as the number field reads it: decimal digits with an optional sign, or hexadecimal digits after $, x or 0x.</source>
        <translation>N se čte stejně jako v poli pro číslo: desítkové číslice s případným znaménkem nebo šestnáctkové číslice po $, x nebo 0x.</translation>
    </message>
    <message>
        <source>The language is the first of the desktop&apos;s languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program speaks, unless --language is given; when it speaks none of them, the window is in Slovak and the command line in English.</source>
        <translation>Jazyk je první z jazyků pracovního prostředí (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), kterým program mluví, pokud není zadána volba --language; pokud nemluví žádným z nich, je okno slovensky a příkazový řádek anglicky.</translation>
    </message>
    <message>
        <source>Keys in the window:</source>
        <translation>Klávesy v okně:</translation>
    </message>
    <message>
        <source>The zoom steps are %1 %.</source>
        <translation>Velikosti okna jsou %1 %.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Soubory:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Návratový kód:</translation>
    </message>
    <message>
        <source>the window was closed, or the text was written</source>
        <translation>okno bylo zavřeno nebo text byl zapsán</translation>
    </message>
    <message>
        <source>no display could be opened, or the output could not be written</source>
        <translation>nepodařilo se otevřít displej nebo zapsat výstup</translation>
    </message>
    <message>
        <source>a bad option or option value</source>
        <translation>chybná volba nebo hodnota volby</translation>
    </message>
    <message>
        <source>--language: &apos;%1&apos; is not sk, cs or en.</source>
        <translation>--language: &apos;%1&apos; není sk, cs ani en.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--speed: &apos;%1&apos; is out of range: the speed is %2 to %3 milliseconds.</source>
        <translation>--speed: &apos;%1&apos; je mimo rozsah: rychlost je %2 až %3 milisekund.</translation>
    </message>
    <message>
        <source>--zoom: &apos;%1&apos; is not one of %2.</source>
        <translation>--zoom: &apos;%1&apos; není jedna z hodnot %2.</translation>
    </message>
    <message>
        <source>--trace and --results cannot be given together.</source>
        <translation>--trace a --results nelze zadat současně.</translation>
    </message>
    <message>
        <source>--%1 opens no window; --%2 is for the window.</source>
        <translation>--%1 neotevírá okno; --%2 je pro okno.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 nebo %2</translation>
    </message>
    <message>
        <source>start with the teaching view on (F6 turns it on and off): the variables&apos; values, a sentence on what each step did, a grid that follows the step, the listing before the first run, marks that do not rely on colour; not stored</source>
        <translation>na začátku bude zapnuté výukové zobrazení (F6 ho zapíná a vypíná): hodnoty proměnných, věta o tom, co udělal každý krok, tabulka, která sleduje krok, výpis programu už před prvním spuštěním, značky, které se nespoléhají na barvu; neukládá se</translation>
    </message>
    <message>
        <source>start with the teaching view off, the window as it always was; not stored</source>
        <translation>na začátku bude výukové zobrazení vypnuté, okno jako vždy; neukládá se</translation>
    </message>
    <message>
        <source>--teaching-view and --classic-view cannot be given together.</source>
        <translation>--teaching-view a --classic-view nelze zadat současně.</translation>
    </message>
    <message>
        <source>start at PERCENT of the window&apos;s stored size: %1; where that does not fit the screen, at the largest step that does</source>
        <translation>spustí se na PERCENT uložené velikosti okna: %1; kde se to na obrazovku nevejde, na největším kroku, který se vejde</translation>
    </message>
    <message>
        <source>the zoom chosen last with the keys, used at the next start unless --zoom is given, and whether F6 left the teaching view on, used unless --teaching-view or --classic-view is given (in $XDG_CONFIG_HOME/cifry when that is an absolute path; when neither it nor HOME is one, nothing is stored); nothing else is stored. Only a regular file there, or a symbolic link to this program&apos;s settings, is read and replaced; anything else, or a file that cannot be read or written, is ignored with one line on standard error</source>
        <translation>velikost okna zvolená naposledy klávesami, použije se při příštím spuštění, pokud není zadána volba --zoom, a zda F6 nechalo výukové zobrazení zapnuté, použije se, pokud není zadána volba --teaching-view ani --classic-view (v $XDG_CONFIG_HOME/cifry, je-li to absolutní cesta; není-li absolutní cestou ani ta, ani HOME, neukládá se nic); nic jiného se neukládá. Čte se a nahrazuje jen obyčejný soubor nebo symbolický odkaz na nastavení tohoto programu; cokoli jiného nebo soubor, který nelze číst nebo zapsat, se ignoruje s jedním řádkem na standardním chybovém výstupu</translation>
    </message>
    <message>
        <source>LINES</source>
        <translation>ŘÁDKY</translation>
    </message>
    <message>
        <source>start with breakpoints on these listing lines, 1 to 10, separated by commas (7,9); a click on a line or F5 sets and clears them</source>
        <translation>na začátku budou body přerušení na těchto řádcích programu, 1 až 10, oddělených čárkami (7,9); klik na řádek nebo F5 je přidá a zruší</translation>
    </message>
    <message>
        <source>--breakpoints: &apos;%1&apos; is not a list of lines 1 to 10 separated by commas, such as 7,9.</source>
        <translation>--breakpoints: &apos;%1&apos; není seznam řádků 1 až 10 oddělených čárkami, například 7,9.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>SOUBOR</translation>
    </message>
    <message>
        <source>the web page installed with the program (beside it, or in /usr/share/cifry): Ctrl+Shift+E saves the lesson as a copy of it, one file that any browser opens offline and that starts with the window&apos;s number, speed, breakpoints, view, questions and language; the environment variable CIFRY_WEB_PAGE names another</source>
        <translation>webová stránka nainstalovaná s programem (vedle něj nebo v /usr/share/cifry): Ctrl+Shift+E uloží lekci jako její kopii, jeden soubor, který otevře každý prohlížeč i bez sítě a který začne s číslem, rychlostí, body přerušení, zobrazením, otázkami a jazykem okna; proměnná prostředí CIFRY_WEB_PAGE určí jinou</translation>
    </message>
    <message>
        <source>start with questions on (F7 turns them on and off; not remembered): before each step of a line with a breakpoint, or once a number when none is set, the run holds and asks what the step will do; a first wrong answer gets a hint and a second try; the verdict explains why and stays until Enter; the score counts second tries apart, and the run&apos;s end sums the answers up</source>
        <translation>spustí s otázkami (F7 je zapíná a vypíná; nepamatuje se): před každým krokem řádku s bodem přerušení, nebo bez bodů jednou u každého čísla, se běh zastaví a zeptá se, co krok udělá; po první nesprávné odpovědi přijde nápověda a druhý pokus; vyhodnocení vysvětlí proč a zůstane do Enter; skóre počítá druhé pokusy zvlášť a konec běhu odpovědi shrne</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>ÚROVEŇ</translation>
    </message>
    <message>
        <source>--level: &apos;%1&apos; is not 1 or 2.</source>
        <translation>--level: &apos;%1&apos; není 1 ani 2.</translation>
    </message>
    <message>
        <source>A screen reader hears the run without the focus moving: in the teaching view the sentence on a step at every hold (F8, Shift+F8, a breakpoint, PAUSE, the run&apos;s end) and, at a speed of 1000 or more, at every step; every question, hint and verdict as it appears. %1 says the state again.</source>
        <translation>Čtečka obrazovky slyší běh bez přesunu fokusu: ve výukovém zobrazení větu o kroku při každém zastavení (F8, Shift+F8, bod přerušení, PAUSE, konec běhu) a při rychlosti aspoň 1000 při každém kroku; každou otázku, nápovědu a vyhodnocení, jakmile se objeví. %1 řekne stav znovu.</translation>
    </message>
    <message>
        <source>start with the lesson in FILE (Ctrl+Shift+O opens one, Ctrl+Shift+L saves one): the number, the speed, the breakpoints, the view, the questions, their level, the exercise and the language; an option given beside it wins over the file&apos;s value. A file that cannot be read, or is no lesson, changes nothing and is told in a box naming the line</source>
        <translation>na začátku bude lekce ze SOUBORU (Ctrl+Shift+O ji otevře, Ctrl+Shift+L uloží): číslo, rychlost, body přerušení, zobrazení, otázky, jejich úroveň, cvičení a jazyk; volba zadaná vedle ní má přednost před hodnotou ze souboru. Soubor, který nejde přečíst nebo není lekcí, nic nezmění a okno to oznámí s číslem řádku</translation>
    </message>
    <message>
        <source>the questions&apos; level: 1, each question names the values it is worked out from (the default); 2, harder: it does not, and the learner reads them off the variables and the grid, and with no breakpoint set the sixth number of every seven asks which number is listed next, the seventh for a whole grid row (Shift+F7 switches it)</source>
        <translation>úroveň otázek: 1, každá otázka uvede hodnoty, ze kterých se počítá (výchozí); 2, těžší: neuvede je a žák je přečte z proměnných a tabulky, a bez bodů přerušení se šesté číslo ze sedmi zeptá, které číslo se nejblíže přidá do seznamu, a sedmé na celý řádek tabulky (Shift+F7 ji přepíná)</translation>
    </message>
    <message>
        <source>start with the trace-table exercise on (F2 turns it and the questions on and off): before each step that writes a grid cell the learner types its value (i, cifra, poccif, pocdel), and where the program branches (lines 3, 8 and 9) picks the line next; a cell missed twice is written by the program and marked</source>
        <translation>začne se zapnutým cvičením s tabulkou (F2 zapne a vypne ho i s otázkami): před každým krokem, který zapíše buňku tabulky, žák napíše její hodnotu (i, cifra, poccif, pocdel), a kde se program větví (řádky 3, 8 a 9), vybere další řádek; buňku, kterou dvakrát netrefí, zapíše program a vyznačí ji</translation>
    </message>
    <message>
        <source>start full screen: the window at the largest size that fits the screen, centred; with the teaching view laid out for the screen instead, its text readable from the back row (F11 or Esc returns to the window)</source>
        <translation>spustí se na celé obrazovce: okno v největší velikosti, která se vejde na obrazovku, uprostřed; s výukovým zobrazením místo toho rozložené na obrazovku, s písmem čitelným z poslední lavice (F11 nebo Esc vrátí okno)</translation>
    </message>
    <message>
        <source>Tab reaches every part of the window: the number field, the buttons, the slider, the listing, the variables, the grid and the list. On the listing Up and Down (Home, End) move along its lines and Space does what a click on the line does: its breakpoint on or off, or the answer to a &quot;which line next&quot; question.</source>
        <translation>Tab projde všemi částmi okna: polem čísla, tlačítky, posuvníkem, programem, proměnnými, tabulkou a seznamem. Na programu šipky nahoru a dolů (Home, End) jdou po jeho řádcích a mezerník udělá to, co kliknutí na řádek: zapne nebo vypne jeho bod přerušení, nebo odpoví na otázku, který řádek bude další.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznámá volba &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznámé volby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chybí hodnota za &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Neočekávaná hodnota za &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No space left on device</source>
        <translation>Na zařízení není volné místo</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Chybný popisovač souboru</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Roura přerušena</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Překročena disková kvóta</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Prostředek je dočasně nepřístupný</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Přístup odepřen</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operace není povolena</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Příliš mnoho úrovní symbolických odkazů</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Jméno souboru je příliš dlouhé</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Není adresář</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je adresář</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Systém souborů je pouze pro čtení</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Adresář nebo soubor neexistuje</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nelze alokovat paměť</translation>
    </message>
    <message>
        <source>system error %1</source>
        <translation>systémová chyba %1</translation>
    </message>
</context>
<context>
    <name>TextModes</name>
    <message>
        <source>standard output</source>
        <translation>standardní výstup</translation>
    </message>
</context>
<context>
    <name>ZoomMemory</name>
    <message>
        <source>not a regular file</source>
        <translation>není obyčejný soubor</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>symbolický odkaz, který nikam nevede</translation>
    </message>
    <message>
        <source>larger than a settings file of this program</source>
        <translation>je větší než soubor nastavení tohoto programu</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>jeho složku nelze vytvořit</translation>
    </message>
    <message>
        <source>%1: %2; the settings are ignored</source>
        <translation>%1: %2; nastavení se ignoruje</translation>
    </message>
    <message>
        <source>a symbolic link to a file that is not this program&apos;s settings</source>
        <translation>symbolický odkaz na soubor, který není nastavením tohoto programu</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is an absolute path; the settings are not stored</source>
        <translation>ani XDG_CONFIG_HOME, ani HOME není absolutní cesta; nastavení se neukládá</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is usable); --trace and --results work without one</source>
        <translation>nepodařilo se otevřít displej (nelze použít DISPLAY ani WAYLAND_DISPLAY); --trace a --results fungují i bez něj</translation>
    </message>
</context>
</TS>
