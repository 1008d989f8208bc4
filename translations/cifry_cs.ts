<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>AnswerLog</name>
    <message>
        <source>Uložiť výsledok (CSV)</source>
        <translation>Uložit výsledek (CSV)</translation>
    </message>
    <message>
        <source>Uložiť výsledok (CSV pre Excel)</source>
        <translation>Uložit výsledek (CSV pro Excel)</translation>
    </message>
    <message>
        <source>Záznam odpovedí</source>
        <translation>Záznam odpovědí</translation>
    </message>
    <message>
        <source>Výber záznamu ukáže jeho krok (keď program stojí alebo skončil).</source>
        <translation>Výběr záznamu ukáže jeho krok (když program stojí nebo skončil).</translation>
    </message>
    <message>
        <source>Meno žiaka:</source>
        <translation>Jméno žáka:</translation>
    </message>
    <message>
        <source>Uložiť výsledok…</source>
        <translation>Uložit výsledek…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Uložiť výsledok ako CSV</source>
        <translation>Uložit výsledek jako CSV</translation>
    </message>
    <message>
        <source>vysledok.csv</source>
        <translation>vysledek.csv</translation>
    </message>
</context>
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
        <source>výučbové zobrazenie: hodnoty premenných, veta o každom kroku, riadok tabuľky v zábere, program už pred spustením, šípka pri práve vykonávanom riadku; zapne ho alebo vypne a zapamätá si to</source>
        <translation>výukové zobrazení: hodnoty proměnných, věta o každém kroku, řádek tabulky v záběru, program už před spuštěním, šipka u právě prováděného řádku; zapne ho nebo vypne a zapamatuje si to</translation>
    </message>
    <message>
        <source>Kliknutie na riadok programu zapne alebo vypne na ňom bod prerušenia: program sa zastaví po každom kroku, ktorý ten riadok vyznačí. Pravé tlačidlo myši alebo kláves Menu ukáže všetky príkazy s ich klávesmi.</source>
        <translation>Kliknutí na řádek programu na něm zapne nebo vypne bod přerušení: program se zastaví po každém kroku, který ten řádek vyznačí. Pravé tlačítko myši nebo klávesa Menu ukáže všechny příkazy s jejich klávesami.</translation>
    </message>
    <message>
        <source>otázky: pred vybranými krokmi sa program spýta, čo krok urobí (keď program nebeží alebo stojí)</source>
        <translation>otázky: před vybranými kroky se program zeptá, co krok udělá (když program neběží nebo stojí)</translation>
    </message>
    <message>
        <source>odpoveď áno</source>
        <translation>odpověď ano</translation>
    </message>
    <message>
        <source>odpoveď nie</source>
        <translation>odpověď ne</translation>
    </message>
    <message>
        <source>preskočí otázku (počíta sa ako vynechaná); na celej obrazovke bez otázky vráti okno</source>
        <translation>přeskočí otázku (počítá se jako vynechaná); na celé obrazovce bez otázky vrátí okno</translation>
    </message>
    <message>
        <source>uloží obrázok okna ako PNG (keď program nebeží alebo stojí)</source>
        <translation>uloží obrázek okna jako PNG (když program neběží nebo stojí)</translation>
    </message>
    <message>
        <source>zväčší okno, kým sa zmestí na obrazovku</source>
        <translation>zvětší okno, dokud se vejde na obrazovku</translation>
    </message>
    <message>
        <source>Spustiť alebo pokračovať (RUN, PLAY)</source>
        <translation>Spustit nebo pokračovat (RUN, PLAY)</translation>
    </message>
    <message>
        <source>Krok</source>
        <translation>Krok</translation>
    </message>
    <message>
        <source>Krok späť</source>
        <translation>Krok zpět</translation>
    </message>
    <message>
        <source>Ukončiť (STOP)</source>
        <translation>Ukončit (STOP)</translation>
    </message>
    <message>
        <source>Bod prerušenia</source>
        <translation>Bod přerušení</translation>
    </message>
    <message>
        <source>Výučbové zobrazenie</source>
        <translation>Výukové zobrazení</translation>
    </message>
    <message>
        <source>Otázky</source>
        <translation>Otázky</translation>
    </message>
    <message>
        <source>Preskočiť otázku</source>
        <translation>Přeskočit otázku</translation>
    </message>
    <message>
        <source>Odpoveď áno</source>
        <translation>Odpověď ano</translation>
    </message>
    <message>
        <source>Odpoveď nie</source>
        <translation>Odpověď ne</translation>
    </message>
    <message>
        <source>Zoznam kláves</source>
        <translation>Seznam kláves</translation>
    </message>
    <message>
        <source>Uložiť priebeh ako CSV</source>
        <translation>Uložit průběh jako CSV</translation>
    </message>
    <message>
        <source>Uložiť obrázok okna</source>
        <translation>Uložit obrázek okna</translation>
    </message>
    <message>
        <source>Celá obrazovka</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Zväčšiť</source>
        <translation>Zvětšit</translation>
    </message>
    <message>
        <source>Zmenšiť</source>
        <translation>Zmenšit</translation>
    </message>
    <message>
        <source>Pôvodná veľkosť (100 %)</source>
        <translation>Původní velikost (100 %)</translation>
    </message>
    <message>
        <source>Otvoriť lekciu</source>
        <translation>Otevřít lekci</translation>
    </message>
    <message>
        <source>otvorí lekciu: číslo, rýchlosť, body prerušenia, zobrazenie a otázky (keď program nebeží)</source>
        <translation>otevře lekci: číslo, rychlost, body přerušení, zobrazení a otázky (když program neběží)</translation>
    </message>
    <message>
        <source>Uložiť lekciu</source>
        <translation>Uložit lekci</translation>
    </message>
    <message>
        <source>uloží číslo, rýchlosť, body prerušenia, zobrazenie, otázky a jazyk ako lekciu (keď program nebeží alebo stojí)</source>
        <translation>uloží číslo, rychlost, body přerušení, zobrazení, otázky a jazyk jako lekci (když program neběží nebo stojí)</translation>
    </message>
    <message>
        <source>Uložiť lekciu ako webovú stránku</source>
        <translation>Uložit lekci jako webovou stránku</translation>
    </message>
    <message>
        <source>uloží lekciu ako webovú stránku: jeden súbor, ktorý otvorí každý prehliadač a začne s týmto číslom, rýchlosťou, bodmi prerušenia, zobrazením, otázkami a jazykom (keď program nebeží alebo stojí)</source>
        <translation>uloží lekci jako webovou stránku: jeden soubor, který otevře každý prohlížeč a začne s tímto číslem, rychlostí, body přerušení, zobrazením, otázkami a jazykem (když program neběží nebo stojí)</translation>
    </message>
    <message>
        <source>Otázky (F7): program sa zastaví pred každým krokom riadku s bodom prerušenia (bez bodov raz pri každom čísle, riadky 9, 4, 5, 7 a 8 sa striedajú) a spýta sa, čo krok urobí. Áno/nie: %1 alebo %2; číslo: číslice a Enter; ktorý riadok bude ďalej: klik na riadok alebo číslica jeho čísla (0 je riadok 10). Po prvej nesprávnej odpovedi príde nápoveda a druhý pokus; vyhodnotenie s vysvetlením ostane, kým Enter, F9 alebo Ďalej nepokračuje. Na konci behu zhrnutie povie, kde bolo najviac chýb. Esc otázku preskočí, F9 pri otázke pokračuje bez otázok do konca behu.</source>
        <translation>Otázky (F7): program se zastaví před každým krokem řádku s bodem přerušení (bez bodů jednou u každého čísla, řádky 9, 4, 5, 7 a 8 se střídají) a zeptá se, co krok udělá. Ano/ne: %1 nebo %2; číslo: číslice a Enter; který řádek bude dál: klik na řádek nebo číslice jeho čísla (0 je řádek 10). Po první nesprávné odpovědi přijde nápověda a druhý pokus; vyhodnocení s vysvětlením zůstane, dokud Enter, F9 nebo Dál nepokračuje. Na konci běhu shrnutí řekne, kde bylo nejvíc chyb. Esc otázku přeskočí, F9 u otázky pokračuje bez otázek do konce běhu.</translation>
    </message>
    <message>
        <source>Záznam odpovedí</source>
        <translation>Záznam odpovědí</translation>
    </message>
    <message>
        <source>ukáže záznam odpovedí na otázky; záznam ukáže svoj krok, výsledok sa uloží ako CSV</source>
        <translation>ukáže záznam odpovědí na otázky; záznam ukáže svůj krok, výsledek se uloží jako CSV</translation>
    </message>
    <message>
        <source>Ťažšie otázky</source>
        <translation>Těžší otázky</translation>
    </message>
    <message>
        <source>Prečítať znova</source>
        <translation>Přečíst znovu</translation>
    </message>
    <message>
        <source>čítačke obrazovky znova povie stav: krok, riadok s jeho kódom, premenné a vetu o kroku</source>
        <translation>řekne čtečce obrazovky znovu stav: krok, řádek s jeho kódem, proměnné a větu o kroku</translation>
    </message>
    <message>
        <source>Čítačka obrazovky: vo výučbovom zobrazení sa veta o kroku oznámi pri každom zastavení (F8, Shift+F8, bod prerušenia, PAUSE, koniec behu), a pri rýchlosti aspoň 1000 pri každom kroku; otázka, nápoveda a vyhodnotenie sa oznámia, keď sa objavia. %1 povie stav znova.</source>
        <translation>Čtečka obrazovky: ve výukovém zobrazení se věta o kroku oznámí při každém zastavení (F8, Shift+F8, bod přerušení, PAUSE, konec běhu) a při rychlosti aspoň 1000 při každém kroku; otázka, nápověda a vyhodnocení se oznámí, jakmile se objeví. %1 řekne stav znovu.</translation>
    </message>
    <message>
        <source>Cvičenie s tabuľkou</source>
        <translation>Cvičení s tabulkou</translation>
    </message>
    <message>
        <source>celá obrazovka: okno v najväčšej veľkosti, ktorá sa zmestí; vo výučbovom zobrazení rozložené na celú obrazovku s písmom čitateľným z poslednej lavice; F11 alebo Esc ho vráti</source>
        <translation>celá obrazovka: okno v největší velikosti, která se vejde; ve výukovém zobrazení rozložené na celou obrazovku s písmem čitelným z poslední lavice; F11 nebo Esc ho vrátí</translation>
    </message>
    <message>
        <source>Tab prejde všetkými časťami: poľom čísla, tlačidlami, posuvníkom, programom, premennými, tabuľkou a zoznamom. Na programe šípky hore a dole (Home, End) idú po riadkoch a medzerník urobí s riadkom to, čo klik: zapne alebo vypne jeho bod prerušenia, pri otázke, ktorý riadok bude ďalej, ho vyberie ako odpoveď.</source>
        <translation>Tab projde všemi částmi: polem čísla, tlačítky, posuvníkem, programem, proměnnými, tabulkou a seznamem. Na programu šipky nahoru a dolů (Home, End) jdou po řádcích a mezerník udělá s řádkem to, co kliknutí: zapne nebo vypne jeho bod přerušení, u otázky, který řádek bude další, ho vybere jako odpověď.</translation>
    </message>
    <message>
        <source>ťažšie otázky: bez hodnôt (žiak ich prečíta z premenných a tabuľky), aj na ďalšie pridané číslo a celý riadok tabuľky (keď program nebeží alebo stojí)</source>
        <translation>těžší otázky: bez hodnot (žák je přečte z proměnných a tabulky), i na další přidané číslo a celý řádek tabulky (když program neběží nebo stojí)</translation>
    </message>
    <message>
        <source>cvičenie: žiak vypĺňa tabuľku a pri vetvení vyberá ďalší riadok; zapne aj vypne aj otázky (keď program nebeží alebo stojí)</source>
        <translation>cvičení: žák vyplňuje tabulku a při větvení vybírá další řádek; zapne i vypne i otázky (když program neběží nebo stojí)</translation>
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
        <translation>CSV pro Excel (*.csv)</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>ano</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>ne</translation>
    </message>
    <message>
        <source>v zozname</source>
        <translation>v seznamu</translation>
    </message>
    <message>
        <source>Súbor %1 sa nepodarilo uložiť: %2</source>
        <translation>Soubor %1 se nepodařilo uložit: %2</translation>
    </message>
    <message>
        <source>nie je obyčajný súbor</source>
        <translation>není obyčejný soubor</translation>
    </message>
    <message>
        <source>je to symbolický odkaz, ktorý nikam nevedie</source>
        <translation>je to symbolický odkaz, který nikam nevede</translation>
    </message>
    <message>
        <source>Uložiť priebeh výpočtu ako CSV</source>
        <translation>Uložit průběh výpočtu jako CSV</translation>
    </message>
    <message>
        <source>priebeh.csv</source>
        <translation>průběh.csv</translation>
    </message>
