<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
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
        <source>zväčší okno</source>
        <translation>makes the window larger</translation>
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
        <source>výukové zobrazenie: hodnoty premenných, veta o každom kroku, riadok mriežky v zábere, program už pred spustením, šípka pri práve vykonávanom riadku; zapne ho alebo vypne a zapamätá si to</source>
        <translation>teaching view: the variables&apos; values, a sentence on every step, the grid&apos;s row kept in view, the program before the first run, an arrow at the line being carried out; turns it on or off and remembers it</translation>
    </message>
    <message>
        <source>Kliknutie na riadok programu zapne alebo vypne na ňom bod prerušenia: program sa zastaví po každom kroku, ktorý ten riadok vyznačí. Pravé tlačidlo myši alebo kláves Menu ukáže všetky príkazy s ich klávesmi.</source>
        <translation>A click on a program line sets or clears a breakpoint on it: the program pauses after every step that highlights that line. The right mouse button or the Menu key shows every command with its keys.</translation>
    </message>
</context>
<context>
    <name>GridCsv</name>
    <message>
        <source>Súbor %1 sa nepodarilo uložiť: %2</source>
        <translation>The file %1 could not be saved: %2</translation>
    </message>
    <message>
        <source>nie je obyčajný súbor</source>
        <translation>it is not a regular file</translation>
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
        <source>Uložiť priebeh výpočtu ako CSV</source>
        <translation>Save the trace grid as CSV</translation>
    </message>
    <message>
        <source>priebeh.csv</source>
        <translation>trace.csv</translation>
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
</TS>
