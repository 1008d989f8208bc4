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
        <source>Kliknutie na riadok programu zapne alebo vypne na ňom bod prerušenia: program sa zastaví po každom kroku, ktorý ten riadok vyznačí.</source>
        <translation>A click on a program line sets or clears a breakpoint on it: the program pauses after every step that highlights that line.</translation>
    </message>
    <message>
        <source>Veľkosti okna: %1 %.</source>
        <translation>Window sizes: %1 %.</translation>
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
</context>
</TS>