</context>
<context>
    <name>LessonFile</name>
    <message>
        <source>Lekcia (*.cifry)</source>
        <translation>Lekce (*.cifry)</translation>
    </message>
    <message>
        <source>celé číslo</source>
        <translation>celé číslo</translation>
    </message>
    <message>
        <source>číslo od 0 do 3000</source>
        <translation>číslo od 0 do 3000</translation>
    </message>
    <message>
        <source>čísla riadkov 1 až 10 oddelené čiarkami, napríklad 7,9</source>
        <translation>čísla řádků 1 až 10 oddělená čárkami, například 7,9</translation>
    </message>
    <message>
        <source>true alebo false</source>
        <translation>true nebo false</translation>
    </message>
    <message>
        <source>sk, cs alebo en</source>
        <translation>sk, cs nebo en</translation>
    </message>
    <message>
        <source>je väčší ako %1 KB, lekcia to nie je</source>
        <translation>je větší než %1 KB, lekce to není</translation>
    </message>
    <message>
        <source>chýba v nej riadok „version = 1“</source>
        <translation>chybí v ní řádek „version = 1“</translation>
    </message>
    <message>
        <source>riadok %1: prvý musí byť riadok „version = 1“</source>
        <translation>řádek %1: první musí být řádek „version = 1“</translation>
    </message>
    <message>
        <source>riadok %1: tento program číta len verziu 1</source>
        <translation>řádek %1: tento program čte jen verzi 1</translation>
    </message>
    <message>
        <source>riadok %1 nie je v tvare „kľúč = hodnota“</source>
        <translation>řádek %1 není ve tvaru „klíč = hodnota“</translation>
    </message>
    <message>
        <source>riadok %1: %2 je zadané druhý raz</source>
        <translation>řádek %1: %2 je zadáno podruhé</translation>
    </message>
    <message>
        <source>riadok %1: %2 musí byť %3</source>
        <translation>řádek %1: %2 musí být %3</translation>
    </message>
    <message>
        <source>Lekciu %1 sa nepodarilo otvoriť: %2</source>
        <translation>Lekci %1 se nepodařilo otevřít: %2</translation>
    </message>
    <message>
        <source>Otvoriť lekciu</source>
        <translation>Otevřít lekci</translation>
    </message>
    <message>
        <source>Uložiť lekciu</source>
        <translation>Uložit lekci</translation>
    </message>
    <message>
        <source>lekcia.cifry</source>
        <translation>lekce.cifry</translation>
    </message>
    <message>
        <source>1 alebo 2</source>
        <translation>1 nebo 2</translation>
    </message>
