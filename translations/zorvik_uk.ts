<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Zorvik: ćwiczenia z zapisu liczb w systemie dwójkowym, szesnastkowym i w kodzie U2.</source>
        <extracomment>What the program is, at the top of &quot;zorvik --help&quot;.</extracomment>
        <translation>Zorvik: вправи із запису чисел у двійковій і шістнадцятковій системах та в додатковому коді U2.</translation>
    </message>
    <message>
        <source>Okno w tym języku: %1.</source>
        <extracomment>The option --language in &quot;zorvik --help&quot;; %1 lists the language codes.</extracomment>
        <translation>Вікно цією мовою: %1.</translation>
    </message>
    <message>
        <source>język</source>
        <extracomment>The value of --language in &quot;zorvik --help&quot;.</extracomment>
        <translation>мова</translation>
    </message>
    <message>
        <source>Platforma okna (wtyczka Qt), np. xcb, wayland lub offscreen.</source>
        <extracomment>Qt&apos;s option -platform in &quot;zorvik --help&quot;.</extracomment>
        <translation>Платформа вікна (додаток Qt), наприклад xcb, wayland або offscreen.</translation>
    </message>
    <message>
        <source>nazwa</source>
        <extracomment>The value of -platform and -style in &quot;zorvik --help&quot;.</extracomment>
        <translation>назва</translation>
    </message>
    <message>
        <source>Styl kontrolek (wtyczka Qt), np. Fusion.</source>
        <extracomment>Qt&apos;s option -style in &quot;zorvik --help&quot;.</extracomment>
        <translation>Стиль елементів керування (додаток Qt), наприклад Fusion.</translation>
    </message>
    <message>
        <source>Układ okna od prawej do lewej.</source>
        <extracomment>Qt&apos;s option -reverse in &quot;zorvik --help&quot;.</extracomment>
        <translation>Вікно, розміщене справа наліво.</translation>
    </message>
    <message>
        <source>Program nie przyjmuje argumentów: „%1”.</source>
        <extracomment>%1 is what was given on the command line besides the options.</extracomment>
        <translation>Програма не приймає аргументів: «%1».</translation>
    </message>
    <message>
        <source>Okno nie ma języka „%1”; do wyboru są: %2.</source>
        <extracomment>%1 is the value given, %2 the list of language codes.</extracomment>
        <translation>Вікно не має мови «%1»; можна вибрати: %2.</translation>
    </message>
    <message>
        <source>Opcja -%1 przyjmuje tylko nazwę wtyczki, nie „%2”.</source>
        <extracomment>%1 is the option (-platform or -style), %2 the value given.</extracomment>
        <translation>Параметр -%1 приймає лише назву додатка, а не «%2».</translation>
    </message>
    <message>
        <source>Pokazuje tę pomoc.</source>
        <translation>Показує цю довідку.</translation>
    </message>
    <message>
        <source>Pokazuje wersję programu.</source>
        <translation>Показує версію програми.</translation>
    </message>
    <message>
        <source>Widok wyraźny: mocniejsze kolory i znak przy każdej odpowiedzi (w oknie F4).</source>
        <extracomment>The option --clear-view in &quot;zorvik --help&quot;; F4 turns the same view on and off in the window.</extracomment>
        <translation>Чіткий вигляд: яскравіші кольори й позначка біля кожної відповіді (у вікні F4).</translation>
    </message>
    <message>
        <source>Okno w tej wielkości, od %1 do %2 procent (w oknie Ctrl+plus, Ctrl+minus, Ctrl+0).</source>
        <extracomment>The option --zoom in &quot;zorvik --help&quot;; %1 and %2 are the smallest and the largest size in percent.</extracomment>
        <translation>Вікно такого розміру, від %1 до %2 відсотків (у вікні Ctrl+плюс, Ctrl+мінус, Ctrl+0).</translation>
    </message>
    <message>
        <source>procent</source>
        <extracomment>The value of --zoom in &quot;zorvik --help&quot;.</extracomment>
        <translation>відсотки</translation>
    </message>
    <message>
        <source>Opcja --zoom przyjmuje liczbę od %2 do %3, nie „%1”.</source>
        <extracomment>%1 is the value given, %2 and %3 the smallest and the largest size in percent.</extracomment>
        <translation>Параметр --zoom приймає число від %2 до %3, а не «%1».</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Zorvik zakończył pracę.</source>
        <extracomment>Shown on the web page in place of the window after Escape ended the program in the browser.</extracomment>
        <translation>Zorvik завершив роботу.</translation>
    </message>
    <message>
        <source>Zacznij od nowa</source>
        <extracomment>The link on the web page that starts the program again after it ended.</extracomment>
        <translation>Почати знову</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>Dobrze, %1 z %2.</source>
        <extracomment>After a fully right check: &quot;right&quot;, then the score, points earned of points possible. Spoken; keep it short, the next task follows three seconds later.</extracomment>
        <translatorcomment>Spoken after a right check, which the next task follows three seconds later, so it must be short: &quot;Вірно&quot; is shorter for espeak-ng than &quot;Правильно&quot;.</translatorcomment>
        <translation>Вірно, %1 з %2.</translation>
    </message>
    <message>
        <source>Dobrze, %1 z %2, %3.</source>
        <extracomment>After a fully right check: &quot;right&quot;, the score (points earned of points possible), then the countdown or the grade (%3). Spoken; keep it short, the next task follows three seconds later.</extracomment>
        <translatorcomment>Spoken after a right check, which the next task follows three seconds later, so it must be short: &quot;Вірно&quot; is shorter for espeak-ng than &quot;Правильно&quot;.</translatorcomment>
        <translation>Вірно, %1 з %2, %3.</translation>
    </message>
    <message>
        <source>Wynik %1 z %2, %3.</source>
        <extracomment>After a check with a wrong half: the score, points earned of points possible, then the countdown or the grade (%3).</extracomment>
        <translation>Бали %1 з %2, %3.</translation>
    </message>
    <message>
        <source>Bity dobrze.</source>
        <extracomment>After a check with a wrong half: the bit pattern was right (spoken).</extracomment>
        <translation>Біти правильно.</translation>
    </message>
    <message>
        <source>Bity źle, poprawne %1.</source>
        <extracomment>A wrong bit pattern, then the right one, bit by bit (spoken).</extracomment>
        <translation>Біти неправильно, правильні %1.</translation>
    </message>
    <message>
        <source>HEX dobrze.</source>
        <extracomment>After a check with a wrong half: the hexadecimal answer was right (spoken).</extracomment>
        <translation>HEX правильно.</translation>
    </message>
    <message>
        <source>HEX źle, poprawnie %1.</source>
        <extracomment>A wrong hexadecimal answer, then the right one, digit by digit (spoken).</extracomment>
        <translation>HEX неправильно, правильна відповідь %1.</translation>
    </message>
    <message>
        <source>Liczba dobrze.</source>
        <extracomment>After a check with a wrong half: the decimal value of the U2 pattern was right (spoken).</extracomment>
        <translation>Число правильно.</translation>
    </message>
    <message>
        <source>Liczba źle, poprawnie %1.</source>
        <extracomment>A wrong decimal answer to the U2 pattern, then the right number (spoken).</extracomment>
        <translation>Число неправильно, правильне %1.</translation>
    </message>
    <message>
        <source>niedostateczny</source>
        <extracomment>Polish school grade 1 of 6, a fail, by its full name (spoken).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school) by the word a Ukrainian school uses for that standing, as the Polish window says only the grade&apos;s name. The window shows the grade&apos;s number on the Polish scale beside the word; speech, which must end before the next task three seconds after a right check, has no time for both.</translatorcomment>
        <translation>незадовільно</translation>
    </message>
    <message>
        <source>dopuszczający</source>
        <extracomment>Polish school grade 2 of 6, the lowest pass, by its full name (spoken).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school) by the word a Ukrainian school uses for that standing, as the Polish window says only the grade&apos;s name. The window shows the grade&apos;s number on the Polish scale beside the word; speech, which must end before the next task three seconds after a right check, has no time for both.</translatorcomment>
        <translation>допустимо</translation>
    </message>
    <message>
        <source>dostateczny</source>
        <extracomment>Polish school grade 3 of 6, by its full name (spoken).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school) by the word a Ukrainian school uses for that standing, as the Polish window says only the grade&apos;s name. The window shows the grade&apos;s number on the Polish scale beside the word; speech, which must end before the next task three seconds after a right check, has no time for both.</translatorcomment>
        <translation>задовільно</translation>
    </message>
    <message>
        <source>dobry</source>
        <extracomment>Polish school grade 4 of 6, by its full name (spoken).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school) by the word a Ukrainian school uses for that standing, as the Polish window says only the grade&apos;s name. The window shows the grade&apos;s number on the Polish scale beside the word; speech, which must end before the next task three seconds after a right check, has no time for both.</translatorcomment>
        <translation>добре</translation>
    </message>
    <message>
        <source>bardzo dobry</source>
        <extracomment>Polish school grade 5 of 6, by its full name (spoken).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school) by the word a Ukrainian school uses for that standing, as the Polish window says only the grade&apos;s name. The window shows the grade&apos;s number on the Polish scale beside the word; speech, which must end before the next task three seconds after a right check, has no time for both.</translatorcomment>
        <translation>дуже добре</translation>
    </message>
    <message>
        <source>celujący</source>
        <extracomment>Polish school grade 6 of 6, the best, by its full name (spoken).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school) by the word a Ukrainian school uses for that standing, as the Polish window says only the grade&apos;s name. The window shows the grade&apos;s number on the Polish scale beside the word; speech, which must end before the next task three seconds after a right check, has no time for both.</translatorcomment>
        <translation>відмінно</translation>
    </message>
    <message numerus="yes">
        <source>do oceny %n</source>
        <extracomment>The checks still needed before a grade is given, 10 down to 1 (spoken).</extracomment>
        <translatorcomment>&quot;%n more checks&quot;: shorter spoken than &quot;до оцінки&quot;, which the right-check feedback has no time for. Three forms: 1 (and 21, 31...) перевірка; 2-4 перевірки; 5-20 перевірок.</translatorcomment>
        <translation>
            <numerusform>ще %n перевірка</numerusform>
            <numerusform>ще %n перевірки</numerusform>
            <numerusform>ще %n перевірок</numerusform>
        </translation>
    </message>
    <message>
        <source>ocena %1</source>
        <extracomment>The grade (%1, its full name), spoken.</extracomment>
        <translation>оцінка %1</translation>
    </message>
    <message>
        <source>Zapisz dwójkowo i szesnastkowo liczbę %1.</source>
        <extracomment>The task on the page BIN HEX, spoken: the number to write with the bit boxes and as two hexadecimal digits.</extracomment>
        <translatorcomment>Двійкова і шістнадцяткова система числення: the terms of Ukrainian informatics textbooks.</translatorcomment>
        <translation>Запиши число %1 у двійковій і шістнадцятковій системі.</translation>
    </message>
    <message>
        <source>Zapisz w kodzie U2 liczbę %1. Odczytaj zapis %2.</source>
        <extracomment>The two tasks on the page U2, spoken: %1 is the number to write as an 8-bit U2 pattern with the bit boxes, %2 the U2 pattern, bit by bit, to read back as a decimal number.</extracomment>
        <translatorcomment>U2 is the Polish school&apos;s name for two&apos;s complement; Ukrainian informatics textbooks call it &quot;додатковий код&quot; (beside &quot;прямий код&quot; and &quot;обернений код&quot;), so the text says both.</translatorcomment>
        <translation>Запиши число %1 у додатковому коді U2. Прочитай запис %2.</translation>
    </message>
    <message>
        <source>Wyniki. BIN HEX: %1. U2: %2.</source>
        <extracomment>The results page, spoken: the countdown or the grade (%1, %2) of each drill.</extracomment>
        <translation>Результати. BIN HEX: %1. U2: %2.</translation>
    </message>
    <message>
        <source>Widok wyraźny włączony.</source>
        <extracomment>Said when the pupil turns on the clear view (F4): stronger colours and a tick or a cross after each expected answer shown.</extracomment>
        <translation>Чіткий вигляд увімкнено.</translation>
    </message>
    <message>
        <source>Widok wyraźny wyłączony.</source>
        <extracomment>Said when the pupil turns the clear view off again (F4).</extracomment>
        <translation>Чіткий вигляд вимкнено.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>BIN HEX</source>
        <extracomment>Page tab of the binary and hexadecimal drill; the school subject&apos;s own name.</extracomment>
        <translatorcomment>Kept: the page&apos;s name in the Polish school, which the teacher uses.</translatorcomment>
        <translation>BIN HEX</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: liczba do zapisania dwójkowo i szesnastkowo</source>
        <translation>Вправа BIN HEX: число, яке треба записати у двійковій і шістнадцятковій системі</translation>
    </message>
    <message>
        <source>bit 7 (128)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>біт 7 (128)</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: bit liczby w zapisie dwójkowym</source>
        <translation>Вправа BIN HEX: біт числа у двійковому записі</translation>
    </message>
    <message>
        <source>bit 6 (64)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>біт 6 (64)</translation>
    </message>
    <message>
        <source>bit 5 (32)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>біт 5 (32)</translation>
    </message>
    <message>
        <source>bit 4 (16)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>біт 4 (16)</translation>
    </message>
    <message>
        <source>bit 3 (8)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>біт 3 (8)</translation>
    </message>
    <message>
        <source>bit 2 (4)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>біт 2 (4)</translation>
    </message>
    <message>
        <source>bit 1 (2)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>біт 1 (2)</translation>
    </message>
    <message>
        <source>bit 0 (1)</source>
        <extracomment>Accessible name of a bit box: the bit&apos;s position, 7 the highest, and its value in brackets.</extracomment>
        <translation>біт 0 (1)</translation>
    </message>
    <message>
        <source>&amp;HEX:</source>
        <extracomment>Caption of the box for the hexadecimal answer; Alt and the &amp; letter move there.</extracomment>
        <translatorcomment>Kept: HEX is what the pupil types there, and H a Latin letter, which works on any keyboard layout.</translatorcomment>
        <translation>&amp;HEX:</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: liczba szesnastkowo, dwie cyfry; Enter sprawdza, F2 powtarza zadanie i wynik, Escape zamyka program</source>
        <translation>Вправа BIN HEX: число в шістнадцятковій системі, дві цифри; Enter перевіряє, F2 повторює завдання і результат, Escape закриває програму</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: poprawna odpowiedź szesnastkowa</source>
        <translation>Вправа BIN HEX: правильна шістнадцяткова відповідь</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: sprawdź bity i odpowiedź szesnastkową</source>
        <translation>Вправа BIN HEX: перевірити біти і шістнадцяткову відповідь</translation>
    </message>
    <message>
        <source>&amp;Check</source>
        <extracomment>Button: checks both halves of the answer (also Enter in the answer box).</extracomment>
        <translatorcomment>The Latin letter in brackets is the Polish window&apos;s: a Polish school&apos;s computers have a Latin keyboard layout, on which a Cyrillic letter cannot be typed, and Qt also finds the Latin letter on a Ukrainian layout. Alt and the same key work for the whole class.</translatorcomment>
        <translation>ОК (&amp;C)</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: nowa liczba</source>
        <translation>Вправа BIN HEX: нове число</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <extracomment>Button: a new task at once, without waiting for the pause after a check.</extracomment>
        <translatorcomment>The Latin letter in brackets is the Polish window&apos;s: a Polish school&apos;s computers have a Latin keyboard layout, on which a Cyrillic letter cannot be typed, and Qt also finds the Latin letter on a Ukrainian layout. Alt and the same key work for the whole class.</translatorcomment>
        <translation>Далі (&amp;N)</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: twoje bity</source>
        <translation>Вправа BIN HEX: твої біти</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: poprawne bity</source>
        <translation>Вправа BIN HEX: правильні біти</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: ocena albo liczba sprawdzeń brakujących do oceny</source>
        <translation>Вправа BIN HEX: оцінка або скільки перевірок залишилося до оцінки</translation>
    </message>
    <message>
        <source>nn</source>
        <extracomment>Grade before any check: none yet. The checks then count down from -9- to a grade.</extracomment>
        <translatorcomment>&quot;Не атестовано&quot;, as a Ukrainian school&apos;s diary writes it: no grade yet.</translatorcomment>
        <translation>н/а</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: wynik, punkty zdobyte z możliwych</source>
        <translation>Вправа BIN HEX: бали, здобуті з можливих</translation>
    </message>
    <message>
        <source>Wynik: 0</source>
        <extracomment>Score line of the BIN HEX drill before its first check; from then on it reads &quot;Wynik: earned/possible&quot;.</extracomment>
        <translatorcomment>&quot;Бали&quot; (points) rather than &quot;Результат&quot;: the line counts points, and it is short.</translatorcomment>
        <translation>Бали: 0</translation>
    </message>
    <message>
        <source>U2</source>
        <extracomment>Page tab of the 8-bit two&apos;s complement drill; U2 is the school subject&apos;s name for two&apos;s complement.</extracomment>
        <translatorcomment>U2 is the Polish school&apos;s name for two&apos;s complement; Ukrainian informatics textbooks call it &quot;додатковий код&quot; (beside &quot;прямий код&quot; and &quot;обернений код&quot;), so the text says both.</translatorcomment>
        <translation>U2</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: liczba do zapisania w 8-bitowym kodzie U2</source>
        <translatorcomment>U2 is the Polish school&apos;s name for two&apos;s complement; Ukrainian informatics textbooks call it &quot;додатковий код&quot; (beside &quot;прямий код&quot; and &quot;обернений код&quot;), so the text says both.</translatorcomment>
        <translation>Вправа U2: число, яке треба записати 8-бітним додатковим кодом</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: bit znaku, w kodzie U2 wart -128</source>
        <translation>Вправа U2: знаковий біт, у додатковому коді його вага -128</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: bit liczby w kodzie U2</source>
        <translation>Вправа U2: біт числа в додатковому коді</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: twoje bity</source>
        <translation>Вправа U2: твої біти</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: poprawny zapis w kodzie U2</source>
        <translation>Вправа U2: правильний запис у додатковому коді</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: zapis w kodzie U2 do odczytania jako liczba dziesiętna</source>
        <translation>Вправа U2: запис у додатковому коді, який треба прочитати як десяткове число</translation>
    </message>
    <message>
        <source>&amp;Odp.:</source>
        <extracomment>Caption of the box for the decimal answer: short for &quot;Odpowiedź&quot; (answer); Alt and the &amp; letter move there.</extracomment>
        <translatorcomment>Short for &quot;Відповідь&quot; (answer). The Latin letter in brackets is the Polish window&apos;s: a Polish school&apos;s computers have a Latin keyboard layout, on which a Cyrillic letter cannot be typed, and Qt also finds the Latin letter on a Ukrainian layout. Alt and the same key work for the whole class.</translatorcomment>
        <translation>Відп. (&amp;O):</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: wartość dziesiętna zapisu w kodzie U2; Enter sprawdza, F2 powtarza zadanie i wynik, Escape zamyka program</source>
        <translation>Вправа U2: десяткове значення запису в додатковому коді; Enter перевіряє, F2 повторює завдання і результат, Escape закриває програму</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: poprawna odpowiedź dziesiętna</source>
        <translation>Вправа U2: правильна десяткова відповідь</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: ocena albo liczba sprawdzeń brakujących do oceny</source>
        <translation>Вправа U2: оцінка або скільки перевірок залишилося до оцінки</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: sprawdź bity i odpowiedź dziesiętną</source>
        <translation>Вправа U2: перевірити біти і десяткову відповідь</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: nowe liczby</source>
        <translation>Вправа U2: нові числа</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: wynik, punkty zdobyte z możliwych</source>
        <translation>Вправа U2: бали, здобуті з можливих</translation>
    </message>
    <message>
        <source>Wynik: 0/-</source>
        <extracomment>Score line of the U2 drill before its first check; from then on it reads &quot;Wynik: earned/possible&quot;.</extracomment>
        <translation>Бали: 0/-</translation>
    </message>
    <message>
        <source>&amp;Wyniki</source>
        <extracomment>Page tab of the results: both grades. The &amp; letter is shown underlined but does not switch pages.</extracomment>
        <translatorcomment>The Latin letter in brackets is the Polish window&apos;s: a Polish school&apos;s computers have a Latin keyboard layout, on which a Cyrillic letter cannot be typed, and Qt also finds the Latin letter on a Ukrainian layout. Alt and the same key work for the whole class.</translatorcomment>
        <translation>Результати (&amp;W)</translation>
    </message>
    <message>
        <source>Ćwiczenie BIN HEX: ocena</source>
        <translation>Вправа BIN HEX: оцінка</translation>
    </message>
    <message>
        <source>Ćwiczenie U2: ocena</source>
        <translation>Вправа U2: оцінка</translation>
    </message>
    <message>
        <source>ndst</source>
        <extracomment>Polish school grade 1 of 6, a fail (&quot;niedostateczny&quot;).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school): its number on the Polish scale, which the school&apos;s diary shows, then the word a Ukrainian school uses for that standing. 6 is the best and 1 a fail, unlike the Ukrainian 12-point scale.</translatorcomment>
        <translation>1 незадов.</translation>
    </message>
    <message>
        <source>dop</source>
        <extracomment>Polish school grade 2 of 6, the lowest pass (&quot;dopuszczający&quot;).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school): its number on the Polish scale, which the school&apos;s diary shows, then the word a Ukrainian school uses for that standing. 6 is the best and 1 a fail, unlike the Ukrainian 12-point scale.</translatorcomment>
        <translation>2 допуст.</translation>
    </message>
    <message>
        <source>dst</source>
        <extracomment>Polish school grade 3 of 6 (&quot;dostateczny&quot;).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school): its number on the Polish scale, which the school&apos;s diary shows, then the word a Ukrainian school uses for that standing. 6 is the best and 1 a fail, unlike the Ukrainian 12-point scale.</translatorcomment>
        <translation>3 задов.</translation>
    </message>
    <message>
        <source>db</source>
        <extracomment>Polish school grade 4 of 6 (&quot;dobry&quot;).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school): its number on the Polish scale, which the school&apos;s diary shows, then the word a Ukrainian school uses for that standing. 6 is the best and 1 a fail, unlike the Ukrainian 12-point scale.</translatorcomment>
        <translation>4 добре</translation>
    </message>
    <message>
        <source>bdb</source>
        <extracomment>Polish school grade 5 of 6 (&quot;bardzo dobry&quot;).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school): its number on the Polish scale, which the school&apos;s diary shows, then the word a Ukrainian school uses for that standing. 6 is the best and 1 a fail, unlike the Ukrainian 12-point scale.</translatorcomment>
        <translation>5 д. добре</translation>
    </message>
    <message>
        <source>cel</source>
        <extracomment>Polish school grade 6 of 6, the best (&quot;celujący&quot;).</extracomment>
        <translatorcomment>The Polish school&apos;s grade (the pupil is graded in a Polish school): its number on the Polish scale, which the school&apos;s diary shows, then the word a Ukrainian school uses for that standing. 6 is the best and 1 a fail, unlike the Ukrainian 12-point scale.</translatorcomment>
        <translation>6 відмінно</translation>
    </message>
    <message>
        <source>Wynik: %1/%2</source>
        <extracomment>The score line: points earned, then points possible.</extracomment>
        <translation>Бали: %1/%2</translation>
    </message>
    <message>
        <source>-%1-</source>
        <extracomment>The checks still needed before a grade is given, 9 down to 1.</extracomment>
        <translatorcomment>Kept: the countdown is a number between dashes in every language.</translatorcomment>
        <translation>-%1-</translation>
    </message>
</context>
</TS>
