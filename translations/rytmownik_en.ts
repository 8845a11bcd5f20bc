<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pl">
<context>
    <name>Artwork</name>
    <message>
        <source>ROZGRZEWKA</source>
        <translation>WARM-UP</translation>
    </message>
    <message>
        <source>ROZGRYWKA</source>
        <translation>CHALLENGE</translation>
    </message>
    <message>
        <source>Zasady</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>© Autorzy programu Rytmownik · wolne oprogramowanie · gra o szlaczkach dla dzieci</source>
        <translation>© The authors of Rytmownik · free software · a game about patterns for children</translation>
    </message>
    <message>
        <source>gra o szlaczkach dla dzieci</source>
        <translation>a game about patterns for children</translation>
    </message>
    <message>
        <source>Cel gry: </source>
        <translation>Goal: </translation>
    </message>
    <message>
        <source>odkryć, jak zbudowany jest szlaczek, czyli jakie obrazki i w jakiej kolejności się w nim powtarzają.</source>
        <translation>find out how the pattern is made, that is which pictures repeat in it and in what order.</translation>
    </message>
    <message>
        <source>Zadanie: </source>
        <translation>Task: </translation>
    </message>
    <message>
        <source>odpowiedzieć na pytania, jaki obrazek stoi na wskazanym miejscu szlaczka.</source>
        <translation>answer the questions about which picture is at a given place of the pattern.</translation>
    </message>
    <message>
        <source>Im mniej miejsc odkryjesz, tym lepszy wynik!</source>
        <translation>The fewer places you uncover, the better your score!</translation>
    </message>
    <message>
        <source>Zacznij od ROZGRZEWKI: w niej pytania widać od razu.</source>
        <translation>Begin with the WARM-UP: there you see the questions at once.</translation>
    </message>
    <message>
        <source>Wybierz poziom gry od 1 do 7: owoce, warzywa, zwierzęta albo postacie.</source>
        <translation>Choose a level from 1 to 7: fruit, vegetables, animals or children.</translation>
    </message>
    <message>
        <source>Naciśnij przycisk Start, aby rozpocząć grę.</source>
        <translation>Press the Start button to begin a game.</translation>
    </message>
    <message>
        <source>Klikaj zakryte miejsca szlaczka, aby je odkryć. Suwakiem przesuwasz szlaczek.</source>
        <translation>Click covered places of the pattern to uncover them. The slider moves the pattern.</translation>
    </message>
    <message>
        <source>Odpowiadaj, klikając w górnym pasku odkryty obrazek, który stoi na miejscu z pytania.</source>
        <translation>Answer by clicking an uncovered picture in the top strip that is the same as the one at the question’s place.</translation>
    </message>
    <message>
        <source>Gdy już umiesz, przejdź do ROZGRYWKI: wtedy liczy się Twój wynik.</source>
        <translation>When you can do it, go to the CHALLENGE: there your score counts.</translation>
    </message>
    <message>
        <source>Uważaj na zablokowane miejsca: odkrycie miejsca może zablokować jego sąsiadów.</source>
        <translation>Watch out for locked places: uncovering a place can lock its neighbours.</translation>
    </message>
    <message>
        <source>Gdy znasz już regułę szlaczka, naciśnij zapaloną żarówkę i odpowiadaj na pytania.</source>
        <translation>When you know the rule of the pattern, press the light bulb that is on and answer the questions.</translation>
    </message>
    <message>
        <source>Druga żarówka pozwala wrócić do odkrywania, ale wtedy wynik nie zostanie zapisany.</source>
        <translation>The other light bulb takes you back to uncovering, but then your score will not be saved.</translation>
    </message>
    <message>
        <source>Kliknij, aby zamknąć</source>
        <translation>Click to close</translation>
    </message>
    <message>
        <source>Rytmownik · gra o szlaczkach dla dzieci · wolne oprogramowanie</source>
        <translation>Rytmownik · a game about patterns for children · free software</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Szlaczek zbudowany jest z jednego powtarzającego się piktogramu.</source>
        <translation>The pattern is made of one picture that repeats.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>The pattern is made of two pictures that repeat following a rule.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>The pattern is made of three pictures that repeat following a rule.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>The pattern is made of four pictures that repeat following a rule.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z pięciu powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>The pattern is made of five pictures that repeat following a rule.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z sześciu powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>The pattern is made of six pictures that repeat following a rule.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z siedmiu powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>The pattern is made of seven pictures that repeat following a rule.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z ośmiu powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>The pattern is made of eight pictures that repeat following a rule.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co trzy miejsca.</source>
        <translation>The pattern is made of two pictures that repeat every three places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co cztery miejsca.</source>
        <translation>The pattern is made of two pictures that repeat every four places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co pięć miejsc.</source>
        <translation>The pattern is made of two pictures that repeat every five places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co sześć miejsc.</source>
        <translation>The pattern is made of two pictures that repeat every six places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>The pattern is made of two pictures that repeat every seven places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>The pattern is made of two pictures that repeat every eight places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co cztery miejsca.</source>
        <translation>The pattern is made of three pictures that repeat every four places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co pięć miejsc.</source>
        <translation>The pattern is made of three pictures that repeat every five places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co sześć miejsc.</source>
        <translation>The pattern is made of three pictures that repeat every six places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>The pattern is made of three pictures that repeat every seven places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>The pattern is made of three pictures that repeat every eight places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co pięć miejsc.</source>
        <translation>The pattern is made of four pictures that repeat every five places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co sześć miejsc.</source>
        <translation>The pattern is made of four pictures that repeat every six places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>The pattern is made of four pictures that repeat every seven places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>The pattern is made of four pictures that repeat every eight places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co sześć miejsc.</source>
        <translation>The pattern is made of five pictures that repeat every six places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>The pattern is made of five pictures that repeat every seven places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>The pattern is made of five pictures that repeat every eight places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z sześciu piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>The pattern is made of six pictures that repeat every seven places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z sześciu piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>The pattern is made of six pictures that repeat every eight places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z siedmiu piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>The pattern is made of seven pictures that repeat every eight places.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z kilku piktogramów, które powtarzają się zgodnie z pewną regułą.</source>
        <translation>The pattern is made of several pictures that repeat following a rule.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>ŹLE </source>
        <translation>WRONG </translation>
    </message>
    <message>
        <source>DOBRZE </source>
        <translation>RIGHT </translation>
    </message>
    <message>
        <source> i </source>
        <translation> and </translation>
    </message>
    <message>
        <source>   WYBÓR ODPOWIEDZI</source>
        <translation>   CHOOSE THE ANSWER</translation>
    </message>
    <message>
        <source>   MIEJSCA ODKRYTE</source>
        <translation>   UNCOVERED PLACES</translation>
    </message>
    <message>
        <source>Następna gra</source>
        <translation>Next game</translation>
    </message>
    <message>
        <source>Rezygnuję z kontynuacji tej gry</source>
        <translation>Stop this game</translation>
    </message>
    <message>
        <source>   MIEJSCA ODKRYTE I WYBÓR ODPOWIEDZI</source>
        <translation>   UNCOVERED PLACES AND CHOOSING THE ANSWER</translation>
    </message>
    <message numerus="yes">
        <source>Na pytania o miejsca %1 nie można już odpowiedzieć, bo tych obrazków nie da się już odkryć w pasku u góry.</source>
        <translation>
            <numerusform>You can’t answer the question about place %1 now: that picture can’t be uncovered in the top strip.</numerusform>
            <numerusform>You can’t answer the questions about places %1 now: those pictures can’t be uncovered in the top strip.</numerusform>
        </translation>
    </message>
    <message>
        <source> Naciśnij dwa razy Start, aby zacząć nową grę.</source>
        <translation> Press Start twice to begin a new game.</translation>
    </message>