</context>
<context>
    <name>LessonPage</name>
    <message>
        <source>webová stránka programu nie je nainštalovaná</source>
        <translation>webová stránka programu není nainstalovaná</translation>
    </message>
    <message>
        <source>Lekciu nemožno uložiť ako webovú stránku: %1.</source>
        <translation>Lekci nelze uložit jako webovou stránku: %1.</translation>
    </message>
    <message>
        <source>lekcia.html</source>
        <translation>lekce.html</translation>
    </message>
    <message>
        <source>Webová stránka (*.html)</source>
        <translation>Webová stránka (*.html)</translation>
    </message>
</context>
<context>
    <name>Misconceptions</name>
    <message>
        <source>cifra := n mod 10 = %1 mod 10 = %2: mod dáva zvyšok po delení, teda poslednú cifru; %3 je n div 10</source>
        <translation>cifra := n mod 10 = %1 mod 10 = %2: mod dává zbytek po dělení, tedy poslední číslici; %3 je n div 10</translation>
    </message>
    <message>
        <source>cifry sa berú od konca: n mod 10 = %1 je posledná cifra čísla %2, nie prvá</source>
        <translation>číslice se berou od konce: n mod 10 = %1 je poslední číslice čísla %2, ne první</translation>
    </message>
    <message>
        <source>n := n div 10 = %1 div 10 = %2: div odsekne poslednú cifru; %3 je n mod 10</source>
        <translation>n := n div 10 = %1 div 10 = %2: div odsekne poslední číslici; %3 je n mod 10</translation>
    </message>
    <message>
        <source>inc(poccif) pridá 1 raz: %1 + 1 = %2</source>
        <translation>inc(poccif) přičte 1 jednou: %1 + 1 = %2</translation>
    </message>
    <message>
        <source>inc(poccif) zväčší poccif o 1 pri každej cifre: %1 + 1 = %2</source>
        <translation>inc(poccif) zvětší poccif o 1 u každé číslice: %1 + 1 = %2</translation>
    </message>
    <message>
        <source>cifra = 0: podmienka cifra&lt;&gt;0 neplatí, nulou sa nedelí, takže pocdel ostane %1</source>
        <translation>cifra = 0: podmínka cifra&lt;&gt;0 neplatí, nulou se nedělí, takže pocdel zůstane %1</translation>
    </message>
    <message>
        <source>pocdel sa zväčší o 1, len keď cifra delí i: %1 mod %2 = %3, takže pocdel = %4</source>
        <translation>pocdel se zvětší o 1, jen když cifra dělí i: %1 mod %2 = %3, takže pocdel = %4</translation>
    </message>
    <message>
        <source>%1 má cifru 0: tú pocdel nepočíta, preto poccif = %2 ≠ pocdel = %3 a %1 sa do zoznamu nepridá</source>
        <translation>%1 má číslici 0: tu pocdel nepočítá, proto poccif = %2 ≠ pocdel = %3 a %1 se do seznamu nepřidá</translation>
    </message>
    <message>
        <source>n = 0: podmienka n &gt; 0 neplatí, cyklus while končí</source>
        <translation>n = 0: podmínka n &gt; 0 neplatí, cyklus while končí</translation>
    </message>
    <message>
        <source>po riadku 7 sa cyklus while vráti na svoj test na riadku 3 (n &gt; 0); až keď platí, príde riadok 4</source>
        <translation>po řádku 7 se cyklus while vrátí ke svému testu na řádku 3 (n &gt; 0); až když platí, přijde řádek 4</translation>
    </message>
    <message>
        <source>i = %1 bolo posledné číslo cyklu for: ďalší prechod už nebude, ďalej riadok 10</source>
        <translation>i = %1 bylo poslední číslo cyklu for: další průchod už nebude, dále řádek 10</translation>
    </message>
    <message>
        <source>Cifra zamenená s n div 10: %1×.</source>
        <translation>Cifra zaměněná s n div 10: %1×.</translation>
    </message>
    <message>
        <source>Prvá cifra namiesto poslednej: %1×.</source>
        <translation>První číslice místo poslední: %1×.</translation>
    </message>
    <message>
        <source>Nové n zamenené s n mod 10: %1×.</source>
        <translation>Nové n zaměněné s n mod 10: %1×.</translation>
    </message>
    <message>
        <source>Cifra započítaná dvakrát: %1×.</source>
        <translation>Číslice započítaná dvakrát: %1×.</translation>
    </message>
    <message>
        <source>Cifra nezapočítaná do poccif: %1×.</source>
        <translation>Číslice nezapočítaná do poccif: %1×.</translation>
    </message>
    <message>
        <source>Cifra 0 počítaná ako deliteľ: %1×.</source>
        <translation>Číslice 0 počítaná jako dělitel: %1×.</translation>
    </message>
    <message>
        <source>pocdel o 1 vedľa: %1×.</source>
        <translation>pocdel o 1 vedle: %1×.</translation>
    </message>
    <message>
        <source>Číslo s cifrou 0 v zozname: %1×.</source>
        <translation>Číslo s číslicí 0 v seznamu: %1×.</translation>
    </message>
    <message>
        <source>n &gt; 0 pri n = 0: %1×.</source>
        <translation>n &gt; 0 při n = 0: %1×.</translation>
    </message>
    <message>
        <source>Riadok 4 po riadku 7 bez testu cyklu while: %1×.</source>
        <translation>Řádek 4 po řádku 7 bez testu cyklu while: %1×.</translation>
    </message>
    <message>
        <source>Riadok 1 po poslednom čísle: %1×.</source>
        <translation>Řádek 1 po posledním čísle: %1×.</translation>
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
    <message>
        <source>%1. Riadok %2: %3. %4. %5</source>
        <translation>%1. Řádek %2: %3. %4. %5</translation>
    </message>
    <message>
        <source>Program ešte neurobil žiadny krok</source>
        <translation>Program ještě neudělal žádný krok</translation>
    </message>
