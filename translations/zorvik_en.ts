<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zorvik: ćwiczenia z zapisu liczb w systemie dwójkowym, szesnastkowym i w kodzie U2.</source>
        <extracomment>What the program is, at the top of &quot;zorvik --help&quot;.</extracomment>
        <translation>Zorvik: drill in writing numbers in binary, in hexadecimal and in U2 (two&apos;s complement).</translation>
    </message>
    <message>
        <source>Okno w tym języku: %1.</source>
        <extracomment>The option --language in &quot;zorvik --help&quot;; %1 lists the language codes.</extracomment>
        <translation>The window in this language: %1.</translation>
    </message>
    <message>
        <source>język</source>
        <extracomment>The value of --language in &quot;zorvik --help&quot;.</extracomment>
        <translation>language</translation>
    </message>
    <message>
        <source>Platforma okna (wtyczka Qt), np. xcb, wayland lub offscreen.</source>
        <extracomment>Qt&apos;s option -platform in &quot;zorvik --help&quot;.</extracomment>
        <translation>The window&apos;s platform (a Qt plug-in), such as xcb, wayland or offscreen.</translation>
    </message>
    <message>
        <source>nazwa</source>
        <extracomment>The value of -platform and -style in &quot;zorvik --help&quot;.</extracomment>
        <translation>name</translation>
    </message>
    <message>
        <source>Styl kontrolek (wtyczka Qt), np. Fusion.</source>
        <extracomment>Qt&apos;s option -style in &quot;zorvik --help&quot;.</extracomment>
        <translation>The controls&apos; style (a Qt plug-in), such as Fusion.</translation>
    </message>
    <message>
        <source>Układ okna od prawej do lewej.</source>
        <extracomment>Qt&apos;s option -reverse in &quot;zorvik --help&quot;.</extracomment>
        <translation>The window laid out from right to left.</translation>
    </message>
    <message>
        <source>Program nie przyjmuje argumentów: „%1”.</source>
        <extracomment>%1 is what was given on the command line besides the options.</extracomment>
        <translation>The program takes no arguments: “%1”.</translation>
    </message>
    <message>
        <source>Okno nie ma języka „%1”; do wyboru są: %2.</source>
        <extracomment>%1 is the value given, %2 the list of language codes.</extracomment>
        <translation>The window has no language “%1”; the choices are: %2.</translation>
    </message>
    <message>
        <source>Opcja -%1 przyjmuje tylko nazwę wtyczki, nie „%2”.</source>
        <extracomment>%1 is the option (-platform or -style), %2 the value given.</extracomment>
        <translation>The option -%1 takes only a plug-in&apos;s name, not “%2”.</translation>
    </message>
    <message>
        <source>Pokazuje tę pomoc.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Pokazuje wersję programu.</source>
        <translation>Shows the program&apos;s version.</translation>
    </message>
    <message>
        <source>Widok wyraźny: mocniejsze kolory i znak przy każdej odpowiedzi (w oknie F4).</source>
        <extracomment>The option --clear-view in &quot;zorvik --help&quot;; F4 turns the same view on and off in the window.</extracomment>
        <translation>The clear view: stronger colours and a mark by each answer (F4 in the window).</translation>
    </message>
    <message>
        <source>Okno w tej wielkości, od %1 do %2 procent (w oknie Ctrl+plus, Ctrl+minus, Ctrl+0).</source>
        <extracomment>The option --zoom in &quot;zorvik --help&quot;; %1 and %2 are the smallest and the largest size in percent.</extracomment>
        <translation>The window at this size, %1 to %2 percent (Ctrl+plus, Ctrl+minus, Ctrl+0 in the window).</translation>
    </message>
    <message>
        <source>procent</source>
        <extracomment>The value of --zoom in &quot;zorvik --help&quot;.</extracomment>
        <translation>percent</translation>
    </message>
    <message>
        <source>Opcja --zoom przyjmuje liczbę od %2 do %3, nie „%1”.</source>
        <extracomment>%1 is the value given, %2 and %3 the smallest and the largest size in percent.</extracomment>
        <translation>The option --zoom takes a number from %2 to %3, not “%1”.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Zorvik zakończył pracę.</source>
        <extracomment>Shown on the web page in place of the window after Escape ended the program in the browser.</extracomment>
        <translation>Zorvik has ended.</translation>
    </message>
    <message>
        <source>Zacznij od nowa</source>
        <extracomment>The link on the web page that starts the program again after it ended.</extracomment>
        <translation>Start again</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Dobrze, %1 z %2.</source>
        <extracomment>After a fully right check: &quot;right&quot;, then the score, points earned of points possible. Spoken; keep it short, the next task follows three seconds later.</extracomment>
        <translation>Right, %1 of %2.</translation>
    </message>
    <message>
        <source>Dobrze, %1 z %2, %3.</source>
        <extracomment>After a fully right check: &quot;right&quot;, the score (points earned of points possible), then the countdown or the grade (%3). Spoken; keep it short, the next task follows three seconds later.</extracomment>
        <translation>Right, %1 of %2, %3.</translation>
    </message>
    <message>
        <source>Wynik %1 z %2, %3.</source>
        <extracomment>After a check with a wrong half: the score, points earned of points possible, then the countdown or the grade (%3).</extracomment>
        <translation>Score %1 of %2, %3.</translation>
    </message>
    <message>
        <source>Bity dobrze.</source>
        <extracomment>After a check with a wrong half: the bit pattern was right (spoken).</extracomment>
        <translation>Bits right.</translation>
    </message>
    <message>
        <source>Bity źle, poprawne %1.</source>
        <extracomment>A wrong bit pattern, then the right one, bit by bit (spoken).</extracomment>
        <translation>Bits wrong, the right bits are %1.</translation>
    </message>
    <message>
        <source>HEX dobrze.</source>
        <extracomment>After a check with a wrong half: the hexadecimal answer was right (spoken).</extracomment>
        <translation>Hex right.</translation>
    </message>
    <message>
        <source>HEX źle, poprawnie %1.</source>
        <extracomment>A wrong hexadecimal answer, then the right one, digit by digit (spoken).</extracomment>
        <translation>Hex wrong, the right hex is %1.</translation>
    </message>
    <message>
        <source>Liczba dobrze.</source>
        <extracomment>After a check with a wrong half: the decimal value of the U2 pattern was right (spoken).</extracomment>
        <translation>Number right.</translation>
    </message>
    <message>
        <source>Liczba źle, poprawnie %1.</source>
        <extracomment>A wrong decimal answer to the U2 pattern, then the right number (spoken).</extracomment>
        <translation>Number wrong, the right number is %1.</translation>
    </message>
    <message>
        <source>niedostateczny</source>
        <extracomment>Polish school grade 1 of 6, a fail, by its full name (spoken).</extracomment>
        <translation>fail</translation>
    </message>
    <message>
        <source>dopuszczający</source>
        <extracomment>Polish school grade 2 of 6, the lowest pass, by its full name (spoken).</extracomment>
        <translation>pass</translation>
    </message>
    <message>
        <source>dostateczny</source>
        <extracomment>Polish school grade 3 of 6, by its full name (spoken).</extracomment>
        <translation>fair</translation>
    </message>
    <message>
        <source>dobry</source>
        <extracomment>Polish school grade 4 of 6, by its full name (spoken).</extracomment>
        <translation>good</translation>
    </message>
    <message>
        <source>bardzo dobry</source>
        <extracomment>Polish school grade 5 of 6, by its full name (spoken).</extracomment>
        <translation>very good</translation>
    </message>
    <message>
        <source>celujący</source>
        <extracomment>Polish school grade 6 of 6, the best, by its full name (spoken).</extracomment>
        <translation>excellent</translation>
    </message>
    <message numerus="yes">
        <source>do oceny %n</source>
        <extracomment>The checks still needed before a grade is given, 10 down to 1 (spoken).</extracomment>
        <translation>
            <numerusform>%n check to a grade</numerusform>
            <numerusform>%n checks to a grade</numerusform>
        </translation>
    </message>
    <message>
        <source>ocena %1</source>
        <extracomment>The grade (%1, its full name), spoken.</extracomment>
        <translation>grade %1</translation>
    </message>
    <message>
        <source>Zapisz dwójkowo i szesnastkowo liczbę %1.</source>
        <extracomment>The task on the page BIN HEX, spoken: the number to write with the bit boxes and as two hexadecimal digits.</extracomment>
        <translation>Write %1 in binary and in hexadecimal.</translation>
    </message>
    <message>
        <source>Zapisz w kodzie U2 liczbę %1. Odczytaj zapis %2.</source>
        <extracomment>The two tasks on the page U2, spoken: %1 is the number to write as an 8-bit U2 pattern with the bit boxes, %2 the U2 pattern, bit by bit, to read back as a decimal number.</extracomment>
        <translation>Write %1 in U2. Read the pattern %2.</translation>
    </message>
    <message>
        <source>Wyniki. BIN HEX: %1. U2: %2.</source>
        <extracomment>The results page, spoken: the countdown or the grade (%1, %2) of each drill.</extracomment>
        <translation>Results. BIN HEX: %1. U2: %2.</translation>
    </message>
    <message>
        <source>Widok wyraźny włączony.</source>
        <extracomment>Said when the pupil turns on the clear view (F4): stronger colours and a tick or a cross after each expected answer shown.</extracomment>
        <translation>Clear view on.</translation>
    </message>
    <message>
        <source>Widok wyraźny wyłączony.</source>
        <extracomment>Said when the pupil turns the clear view off again (F4).</extracomment>
        <translation>Clear view off.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>BIN HEX</source>
        <extracomment>Page tab of the binary and hexadecimal drill; the school subject&apos;s own name.</extracomment>
        <translation>BIN HEX</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: liczba do zapisania dwójkowo i szesnastkowo</source>
        <translation>BIN HEX drill: the number to write in binary and in hexadecimal</translation>
    </message>
    <message>
        <source>bit 7 (128)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>bit 7 (128)</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: bit liczby w zapisie dwójkowym</source>
        <translation>BIN HEX drill: a bit of the number in binary</translation>
    </message>
    <message>
        <source>bit 6 (64)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>bit 6 (64)</translation>
    </message>
    <message>
        <source>bit 5 (32)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>bit 5 (32)</translation>
    </message>
    <message>
        <source>bit 4 (16)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>bit 4 (16)</translation>
    </message>
    <message>
        <source>bit 3 (8)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>bit 3 (8)</translation>
    </message>
    <message>
        <source>bit 2 (4)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>bit 2 (4)</translation>
    </message>
    <message>
        <source>bit 1 (2)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>bit 1 (2)</translation>
    </message>
    <message>
        <source>bit 0 (1)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>bit 0 (1)</translation>
    </message>
    <message>
        <source>&amp;HEX:</source>
        <extracomment>Caption of the box for the hexadecimal answer; Alt and the &amp; letter move there.</extracomment>
        <translation>&amp;HEX:</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: liczba szesnastkowo, dwie cyfry; Enter sprawdza, F2 powtarza zadanie i wynik, Escape zamyka program</source>
        <translation>BIN HEX drill: the number in hexadecimal, two digits; Enter checks, F2 repeats the task and the result, Escape closes the program</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: poprawna odpowiedź szesnastkowa</source>
        <translation>BIN HEX drill: the right hexadecimal answer</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: sprawdź bity i odpowiedź szesnastkową</source>
        <translation>BIN HEX drill: check the bits and the hexadecimal answer</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks both halves of the answer (also Enter in the answer box).</extracomment>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: nowa liczba</source>
        <translation>BIN HEX drill: a new number</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button: a new task at once, without waiting for the pause after a check.</extracomment>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: twoje bity</source>
        <translation>BIN HEX drill: your bits</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: poprawne bity</source>
        <translation>BIN HEX drill: the right bits</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: ocena albo liczba sprawdzeń brakujących do oceny</source>
        <translation>BIN HEX drill: grade, or the checks still needed for one</translation>
    </message>
    <message>
        <source>nn</source>
        <extracomment>Grade before any check: none yet. The checks then count down from -9- to a grade.</extracomment>
        <translation>n/a</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: wynik, punkty zdobyte z możliwych</source>
        <translation>BIN HEX drill: score, points earned of points possible</translation>
    </message>
    <message>
        <source>Wynik: 0</source>
        <extracomment>Score line of the BIN HEX drill before its first check; from then on it reads &quot;Wynik: earned/possible&quot;.</extracomment>
        <translation>Score: 0</translation>
    </message>
    <message>
        <source>U2</source>
        <extracomment>Page tab of the 8-bit two&apos;s complement drill; U2 is the school subject&apos;s name for two&apos;s complement.</extracomment>
        <translation>U2</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: liczba do zapisania w 8-bitowym kodzie U2</source>
        <translation>U2 drill: the number to write as an 8-bit U2 pattern</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: bit znaku, w kodzie U2 wart -128</source>
        <translation>U2 drill: the sign bit, worth -128 in U2</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: bit liczby w kodzie U2</source>
        <translation>U2 drill: a bit of the number in U2</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: twoje bity</source>
        <translation>U2 drill: your bits</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: poprawny zapis w kodzie U2</source>
        <translation>U2 drill: the right U2 pattern</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: zapis w kodzie U2 do odczytania jako liczba dziesiętna</source>
        <translation>U2 drill: the U2 pattern to read as a decimal number</translation>
    </message>
    <message>
        <source>&amp;Odp.:</source>
        <extracomment>Caption of the box for the decimal answer: short for &quot;Odpowiedź&quot; (answer); Alt and the &amp; letter move there.</extracomment>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: wartość dziesiętna zapisu w kodzie U2; Enter sprawdza, F2 powtarza zadanie i wynik, Escape zamyka program</source>
        <translation>U2 drill: the decimal value of the U2 pattern; Enter checks, F2 repeats the task and the result, Escape closes the program</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: poprawna odpowiedź dziesiętna</source>
        <translation>U2 drill: the right decimal answer</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: ocena albo liczba sprawdzeń brakujących do oceny</source>
        <translation>U2 drill: grade, or the checks still needed for one</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: sprawdź bity i odpowiedź dziesiętną</source>
        <translation>U2 drill: check the bits and the decimal answer</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: nowe liczby</source>
        <translation>U2 drill: new numbers</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: wynik, punkty zdobyte z możliwych</source>
        <translation>U2 drill: score, points earned of points possible</translation>
    </message>
    <message>
        <source>Wynik: 0/-</source>
        <extracomment>Score line of the U2 drill before its first check; from then on it reads &quot;Wynik: earned/possible&quot;.</extracomment>
        <translation>Score: 0/-</translation>
    </message>
    <message>
        <source>&amp;Wyniki</source>
        <extracomment>Page tab of the results: both grades. The &amp; letter is shown underlined but does not switch pages.</extracomment>
        <translation>&amp;Results</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: ocena</source>
        <translation>BIN HEX drill: grade</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: ocena</source>
        <translation>U2 drill: grade</translation>
    </message>
    <message>
        <source>ndst</source>
        <extracomment>Polish school grade 1 of 6, a fail (&quot;niedostateczny&quot;).</extracomment>
        <translation>fail</translation>
    </message>
    <message>
        <source>dop</source>
        <extracomment>Polish school grade 2 of 6, the lowest pass (&quot;dopuszczający&quot;).</extracomment>
        <translation>pass</translation>
    </message>
    <message>
        <source>dst</source>
        <extracomment>Polish school grade 3 of 6 (&quot;dostateczny&quot;).</extracomment>
        <translation>fair</translation>
    </message>
    <message>
        <source>db</source>
        <extracomment>Polish school grade 4 of 6 (&quot;dobry&quot;).</extracomment>
        <translation>good</translation>
    </message>
    <message>
        <source>bdb</source>
        <extracomment>Polish school grade 5 of 6 (&quot;bardzo dobry&quot;).</extracomment>
        <translation>very good</translation>
    </message>
    <message>
        <source>cel</source>
        <extracomment>Polish school grade 6 of 6, the best (&quot;celujący&quot;).</extracomment>
        <translation>excellent</translation>
    </message>
    <message>
        <source>Wynik: %1/%2</source>
        <extracomment>The score line: points earned, then points possible.</extracomment>
        <translation>Score: %1/%2</translation>
    </message>
    <message>
        <source>-%1-</source>
        <extracomment>The checks still needed before a grade is given, 9 down to 1.</extracomment>
        <translation>-%1-</translation>
    </message>
</context>
</TS>