</context>
<context>
    <name>Screen_Reader</name>
    <message>
        <source>Rozpocznij grę</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>Wiem</source>
        <translation>I know</translation>
    </message>
    <message>
        <source>Nie wiem</source>
        <translation>I don’t know</translation>
    </message>
    <message>
        <source>Rozgrywka</source>
        <translation>Challenge</translation>
    </message>
    <message>
        <source>Poziom 1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>Poziom 2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>Poziom 3</source>
        <translation>Level 3</translation>
    </message>
    <message>
        <source>Poziom 4</source>
        <translation>Level 4</translation>
    </message>
    <message>
        <source>Poziom 5</source>
        <translation>Level 5</translation>
    </message>
    <message>
        <source>Poziom 6</source>
        <translation>Level 6</translation>
    </message>
    <message>
        <source>Poziom 7</source>
        <translation>Level 7</translation>
    </message>
    <message>
        <source>Miejsca odkryte</source>
        <translation>Uncovered places</translation>
    </message>
    <message>
        <source>Numery miejsc odkrytych</source>
        <translation>Numbers of the uncovered places</translation>
    </message>
    <message>
        <source>Przewijanie szlaczka</source>
        <translation>Scrolling the pattern</translation>
    </message>
    <message>
        <source>Szlaczek</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>Numery miejsc szlaczka</source>
        <translation>Place numbers of the pattern</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>How the pattern is made</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>dobrze</source>
        <translation>right</translation>
    </message>
    <message>
        <source>źle</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>odpowiedź</source>
        <translation>answer</translation>
    </message>
    <message>
        <source>Wycisz dźwięki</source>
        <translation>Mute the sounds</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Odznaka projektu</source>
        <translation>Project badge</translation>
    </message>
    <message>
        <source>Twoje najlepsze wyniki</source>
        <translation>Your best scores</translation>
    </message>
    <message>
        <source>miejsce %1, %2</source>
        <translation>place %1, %2</translation>
    </message>
    <message>
        <source>miejsce %1, zakryte</source>
        <translation>place %1, covered</translation>
    </message>
    <message>
        <source>miejsce %1, zablokowane</source>
        <translation>place %1, locked</translation>
    </message>
    <message>
        <source>miejsce %1, pytanie</source>
        <translation>place %1, question</translation>
    </message>
    <message>
        <source>miejsce %1, bieżące pytanie</source>
        <translation>place %1, question now</translation>
    </message>
    <message>
        <source>obrazek</source>
        <translation>picture</translation>
    </message>
    <message>
        <source>brak pytania</source>
        <translation>no question</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>no answer</translation>
    </message>
    <message>
        <source>Autorzy programu Rytmownik, wolne oprogramowanie, gra o szlaczkach dla dzieci</source>
        <translation>The authors of Rytmownik, free software, a game about patterns for children</translation>
    </message>
    <message>
        <source>Zakończ grę</source>
        <translation>End the game</translation>
    </message>
    <message>
        <source>Rozgrzewka</source>
        <translation>Warm-up</translation>
    </message>
    <message>
        <source>pytanie, który obrazek stoi na miejscu %1</source>
        <translation>question, which picture is at place %1</translation>
    </message>
    <message>
        <source>pytanie o miejsce %1, odpowiedź dobra</source>
        <translation>question about place %1, answered right</translation>
    </message>
    <message>
        <source>nowa gra, %1, poziom %2</source>
        <translation>new game, %1, level %2</translation>
    </message>
    <message>
        <source>gra przerwana</source>
        <translation>game stopped</translation>
    </message>
    <message>
        <source>miejsca od %1 do %2</source>
        <translation>places %1 to %2</translation>
    </message>
    <message>
        <source>początek szlaczka</source>
        <translation>start of the pattern</translation>
    </message>
    <message>
        <source>koniec szlaczka</source>
        <translation>end of the pattern</translation>
    </message>
    <message>
        <source>Rytmownik</source>
        <translation>Rytmownik</translation>
    </message>
    <message numerus="yes">
        <source>odkryto %n miejsc</source>
        <translation>
            <numerusform>%n place uncovered</numerusform>
            <numerusform>%n places uncovered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>najlepszy wynik na poziomie %1, %n miejsc</source>
        <translation>
            <numerusform>best score on level %1, %n place</numerusform>
            <numerusform>best score on level %1, %n places</numerusform>
        </translation>
    </message>
    <message>
        <source>najlepszy wynik na poziomie %1, jeszcze brak</source>
        <translation>best score on level %1, none yet</translation>
    </message>
    <message numerus="yes">
        <source>dobrze, wszystkie odpowiedzi dobre, koniec gry, odkryto %n miejsc</source>
        <translation>
            <numerusform>right, all your answers are right, you did it, %n place uncovered</numerusform>
            <numerusform>right, all your answers are right, you did it, %n places uncovered</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dobrze, koniec gry, odkryto %n miejsc, wynik nie będzie zapisany</source>
        <translation>
            <numerusform>right, you finished the game, %n place uncovered, this score will not be saved</numerusform>
            <numerusform>right, you finished the game, %n places uncovered, this score will not be saved</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Rozdzielczość monitora jest ustawiona niestandardowo na %1 ppi - ale program zostanie uruchomiony</source>
        <translation>The screen resolution is set to an unusual %1 ppi - but the program will start</translation>
    </message>
    <message>
        <source>Rozdzielczość monitora jest ustawiona niestandardowo na %1 ppi - program nie może być uruchomiony</source>
        <translation>The screen resolution is set to an unusual %1 ppi - the program cannot start</translation>
    </message>
    <message>
        <source>Wielkość monitora wynosi %1 x%2. Wielkość programu to %3 x %4. Program nie mieści się na ekranie monitora i nie zostanie uruchomiony.</source>
        <translation>The screen is %1 x %2. The program is %3 x %4. The program does not fit on the screen and will not start.</translation>
    </message>
    <message>
        <source>Rozdzielczość monitora w ppi</source>
        <translation>Screen resolution in ppi</translation>
    </message>
    <message>
        <source>Własności MONITORA</source>
        <translation>SCREEN properties</translation>
    </message>
    <message>
        <source>gra edukacyjna dla dzieci</source>
        <translation>a learning game for children</translation>
    </message>
    <message>
        <source>o rytmach, czyli powtarzających się wzorach:</source>
        <translation>about rhythms, that is repeating patterns:</translation>
    </message>
    <message>
        <source>odkryj szlaczek z obrazków i znajdź jego regułę</source>
        <translation>uncover a pattern of pictures and find its rule</translation>
    </message>
    <message>
        <source>Program jest wolnym oprogramowaniem.</source>
        <translation>This program is free software.</translation>
    </message>
    <message>
        <source>Możesz go rozpowszechniać i zmieniać</source>
        <translation>You may share it and change it</translation>
    </message>
    <message>
        <source>na warunkach licencji GNU GPL</source>
        <translation>under the terms of the GNU GPL</translation>
    </message>
    <message>
        <source>w wersji 3 lub (według twojego wyboru)</source>
        <translation>version 3 or (at your option)</translation>
    </message>
    <message>
        <source>dowolnej późniejszej.</source>
        <translation>any later version.</translation>
    </message>
    <message>
        <source>Program nie jest objęty żadną gwarancją.</source>
        <translation>The program comes with no warranty.</translation>
    </message>
    <message>
        <source>Rytmownik</source>
        <translation>Rytmownik</translation>
    </message>