</context>
<context>
    <name>QuestionPanel</name>
    <message>
        <source>Otázka</source>
        <translation>Otázka</translation>
    </message>
    <message>
        <source>Odpoveď</source>
        <translation>Odpověď</translation>
    </message>
    <message>
        <source>Preskočiť</source>
        <translation>Přeskočit</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Áno (%1)</source>
        <translation>Ano (%1)</translation>
    </message>
    <message>
        <source>Nie (%1)</source>
        <translation>Ne (%1)</translation>
    </message>
    <message>
        <source>Ďalej</source>
        <translation>Dál</translation>
    </message>
</context>
<context>
    <name>Questions</name>
    <message>
        <source>Riadok 1: s akým i začne cyklus for? (0, ak sa nezačne)</source>
        <translation>Řádek 1: s jakým i začne cyklus for? (0, pokud nezačne)</translation>
    </message>
    <message>
        <source>Riadok 1: i = %1. S akým i pokračuje cyklus for? (0, ak skončí)</source>
        <translation>Řádek 1: i = %1. S jakým i pokračuje cyklus for? (0, pokud skončí)</translation>
    </message>
    <message>
        <source>Riadok 2: i = %1. Akú hodnotu dostane n?</source>
        <translation>Řádek 2: i = %1. Jakou hodnotu dostane n?</translation>
    </message>
    <message>
        <source>Riadok 3: n = %1. Platí n &gt; 0?</source>
        <translation>Řádek 3: n = %1. Platí n &gt; 0?</translation>
    </message>
    <message>
        <source>Riadok 4: n = %1. Aká bude cifra?</source>
        <translation>Řádek 4: n = %1. Jaká bude cifra?</translation>
    </message>
    <message>
        <source>Riadok 5: n = %1. Aké bude n?</source>
        <translation>Řádek 5: n = %1. Jaké bude n?</translation>
    </message>
    <message>
        <source>Riadok 6: poccif = %1. Aké bude poccif?</source>
        <translation>Řádek 6: poccif = %1. Jaké bude poccif?</translation>
    </message>
    <message>
        <source>Riadok 7: i = %1, cifra = %2, pocdel = %3. Aké bude pocdel?</source>
        <translation>Řádek 7: i = %1, cifra = %2, pocdel = %3. Jaké bude pocdel?</translation>
    </message>
    <message>
        <source>n = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>n = %1. Který řádek se provede dál? (klik nebo číslice)</translation>
    </message>
    <message>
        <source>Riadok 9: poccif = %1, pocdel = %2. Pridá sa %3 do zoznamu?</source>
        <translation>Řádek 9: poccif = %1, pocdel = %2. Přidá se %3 do seznamu?</translation>
    </message>
    <message>
        <source>Ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>Který řádek se provede dál? (klik nebo číslice)</translation>
    </message>
    <message>
        <source>i = %1. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>i = %1. Který řádek se provede dál? (klik nebo číslice)</translation>
    </message>
    <message>
        <source>cyklus for skončil</source>
        <translation>cyklus for skončil</translation>
    </message>
    <message>
        <source>n &gt; 0 platí</source>
        <translation>n &gt; 0 platí</translation>
    </message>
    <message>
        <source>n &gt; 0 neplatí</source>
        <translation>n &gt; 0 neplatí</translation>
    </message>
    <message>
        <source>ďalej riadok %1</source>
        <translation>dál řádek %1</translation>
    </message>
    <message>
        <source>%1 sa pridá do zoznamu</source>
        <translation>%1 se přidá do seznamu</translation>
    </message>
    <message>
        <source>%1 sa do zoznamu nepridá</source>
        <translation>%1 se do seznamu nepřidá</translation>
    </message>
    <message>
        <source>Napíš číslo a stlač Enter, Esc preskočí</source>
        <translation>Napiš číslo a stiskni Enter, Esc přeskočí</translation>
    </message>
    <message>
        <source>Čítajú sa len číslice 0 až 9</source>
        <translation>Čtou se jen číslice 0 až 9</translation>
    </message>
    <message>
        <source>Riadky sú 1 až 10 (0 je riadok 10)</source>
        <translation>Řádky jsou 1 až 10 (0 je řádek 10)</translation>
    </message>
    <message>
        <source>Cifra je 0 až 9</source>
        <translation>Cifra je 0 až 9</translation>
    </message>
    <message>
        <source>Číslo má najviac 10 cifier: 0 až 10</source>
        <translation>Číslo má nejvýš 10 číslic: 0 až 10</translation>
    </message>
    <message>
        <source>Len číslice, najviac 2147483647</source>
        <translation>Jen číslice, nejvýš 2147483647</translation>
    </message>
    <message>
        <source>Správne %1 z %2</source>
        <translation>Správně %1 z %2</translation>
    </message>
    <message>
        <source>%1 vynechaná</source>
        <translation>%1 vynechaná</translation>
    </message>
    <message>
        <source>%1 vynechané</source>
        <translation>%1 vynechané</translation>
    </message>
    <message>
        <source>%1 vynechaných</source>
        <translation>%1 vynechaných</translation>
    </message>
    <message>
        <source>Odpovedz %1 (áno) alebo %2 (nie), Esc preskočí</source>
        <translation>Odpověz %1 (ano) nebo %2 (ne), Esc přeskočí</translation>
    </message>
    <message>
        <source>Len %1 (áno) alebo %2 (nie)</source>
        <translation>Jen %1 (ano) nebo %2 (ne)</translation>
    </message>
    <message>
        <source>A</source>
        <comment>the key that answers yes (áno)</comment>
        <translation>A</translation>
    </message>
    <message>
        <source>N</source>
        <comment>the key that answers no (nie)</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>cyklus for prešiel všetky čísla, %1 bolo posledné</source>
        <translation>cyklus for prošel všechna čísla, %1 bylo poslední</translation>
    </message>
    <message>
        <source>cyklus for nemá ani jedno číslo</source>
        <translation>cyklus for nemá ani jedno číslo</translation>
    </message>
    <message>
        <source>po i = %1 nasleduje i = %2</source>
        <translation>po i = %1 následuje i = %2</translation>
    </message>
    <message>
        <source>cyklus for začína od i = 1</source>
        <translation>cyklus for začíná od i = 1</translation>
    </message>
    <message>
        <source>n = %1 je väčšie ako 0</source>
        <translation>n = %1 je větší než 0</translation>
    </message>
    <message>
        <source>n = 0 nie je väčšie ako 0</source>
        <translation>n = 0 není větší než 0</translation>
    </message>
    <message>
        <source>cifra = 0, test cifra&lt;&gt;0 neplatí a pocdel ostáva %1</source>
        <translation>cifra = 0, test cifra&lt;&gt;0 neplatí a pocdel zůstává %1</translation>
    </message>
    <message>
        <source>%1 mod %2 = 0, a tak pocdel := %3 + 1 = %4</source>
        <translation>%1 mod %2 = 0, a tak pocdel := %3 + 1 = %4</translation>
    </message>
    <message>
        <source>%1 mod %2 = %3, nie 0, a tak pocdel ostáva %4</source>
        <translation>%1 mod %2 = %3, ne 0, a tak pocdel zůstává %4</translation>
    </message>
    <message>
        <source>n = %1 &gt; 0: test cyklu while na riadku 3 platí</source>
        <translation>n = %1 &gt; 0: test cyklu while na řádku 3 platí</translation>
    </message>
    <message>
        <source>n = 0, test n &gt; 0 neplatí a cyklus while končí riadkom 8</source>
        <translation>n = 0, test n &gt; 0 neplatí a cyklus while končí řádkem 8</translation>
    </message>
    <message>
        <source>poccif = pocdel = %1: každá cifra delí %2</source>
        <translation>poccif = pocdel = %1: každá číslice dělí %2</translation>
    </message>
    <message>
        <source>poccif = %1 a pocdel = %2 sa nerovnajú</source>
        <translation>poccif = %1 a pocdel = %2 se nerovnají</translation>
    </message>
    <message>
        <source>%1 nie je posledné číslo, cyklus for pokračuje riadkom 1</source>
        <translation>%1 není poslední číslo, cyklus for pokračuje řádkem 1</translation>
    </message>
    <message>
        <source>%1 je posledné číslo, cyklus for končí riadkom 10</source>
        <translation>%1 je poslední číslo, cyklus for končí řádkem 10</translation>
    </message>
    <message>
        <source>cyklus for nemá ani jedno číslo, a tak končí riadkom 10</source>
        <translation>cyklus for nemá ani jedno číslo, a tak končí řádkem 10</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: cyklus for berie i = 1, 2, 3, … až po zadané číslo.</source>
        <translation>✗ Zkus to ještě jednou: cyklus for bere i = 1, 2, 3, … až po zadané číslo.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: n := i, n dostane hodnotu i.</source>
        <translation>✗ Zkus to ještě jednou: n := i, n dostane hodnotu i.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: porovnaj n s nulou.</source>
        <translation>✗ Zkus to ještě jednou: porovnej n s nulou.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: n mod 10 je zvyšok po delení desiatimi, posledná cifra n.</source>
        <translation>✗ Zkus to ještě jednou: n mod 10 je zbytek po dělení deseti, poslední číslice n.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: n div 10 je podiel bez zvyšku, n bez poslednej cifry.</source>
        <translation>✗ Zkus to ještě jednou: n div 10 je podíl bez zbytku, n bez poslední číslice.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: inc(poccif) pridá k poccif jednotku.</source>
        <translation>✗ Zkus to ještě jednou: inc(poccif) přičte k poccif jedničku.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: pocdel pribudne 1, len ak cifra nie je 0 a i mod cifra = 0.</source>
        <translation>✗ Zkus to ještě jednou: pocdel přibude 1, jen když cifra není 0 a i mod cifra = 0.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: i sa pridá, ak poccif = pocdel.</source>
        <translation>✗ Zkus to ještě jednou: i se přidá, když poccif = pocdel.</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: cyklus for pokračuje ďalším i, kým neprejde všetky čísla.</source>
        <translation>✗ Zkus to ještě jednou: cyklus for pokračuje dalším i, dokud neprojde všechna čísla.</translation>
    </message>
    <message>
        <source>✓ Správne na druhý pokus: %1</source>
        <translation>✓ Správně na druhý pokus: %1</translation>
    </message>
    <message>
        <source>✓ Správne: %1</source>
        <translation>✓ Správně: %1</translation>
    </message>
    <message>
        <source>✗ Tvoja odpoveď: %1. Správne: %2, lebo %3</source>
        <translation>✗ Tvoje odpověď: %1. Správně: %2, protože %3</translation>
    </message>
    <message>
        <source>✗ Tvoja odpoveď: %1. Správne: %2</source>
        <translation>✗ Tvoje odpověď: %1. Správně: %2</translation>
    </message>
    <message>
        <source>Vynechaná. Správne: %1, lebo %2</source>
        <translation>Vynechaná. Správně: %1, protože %2</translation>
    </message>
    <message>
        <source>%1 na druhý pokus</source>
        <translation>%1 na druhý pokus</translation>
    </message>
    <message>
        <source>Ani jedna nesprávna odpoveď.</source>
        <translation>Ani jedna nesprávná odpověď.</translation>
    </message>
    <message>
        <source>Najviac nesprávnych odpovedí: riadok %1 (%2×).</source>
        <translation>Nejvíc nesprávných odpovědí: řádek %1 (%2×).</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: pred každým prechodom cyklu while sa testuje n &gt; 0.</source>
        <translation>✗ Zkus to ještě jednou: před každým průchodem cyklem while se testuje n &gt; 0.</translation>
    </message>
    <message>
        <source>✗ Tvoje odpovede: %1, potom %2. Správne: %3, lebo %4</source>
        <translation>✗ Tvoje odpovědi: %1, potom %2. Správně: %3, protože %4</translation>
    </message>
    <message>
        <source>✗ Tvoje odpovede: %1, potom %2. Správne: %3</source>
        <translation>✗ Tvoje odpovědi: %1, potom %2. Správně: %3</translation>
    </message>
    <message>
        <source>Krok %1, riadok %2:</source>
        <translation>Krok %1, řádek %2:</translation>
    </message>
    <message>
        <source>správne na druhý pokus</source>
        <translation>správně na druhý pokus</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>nesprávne</source>
        <translation>nesprávně</translation>
    </message>
    <message>
        <source>vynechaná</source>
        <translation>vynechaná</translation>
    </message>
    <message>
        <source>Riadok 1: s akým i pokračuje cyklus for? (0, ak skončí)</source>
        <translation>Řádek 1: s jakým i pokračuje cyklus for? (0, pokud skončí)</translation>
    </message>
    <message>
        <source>Riadok 2: akú hodnotu dostane n?</source>
        <translation>Řádek 2: jakou hodnotu dostane n?</translation>
    </message>
    <message>
        <source>Riadok 3: platí n &gt; 0?</source>
        <translation>Řádek 3: platí n &gt; 0?</translation>
    </message>
    <message>
        <source>Riadok 4: aká bude cifra?</source>
        <translation>Řádek 4: jaká bude cifra?</translation>
    </message>
    <message>
        <source>Riadok 5: aké bude n?</source>
        <translation>Řádek 5: jaké bude n?</translation>
    </message>
    <message>
        <source>Riadok 6: aké bude poccif?</source>
        <translation>Řádek 6: jaké bude poccif?</translation>
    </message>
    <message>
        <source>Riadok 7: aké bude pocdel?</source>
        <translation>Řádek 7: jaké bude pocdel?</translation>
    </message>
    <message>
        <source>Riadok 9: pridá sa i do zoznamu?</source>
        <translation>Řádek 9: přidá se i do seznamu?</translation>
    </message>
    <message>
        <source>Krok %1:</source>
        <translation>Krok %1:</translation>
    </message>
    <message>
        <source>Riadok 1: aké i zapíšeš do tabuľky? (0, ak sa cyklus for nezačne)</source>
        <translation>Řádek 1: jaké i zapíšeš do tabulky? (0, pokud cyklus for nezačne)</translation>
    </message>
    <message>
        <source>Riadok 1: aké i zapíšeš do tabuľky? (0, ak cyklus for skončí)</source>
        <translation>Řádek 1: jaké i zapíšeš do tabulky? (0, pokud cyklus for skončí)</translation>
    </message>
    <message>
        <source>Riadok 4: akú cifru zapíšeš do tabuľky?</source>
        <translation>Řádek 4: jakou cifru zapíšeš do tabulky?</translation>
    </message>
    <message>
        <source>Riadok 6: aké poccif zapíšeš do tabuľky?</source>
        <translation>Řádek 6: jaké poccif zapíšeš do tabulky?</translation>
    </message>
    <message>
        <source>Riadok 7: aké pocdel zapíšeš do tabuľky?</source>
        <translation>Řádek 7: jaké pocdel zapíšeš do tabulky?</translation>
    </message>
    <message>
        <source>Po riadku 8: ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>Po řádku 8: který řádek se provede dál? (klik nebo číslice)</translation>
    </message>
    <message>
        <source>poccif = %1, pocdel = %2. Ktorý riadok sa vykoná ďalej? (klik alebo číslica)</source>
        <translation>poccif = %1, pocdel = %2. Který řádek se provede dál? (klik nebo číslice)</translation>
    </message>
    <message>
        <source>(zapísal program)</source>
        <translation>(zapsal program)</translation>
    </message>
    <message>
        <source>Ktoré číslo sa najbližšie pridá do zoznamu? (0, ak už žiadne)</source>
        <translation>Které číslo se nejblíže přidá do seznamu? (0, pokud už žádné)</translation>
    </message>
    <message>
        <source>najbližšie sa pridá %1</source>
        <translation>nejblíže se přidá %1</translation>
    </message>
    <message>
        <source>už sa nepridá žiadne číslo</source>
        <translation>už se nepřidá žádné číslo</translation>
    </message>
    <message>
        <source>žiadne číslo od %1 po %2 nie je deliteľné každou svojou cifrou</source>
        <translation>žádné číslo od %1 do %2 není dělitelné každou svou cifrou</translation>
    </message>
    <message>
        <source>%1 je deliteľné každou svojou cifrou</source>
        <translation>%1 je dělitelné každou svou cifrou</translation>
    </message>
    <message>
        <source>čísla od %1 po %2 nie sú deliteľné každou svojou cifrou, %3 áno</source>
        <translation>čísla od %1 do %2 nejsou dělitelná každou svou cifrou, %3 ano</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: od i hľadaj číslo, ktoré delí každá jeho cifra (0 nedelí nič).</source>
        <translation>✗ Zkus to ještě jednou: od i hledej číslo, které dělí každá jeho cifra (0 nedělí nic).</translation>
    </message>
    <message>
        <source>Riadok 4: čo bude v tomto riadku tabuľky po riadku 7? Napíš cifra, poccif a pocdel, oddelené medzerou</source>
        <translation>Řádek 4: co bude v tomto řádku tabulky po řádku 7? Napiš cifra, poccif a pocdel, oddělené mezerou</translation>
    </message>
    <message>
        <source>cifra := %1 mod 10 = 0, poccif := %2 + 1 = %3 a cifra 0 pocdel nezväčší: pocdel = %4</source>
        <translation>cifra := %1 mod 10 = 0, poccif := %2 + 1 = %3 a cifra 0 pocdel nezvětší: pocdel = %4</translation>
    </message>
    <message>
        <source>cifra := %1 mod 10 = %2, poccif := %3 + 1 = %4 a %5 mod %2 = %6, a tak pocdel = %7</source>
        <translation>cifra := %1 mod 10 = %2, poccif := %3 + 1 = %4 a %5 mod %2 = %6, a tak pocdel = %7</translation>
    </message>
    <message>
        <source>✗ Skús ešte raz: riadok 4 dá poslednú cifru n, riadok 6 pridá k poccif 1 a riadok 7 pridá k pocdel 1, len ak cifra delí i.</source>
        <translation>✗ Zkus to ještě jednou: řádek 4 dá poslední cifru n, řádek 6 přidá k poccif 1 a řádek 7 přidá k pocdel 1, jen když cifra dělí i.</translation>
    </message>
    <message>
        <source>Napíš tri čísla a stlač Enter, Esc preskočí</source>
        <translation>Napiš tři čísla a stiskni Enter, Esc přeskočí</translation>
    </message>
    <message>
        <source>Čítajú sa len číslice 0 až 9, medzery a čiarky</source>
        <translation>Čtou se jen číslice 0 až 9, mezery a čárky</translation>
    </message>
    <message>
        <source>Tri čísla: cifra 0 až 9, poccif a pocdel 0 až 10</source>
        <translation>Tři čísla: cifra 0 až 9, poccif a pocdel 0 až 10</translation>
    </message>
    <message>
        <source>%1 nie je deliteľné každou svojou cifrou, %2 áno</source>
        <translation>%1 není dělitelné každou svou cifrou, %2 ano</translation>
    </message>
    <message>
        <source>poccif = %1 a pocdel = %2 sa nerovnajú, %3 sa nepridá a cyklus for pokračuje riadkom 1</source>
        <translation>poccif = %1 a pocdel = %2 se nerovnají, %3 se nepřidá a cyklus for pokračuje řádkem 1</translation>
    </message>
    <message>
        <source>poccif = %1 a pocdel = %2 sa nerovnajú, %3 sa nepridá a bolo posledné: cyklus for končí riadkom 10</source>
        <translation>poccif = %1 a pocdel = %2 se nerovnají, %3 se nepřidá a bylo poslední: cyklus for končí řádkem 10</translation>
    </message>
