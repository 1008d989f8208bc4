<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>CommandTable</name>
    <message>
        <source>spustí program (RUN); keď stojí, pokračuje (PLAY)</source>
        <translation>spustí program (RUN); když stojí, pokračuje (PLAY)</translation>
    </message>
    <message>
        <source>krok: spustí program a zastaví ho po prvom kroku; počas behu ho zastaví po tomto kroku; keď stojí, vykoná ďalší krok</source>
        <translation>krok: spustí program a zastaví ho po prvním kroku; za běhu ho zastaví po tomto kroku; když stojí, provede další krok</translation>
    </message>
    <message>
        <source>krok späť: ukáže predchádzajúci krok; F8 ide znova dopredu</source>
        <translation>krok zpět: ukáže předchozí krok; F8 jde opět dopředu</translation>
    </message>
    <message>
        <source>ukončí program (STOP)</source>
        <translation>ukončí program (STOP)</translation>
    </message>
    <message>
        <source>zapne alebo vypne bod prerušenia na práve vykonávanom riadku</source>
        <translation>zapne nebo vypne bod přerušení na právě prováděném řádku</translation>
    </message>
    <message>
        <source>zobrazí tento zoznam kláves</source>
        <translation>zobrazí tento seznam kláves</translation>
    </message>
    <message>
        <source>uloží priebeh výpočtu ako CSV (keď program nebeží alebo stojí)</source>
        <translation>uloží průběh výpočtu jako CSV (když program neběží nebo stojí)</translation>
    </message>
    <message>
        <source>zväčší okno</source>
        <translation>zvětší okno</translation>
    </message>
    <message>
        <source>zmenší okno</source>
        <translation>zmenší okno</translation>
    </message>
    <message>
        <source>vráti okno na 100 %</source>
        <translation>vrátí okno na 100 %</translation>
    </message>
    <message>
        <source>Klávesy</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Veľkosti okna: %1 %.</source>
        <translation>Velikosti okna: %1 %.</translation>
    </message>
    <message>
        <source>výukové zobrazenie: hodnoty premenných, veta o každom kroku, riadok mriežky v zábere, program už pred spustením, šípka pri práve vykonávanom riadku; zapne ho alebo vypne a zapamätá si to</source>
        <translation>výukové zobrazení: hodnoty proměnných, věta o každém kroku, řádek mřížky v záběru, program už před spuštěním, šipka u právě prováděného řádku; zapne ho nebo vypne a zapamatuje si to</translation>
    </message>
    <message>
        <source>Kliknutie na riadok programu zapne alebo vypne na ňom bod prerušenia: program sa zastaví po každom kroku, ktorý ten riadok vyznačí. Pravé tlačidlo myši alebo kláves Menu ukáže všetky príkazy s ich klávesmi.</source>
        <translation>Kliknutí na řádek programu na něm zapne nebo vypne bod přerušení: program se zastaví po každém kroku, který ten řádek vyznačí. Pravé tlačítko myši nebo klávesa Menu ukáže všechny příkazy s jejich klávesami.</translation>
    </message>
</context>
<context>
    <name>GridCsv</name>
    <message>
        <source>Súbor %1 sa nepodarilo uložiť: %2</source>
        <translation>Soubor %1 se nepodařilo uložit: %2</translation>
    </message>
    <message>
        <source>nie je obyčajný súbor</source>
        <translation>není obyčejný soubor</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>STOP: program sa ukončí pri ďalšom teste cyklu while (riadok 3)</source>
        <translation>STOP: program se ukončí při dalším testu cyklu while (řádek 3)</translation>
    </message>
    <message>
        <source>Bod prerušenia, riadok %1 – %2</source>
        <translation>Bod přerušení, řádek %1 – %2</translation>
    </message>
    <message>
        <source>i = %1: prvý prechod cyklu for</source>
        <translation>i = %1: první průchod cyklem for</translation>
    </message>
    <message>
        <source>i = %1: ďalší prechod cyklu for</source>
        <translation>i = %1: další průchod cyklem for</translation>
    </message>
    <message>
        <source>poccif = %1 ≠ pocdel = %2: %3 sa do zoznamu nepridá; i = %4</source>
        <translation>poccif = %1 ≠ pocdel = %2: %3 se do seznamu nepřidá; i = %4</translation>
    </message>
    <message>
        <source>poccif = 0, pocdel = 0, n = i = %1</source>
        <translation>poccif = 0, pocdel = 0, n = i = %1</translation>
    </message>
    <message>
        <source>n = %1 &gt; 0: cyklus pokračuje</source>
        <translation>n = %1 &gt; 0: cyklus pokračuje</translation>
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
        <translation>%1 mod %2 = 0, cifra dělí i: pocdel = %3</translation>
    </message>
    <message>
        <source>cifra = 0 sa preskočí, nulou sa nedelí: pocdel = %1 sa nemení</source>
        <translation>cifra = 0 se přeskočí, nulou se nedělí: pocdel = %1 se nemění</translation>
    </message>
    <message>
        <source>%1 mod %2 = %3, cifra nedelí i: pocdel = %4 sa nemení</source>
        <translation>%1 mod %2 = %3, cifra nedělí i: pocdel = %4 se nemění</translation>
    </message>
    <message>
        <source>n = 0: cyklus končí</source>
        <translation>n = 0: cyklus končí</translation>
    </message>
    <message>
        <source>poccif = pocdel = %1: %2 sa pridá do zoznamu</source>
        <translation>poccif = pocdel = %1: %2 se přidá do seznamu</translation>
    </message>
    <message>
        <source>i = %1 bolo posledné: program skončil</source>
        <translation>i = %1 bylo poslední: program skončil</translation>
    </message>
    <message>
        <source>poccif = %1 ≠ pocdel = %2: %3 sa do zoznamu nepridá; program skončil</source>
        <translation>poccif = %1 ≠ pocdel = %2: %3 se do seznamu nepřidá; program skončil</translation>
    </message>
    <message>
        <source>cyklus for sa nevykoná ani raz: program skončil</source>
        <translation>cyklus for se neprovede ani jednou: program skončil</translation>
    </message>
