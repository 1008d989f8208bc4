<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>show this help and exit</source>
        <translation>vypíše tento text a skončí</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <translation>vypíše verziu a skončí</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>start with TEXT in the number field</source>
        <translation>na začiatku bude v poli pre číslo TEXT</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>start with the speed slider at MS milliseconds, %1 to %2</source>
        <translation>na začiatku bude posuvník rýchlosti na MS milisekundách, %1 až %2</translation>
    </message>
    <message>
        <source>PERCENT</source>
        <translation>PERCENTÁ</translation>
    </message>
    <message>
        <source>start the run as soon as the window is shown, as a click on RUN does</source>
        <translation>spustí výpočet hneď, ako sa okno zobrazí, ako kliknutie na RUN</translation>
    </message>
    <message>
        <source>LANGUAGE</source>
        <translation>JAZYK</translation>
    </message>
    <message>
        <source>the language of the window and of these texts: sk (Slovak), cs (Czech) or en (English)</source>
        <translation>jazyk okna a týchto textov: sk (slovenčina), cs (čeština) alebo en (angličtina)</translation>
    </message>
    <message>
        <source>write the trace grid of a run from 1 to N to standard output as CSV (RFC 4180), without a window: the header row, then every row as the grid shows it at the run&apos;s end</source>
        <translation>zapíše tabuľku priebehu výpočtu od 1 po N na štandardný výstup ako CSV (RFC 4180), bez okna: riadok hlavičky a potom každý riadok tak, ako ho tabuľka ukazuje na konci výpočtu</translation>
    </message>
    <message>
        <source>write the numbers a run from 1 to N finds to standard output, one a line, without a window</source>
        <translation>zapíše čísla, ktoré výpočet od 1 po N nájde, na štandardný výstup, jedno na riadok, bez okna</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]...</source>
        <translation>Použitie: %1 [VOĽBA]...</translation>
    </message>
    <message>
        <source>Shows step by step how a ten-line program finds every number from 1 to n that is divisible by all of its digits: the listing with its current line, the trace grid and the numbers found.</source>
        <translation>Ukazuje krok za krokom, ako desaťriadkový program nájde všetky čísla od 1 po n, ktoré sú deliteľné všetkými svojimi ciframi: výpis programu s práve vykonávaným riadkom, tabuľku priebehu výpočtu a nájdené čísla.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>N is read as the number field reads it: decimal digits with an optional sign, or hexadecimal digits after $, x or 0x.</source>
        <translation>N sa číta tak ako v poli pre číslo: desiatkové cifry s prípadným znamienkom alebo šestnástkové cifry po $, x alebo 0x.</translation>
    </message>
    <message>
        <source>The language is the first of the desktop&apos;s languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program speaks, unless --language is given; when it speaks none of them, the window is in Slovak and the command line in English.</source>
        <translation>Jazyk je prvý z jazykov pracovného prostredia (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), ktorým program hovorí, ak nie je zadaná voľba --language; ak nehovorí žiadnym z nich, okno je po slovensky a príkazový riadok po anglicky.</translation>
    </message>
    <message>
        <source>Keys in the window:</source>
        <translation>Klávesy v okne:</translation>
    </message>
    <message>
        <source>The zoom steps are %1 %.</source>
        <translation>Veľkosti okna sú %1 %.</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Súbory:</translation>
    </message>
    <message>
        <source>Exit status:</source>
        <translation>Návratový kód:</translation>
    </message>
    <message>
        <source>the window was closed, or the text was written</source>
        <translation>okno bolo zatvorené alebo text bol zapísaný</translation>
    </message>
    <message>
        <source>no display could be opened, or the output could not be written</source>
        <translation>nepodarilo sa otvoriť displej alebo zapísať výstup</translation>
    </message>
    <message>
        <source>a bad option or option value</source>
        <translation>chybná voľba alebo hodnota voľby</translation>
    </message>
    <message>
        <source>--language: &apos;%1&apos; is not sk, cs or en.</source>
        <translation>--language: &apos;%1&apos; nie je sk, cs ani en.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nečakaný argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>--speed: &apos;%1&apos; is out of range: the speed is %2 to %3 milliseconds.</source>
        <translation>--speed: &apos;%1&apos; je mimo rozsahu: rýchlosť je %2 až %3 milisekúnd.</translation>
    </message>
    <message>
        <source>--zoom: &apos;%1&apos; is not one of %2.</source>
        <translation>--zoom: &apos;%1&apos; nie je jedna z hodnôt %2.</translation>
    </message>
    <message>
        <source>--trace and --results cannot be given together.</source>
        <translation>--trace a --results sa nedajú zadať spolu.</translation>
    </message>
    <message>
        <source>--%1 opens no window; --%2 is for the window.</source>
        <translation>--%1 neotvára okno; --%2 je pre okno.</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 alebo %2</translation>
    </message>
    <message>
        <source>start with the teaching view on (F6 turns it on and off): the variables&apos; values, a sentence on what each step did, a grid that follows the step, the listing before the first run, marks that do not rely on colour; not stored</source>
        <translation>na začiatku bude zapnuté výučbové zobrazenie (F6 ho zapína a vypína): hodnoty premenných, veta o tom, čo urobil každý krok, tabuľka, ktorá sleduje krok, výpis programu už pred prvým spustením, značky, ktoré sa nespoliehajú na farbu; neukladá sa</translation>
    </message>
    <message>
        <source>start with the teaching view off, the window as it always was; not stored</source>
        <translation>na začiatku bude výučbové zobrazenie vypnuté, okno ako vždy; neukladá sa</translation>
    </message>
    <message>
        <source>--teaching-view and --classic-view cannot be given together.</source>
        <translation>--teaching-view a --classic-view sa nedajú zadať spolu.</translation>
    </message>
    <message>
        <source>start at PERCENT of the window&apos;s stored size: %1; where that does not fit the screen, at the largest step that does</source>
        <translation>spustí sa na PERCENT uloženej veľkosti okna: %1; kde sa to na obrazovku nezmestí, na najväčšom kroku, ktorý sa zmestí</translation>
    </message>
    <message>
        <source>the zoom chosen last with the keys, used at the next start unless --zoom is given, and whether F6 left the teaching view on, used unless --teaching-view or --classic-view is given (in $XDG_CONFIG_HOME/cifry when that is an absolute path; when neither it nor HOME is one, nothing is stored); nothing else is stored. Only a regular file there, or a symbolic link to this program&apos;s settings, is read and replaced; anything else, or a file that cannot be read or written, is ignored with one line on standard error</source>
        <translation>veľkosť okna zvolená naposledy klávesmi, použije sa pri ďalšom spustení, ak nie je zadaná voľba --zoom, a či F6 nechalo výučbové zobrazenie zapnuté, použije sa, ak nie je zadaná voľba --teaching-view ani --classic-view (v $XDG_CONFIG_HOME/cifry, ak je to absolútna cesta; ak nie je absolútnou cestou ani tá, ani HOME, neukladá sa nič); nič iné sa neukladá. Číta sa a nahrádza iba obyčajný súbor alebo symbolický odkaz na nastavenia tohto programu; čokoľvek iné alebo súbor, ktorý sa nedá čítať alebo zapísať, sa ignoruje s jedným riadkom na štandardnom chybovom výstupe</translation>
    </message>
    <message>
        <source>LINES</source>
        <translation>RIADKY</translation>
    </message>
    <message>
        <source>start with breakpoints on these listing lines, 1 to 10, separated by commas (7,9); a click on a line or F5 sets and clears them</source>
        <translation>na začiatku budú body prerušenia na týchto riadkoch programu, 1 až 10, oddelených čiarkami (7,9); klik na riadok alebo F5 ich pridá a zruší</translation>
    </message>
    <message>
        <source>--breakpoints: &apos;%1&apos; is not a list of lines 1 to 10 separated by commas, such as 7,9.</source>
        <translation>--breakpoints: &apos;%1&apos; nie je zoznam riadkov 1 až 10 oddelených čiarkami, napríklad 7,9.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>SÚBOR</translation>
    </message>
    <message>
        <source>the web page installed with the program (beside it, or in /usr/share/cifry): Ctrl+Shift+E saves the lesson as a copy of it, one file that any browser opens offline and that starts with the window&apos;s number, speed, breakpoints, view, questions and language; the environment variable CIFRY_WEB_PAGE names another</source>
        <translation>webová stránka nainštalovaná s programom (vedľa neho alebo v /usr/share/cifry): Ctrl+Shift+E uloží lekciu ako jej kópiu, jeden súbor, ktorý otvorí každý prehliadač aj bez siete a ktorý začne s číslom, rýchlosťou, bodmi prerušenia, zobrazením, otázkami a jazykom okna; premenná prostredia CIFRY_WEB_PAGE určí inú</translation>
    </message>
    <message>
        <source>start with questions on (F7 turns them on and off; not remembered): before each step of a line with a breakpoint, or once a number when none is set, the run holds and asks what the step will do; a first wrong answer gets a hint and a second try; the verdict explains why and stays until Enter; the score counts second tries apart, and the run&apos;s end sums the answers up</source>
        <translation>spustí s otázkami (F7 ich zapína a vypína; nepamätá sa): pred každým krokom riadku s bodom prerušenia, alebo bez bodov raz pri každom čísle, sa beh zastaví a spýta sa, čo krok urobí; po prvej nesprávnej odpovedi príde nápoveda a druhý pokus; vyhodnotenie vysvetlí prečo a ostane do Enter; skóre počíta druhé pokusy zvlášť a koniec behu odpovede zhrnie</translation>
    </message>
    <message>
        <source>LEVEL</source>
        <translation>ÚROVEŇ</translation>
    </message>
    <message>
        <source>--level: &apos;%1&apos; is not 1 or 2.</source>
        <translation>--level: &apos;%1&apos; nie je 1 ani 2.</translation>
    </message>
    <message>
        <source>A screen reader hears the run without the focus moving: in the teaching view the sentence on a step at every hold (F8, Shift+F8, a breakpoint, PAUSE, the run&apos;s end) and, at a speed of 1000 or more, at every step; every question, hint and verdict as it appears. %1 says the state again.</source>
        <translation>Čítačka obrazovky počuje beh bez presunu fokusu: vo výučbovom zobrazení vetu o kroku pri každom zastavení (F8, Shift+F8, bod prerušenia, PAUSE, koniec behu) a pri rýchlosti aspoň 1000 pri každom kroku; každú otázku, nápovedu a vyhodnotenie, keď sa objavia. %1 povie stav znova.</translation>
    </message>
    <message>
        <source>start with the lesson in FILE (Ctrl+Shift+O opens one, Ctrl+Shift+L saves one): the number, the speed, the breakpoints, the view, the questions, their level, the exercise and the language; an option given beside it wins over the file&apos;s value. A file that cannot be read, or is no lesson, changes nothing and is told in a box naming the line</source>
        <translation>na začiatku bude lekcia zo SÚBORU (Ctrl+Shift+O ju otvorí, Ctrl+Shift+L uloží): číslo, rýchlosť, body prerušenia, zobrazenie, otázky, ich úroveň, cvičenie a jazyk; voľba zadaná popri nej má prednosť pred hodnotou zo súboru. Súbor, ktorý sa nedá prečítať alebo nie je lekciou, nič nezmení a okno to oznámi s číslom riadku</translation>
    </message>
    <message>
        <source>the questions&apos; level: 1, each question names the values it is worked out from (the default); 2, harder: it does not, and the learner reads them off the variables and the grid, and with no breakpoint set the sixth number of every seven asks which number is listed next, the seventh for a whole grid row (Shift+F7 switches it)</source>
        <translation>úroveň otázok: 1, každá otázka uvedie hodnoty, z ktorých sa počíta (predvolené); 2, ťažšie: neuvedie ich a žiak ich prečíta z premenných a tabuľky, a bez bodov prerušenia sa šieste číslo zo siedmich spýta, ktoré číslo sa najbližšie pridá do zoznamu, a siedme na celý riadok tabuľky (Shift+F7 ju prepína)</translation>
    </message>
    <message>
        <source>start with the trace-table exercise on (F2 turns it and the questions on and off): before each step that writes a grid cell the learner types its value (i, cifra, poccif, pocdel), and where the program branches (lines 3, 8 and 9) picks the line next; a cell missed twice is written by the program and marked</source>
        <translation>začne so zapnutým cvičením s tabuľkou (F2 zapne a vypne ho aj s otázkami): pred každým krokom, ktorý zapíše bunku tabuľky, žiak napíše jej hodnotu (i, cifra, poccif, pocdel), a kde sa program vetví (riadky 3, 8 a 9), vyberie ďalší riadok; bunku, ktorú dvakrát netrafí, zapíše program a vyznačí ju</translation>
    </message>
    <message>
        <source>start full screen: the window at the largest size that fits the screen, centred; with the teaching view laid out for the screen instead, its text readable from the back row (F11 or Esc returns to the window)</source>
        <translation>spustí sa na celú obrazovku: okno v najväčšej veľkosti, ktorá sa na obrazovku zmestí, v strede; s výučbovým zobrazením namiesto toho rozložené na obrazovku, s písmom čitateľným z poslednej lavice (F11 alebo Esc vráti okno)</translation>
    </message>
    <message>
        <source>Tab reaches every part of the window: the number field, the buttons, the slider, the listing, the variables, the grid and the list. On the listing Up and Down (Home, End) move along its lines and Space does what a click on the line does: its breakpoint on or off, or the answer to a &quot;which line next&quot; question.</source>
        <translation>Tab prejde všetkými časťami okna: poľom čísla, tlačidlami, posuvníkom, programom, premennými, tabuľkou a zoznamom. Na programe šípky hore a dole (Home, End) idú po jeho riadkoch a medzerník urobí to, čo klik na riadok: zapne alebo vypne jeho bod prerušenia, alebo odpovie na otázku, ktorý riadok bude ďalej.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Neznáma voľba &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Neznáme voľby: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Chýba hodnota za &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Nečakaná hodnota za &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>SystemReason</name>
    <message>
        <source>No space left on device</source>
        <translation>Na zariadení už nie je žiadne miesto</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Chybný deskriptor súboru</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Súbor je príliš veľký</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Prerušená rúra</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Disková kvóta prekročená</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>Zdroj je dočasne neprístupný</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Prístup odmietnutý</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operácia nie je povolená</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Priveľa úrovní symbolických odkazov</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Meno súboru je príliš dlhé</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nie je adresár</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Je adresár</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Súborový systém dovoľuje len čítanie</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Adresár alebo súbor neexistuje</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Priveľa otvorených súborov</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Nie je možné prideliť pamäť</translation>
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
        <translation>štandardný výstup</translation>
    </message>