</context>
<context>
    <name>Results</name>
    <message>
        <source>Úroveň</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>základná</source>
        <translation>základní</translation>
    </message>
    <message>
        <source>Dátum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Skóre</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>krok</source>
        <translation>krok</translation>
    </message>
    <message>
        <source>riadok</source>
        <translation>řádek</translation>
    </message>
    <message>
        <source>otázka</source>
        <translation>otázka</translation>
    </message>
    <message>
        <source>1. odpoveď</source>
        <translation>1. odpověď</translation>
    </message>
    <message>
        <source>2. odpoveď</source>
        <translation>2. odpověď</translation>
    </message>
    <message>
        <source>správne</source>
        <translation>správně</translation>
    </message>
    <message>
        <source>výsledok</source>
        <translation>výsledek</translation>
    </message>
    <message>
        <source>ťažšia</source>
        <translation>těžší</translation>
    </message>
    <message>
        <source>zmiešaná</source>
        <translation>smíšená</translation>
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
    <message>
        <source>Otázka %1: odpovedz, Esc preskočí</source>
        <translation>Otázka %1: odpověz, Esc přeskočí</translation>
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
<context>
    <name>WindowPicture</name>
    <message>
        <source>Uložiť obrázok okna ako PNG</source>
        <translation>Uložit obrázek okna jako PNG</translation>
    </message>
    <message>
        <source>okno.png</source>
        <translation>okno.png</translation>
    </message>
</context>
</TS>