</context>
<context>
    <name>StoredLayout</name>
    <message>
        <source>Výpis čísel menších ako n, ktoré sú deliteľné všetkými svojimi ciframi</source>
        <translation>Výpis čísel menších než n, která jsou dělitelná všemi svými číslicemi</translation>
    </message>
    <message>
        <source>Čísla deliteľné svojimi ciframi</source>
        <translation>Čísla dělitelná svými číslicemi</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Program bol predčasne ukončený...</source>
        <translation>Program byl předčasně ukončen...</translation>
    </message>
    <message>
        <source>práve sa vykonáva</source>
        <translation>právě se provádí</translation>
    </message>
    <message>
        <source>bod prerušenia</source>
        <translation>bod přerušení</translation>
    </message>
    <message>
        <source>Zadaj číslo n:</source>
        <translation>Zadej číslo n:</translation>
    </message>
    <message>
        <source>Rýchlosť v milisekundách (%1 - %2)</source>
        <translation>Rychlost v milisekundách (%1 - %2)</translation>
    </message>
    <message>
        <source>Spustiť: %1; po krokoch: %2</source>
        <translation>Spustit: %1; po krocích: %2</translation>
    </message>
    <message>
        <source>Pozastaviť: %1; pokračovať: %2</source>
        <translation>Pozastavit: %1; pokračovat: %2</translation>
    </message>
    <message>
        <source>Ukončiť: %1</source>
        <translation>Ukončit: %1</translation>
    </message>
    <message>
        <source>Zadaj číslo n</source>
        <translation>Zadej číslo n</translation>
    </message>
    <message>
        <source>Ovládanie</source>
        <translation>Ovládání</translation>
    </message>
    <message>
        <source>Rýchlosť</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>Rýchlosť v milisekundách</source>
        <translation>Rychlost v milisekundách</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Riadok %1: %2</source>
        <translation>Řádek %1: %2</translation>
    </message>
    <message>
        <source>Nájdené čísla</source>
        <translation>Nalezená čísla</translation>
    </message>
    <message>
        <source>Priebeh výpočtu</source>
        <translation>Průběh výpočtu</translation>
    </message>
    <message>
        <source>Stav programu</source>
        <translation>Stav programu</translation>
    </message>
    <message>
        <source>Uložiť priebeh výpočtu ako CSV</source>
        <translation>Uložit průběh výpočtu jako CSV</translation>
    </message>
    <message>
        <source>priebeh.csv</source>
        <translation>průběh.csv</translation>
    </message>
    <message>
        <source>Krok %1 z %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Krok %1</source>
        <translation>Krok %1</translation>
    </message>
    <message>
        <source>%1 (späť)</source>
        <translation>%1 (zpět)</translation>
    </message>
    <message>
        <source>Program bol predčasne ukončený a bude zatvorený!</source>
        <translation>Program byl předčasně ukončen a bude zavřen!</translation>
    </message>
    <message>
        <source>%1 – pozastavené</source>
        <translation>%1 – pozastaveno</translation>
    </message>
</context>
<context>
    <name>TeachingNumber</name>
    <message>
        <source>„%1“ nie je celé číslo. Zadaj celé číslo od %2 do %3.</source>
        <translation>„%1“ není celé číslo. Zadej celé číslo od %2 do %3.</translation>
    </message>
</context>
<context>
    <name>VariablesPanel</name>
    <message>
        <source>Premenné</source>
        <translation>Proměnné</translation>
    </message>
    <message>
        <source>prázdne</source>
        <translation>prázdné</translation>
    </message>
</context>
</TS>