</context>
<context>
    <name>ZoomMemory</name>
    <message>
        <source>not a regular file</source>
        <translation>nie je obyčajný súbor</translation>
    </message>
    <message>
        <source>a symbolic link to nothing</source>
        <translation>symbolický odkaz, ktorý nikam nevedie</translation>
    </message>
    <message>
        <source>larger than a settings file of this program</source>
        <translation>je väčší ako súbor nastavení tohto programu</translation>
    </message>
    <message>
        <source>its folder cannot be made</source>
        <translation>jeho priečinok sa nedá vytvoriť</translation>
    </message>
    <message>
        <source>%1: %2; the settings are ignored</source>
        <translation>%1: %2; nastavenia sa ignorujú</translation>
    </message>
    <message>
        <source>a symbolic link to a file that is not this program&apos;s settings</source>
        <translation>symbolický odkaz na súbor, ktorý nie je nastaveniami tohto programu</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is an absolute path; the settings are not stored</source>
        <translation>ani XDG_CONFIG_HOME, ani HOME nie je absolútna cesta; nastavenia sa neukladajú</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display could be opened (neither DISPLAY nor WAYLAND_DISPLAY is usable); --trace and --results work without one</source>
        <translation>nepodarilo sa otvoriť displej (nedá sa použiť DISPLAY ani WAYLAND_DISPLAY); --trace a --results fungujú aj bez neho</translation>
    </message>
</context>
</TS>