</context>
<context>
    <name>Store</name>
    <message>
        <source>nie ma takiego pliku</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>brak uprawnień do odczytu</source>
        <translation>no permission to read it</translation>
    </message>
    <message>
        <source>to jest folder, a nie plik</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>błąd odczytu z dysku</source>
        <translation>error reading the disk</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>otwarto już zbyt wiele plików</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku piktogramów %1: %2.</source>
        <translation>Cannot open the pictogram file %1: %2.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku piktogramów %1: %2.</source>
        <translation>Cannot read the pictogram file %1: %2.</translation>
    </message>
    <message>
        <source>plik kończy się za wcześnie</source>
        <translation>the file ends too early</translation>
    </message>
    <message>
        <source>Folder piktogramów %1 nie istnieje.</source>
        <translation>The pictogram folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Piktogramu nr %1 nie ma w spisie %2 (liczba zapisów: %3).</source>
        <translation>Pictogram %1 is not in the index %2 (records: %3).</translation>
    </message>
    <message>
        <source>Piktogram nr %1 ma w spisie %2 ujemny numer pierwszej części (%3).</source>
        <translation>Pictogram %1 has a negative first part number in the index %2 (%3).</translation>
    </message>
    <message>
        <source>Piktogram nr %1 ma w spisie %2 za dużo części (%3).</source>
        <translation>Pictogram %1 has too many parts in the index %2 (%3).</translation>
    </message>
    <message>
        <source>Piktogram nr %1 potrzebuje części od %2 do %3, a plik %4 ma ich tylko %5.</source>
        <translation>Pictogram %1 needs parts %2 to %3, but the file %4 has only %5.</translation>
    </message>
    <message>
        <source>Piktogram</source>
        <translation>The pictogram</translation>
    </message>
    <message>
        <source>%1 nie ma danych obrazka PNG.</source>
        <translation>%1 has no PNG picture data.</translation>
    </message>
    <message>
        <source>%1 nie jest poprawnym obrazkiem PNG.</source>
        <translation>%1 is not a valid PNG picture.</translation>
    </message>
    <message>
        <source>%1 ma %2 x %3 pikseli, więcej niż %4 x %4.</source>
        <translation>%1 has %2 x %3 pixels, more than %4 x %4.</translation>
    </message>
    <message>
        <source>Brak pamięci na obrazek %1 x %2 pikseli (%3).</source>
        <translation>Out of memory for a picture of %1 x %2 pixels (%3).</translation>
    </message>
    <message>
        <source>%1 ma uszkodzone dane obrazka PNG.</source>
        <translation>%1 has damaged PNG picture data.</translation>
    </message>
    <message>
        <source>Piktogram nr %1 z pliku %2</source>
        <translation>Pictogram %1 of the file %2</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. poziom gry piktogramy przedstawiają owoce</source>
        <translation>Level 1: the pictures are fruit</translation>
    </message>
    <message>
        <source>2. poziom gry piktogramy przedstawiają owoce</source>
        <translation>Level 2: the pictures are fruit</translation>
    </message>
    <message>
        <source>3. poziom gry piktogramy przedstawiają warzywa</source>
        <translation>Level 3: the pictures are vegetables</translation>
    </message>
    <message>
        <source>4. poziom gry piktogramy przedstawiają warzywa</source>
        <translation>Level 4: the pictures are vegetables</translation>
    </message>
    <message>
        <source>5. poziom gry piktogramy przedstawiają zwierzęta</source>
        <translation>Level 5: the pictures are animals</translation>
    </message>
    <message>
        <source>6. poziom gry piktogramy przedstawiają zwierzęta</source>
        <translation>Level 6: the pictures are animals</translation>
    </message>
    <message>
        <source>7. poziom gry piktogramy przedstawiają postacie</source>
        <translation>Level 7: the pictures are children</translation>
    </message>
    <message>
        <source>MIEJSCA ODKRYTE</source>
        <translation>UNCOVERED PLACES</translation>
    </message>
    <message>
        <source>  OPIS</source>
        <translation>  PATTERN</translation>
    </message>
    <message>
        <source>Opis szlaczka</source>
        <translation>How the pattern is made</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z ... .</source>
        <translation>The pattern is made of ... .</translation>
    </message>
    <message>
        <source>  PYTANIE</source>
        <translation>  QUESTION</translation>
    </message>
    <message>
        <source>Który z wykorzystanych w tym szlaczku piktogramów jest na miejscu:</source>
        <translation>Which picture of this pattern is at place:</translation>
    </message>
    <message>
        <source>  LICZBA MIEJSC ODKRYTYCH PRZEZ CIEBIE :  </source>
        <translation>  PLACES YOU UNCOVERED:  </translation>
    </message>
    <message>
        <source> TWÓJ NAJLEPSZY WYNIK W ROZGRYWCE NA POZIOMIE :  </source>
        <translation> YOUR BEST SCORE IN THE CHALLENGE ON LEVEL:  </translation>
    </message>
    <message>
        <source>Rozpocznij grę</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>Wiem, co potrzeba, aby odpowiadać na pytania</source>
        <translation>I know enough to answer the questions</translation>
    </message>
    <message>
        <source>Nie wiem, co potrzeba, aby odpowiadać na pytania</source>
        <translation>I don’t know enough yet to answer the questions</translation>
    </message>
    <message>
        <source>Przejdź do  ROZGRYWKI</source>
        <translation>Go to the CHALLENGE</translation>
    </message>
    <message>
        <source>Włącz / wyłącz dźwięki</source>
        <translation>Turn the sounds on or off</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Odkryte piktogramy szlaczka do wskazania odpowiedzi na pytania</source>
        <translation>Uncovered pictures of the pattern: choose the answer to a question here</translation>
    </message>
    <message>
        <source>Szlaczek</source>
        <translation>Pattern</translation>
    </message>
    <message>
        <source>&gt;  pokaż  &lt;</source>
        <translation>&gt;  show  &lt;</translation>
    </message>
    <message>
        <source>Trwa ROZGRZEWKA</source>
        <translation>Now: WARM-UP</translation>
    </message>
    <message>
        <source>Przejdź do  ROZGRZEWKI</source>
        <translation>Go to the WARM-UP</translation>
    </message>
    <message>
        <source>Trwa ROZGRYWKA</source>
        <translation>Now: CHALLENGE</translation>
    </message>
    <message>
        <source>Klawiatura: strzałki i Tab przesuwają ramkę, spacja lub Enter klika, Esc zamyka zasady, F1 je otwiera, F11 włącza i wyłącza pełny ekran.</source>
        <translation>Keys: arrows and Tab move the frame, Space or Enter clicks, Esc closes the rules, F1 opens them, F11 turns full screen on and off.</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Language of the game</translation>
    </message>
</context>
</TS>
