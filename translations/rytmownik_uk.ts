<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="pl">
<context>
    <name>Artwork</name>
    <message>
        <source>ROZGRZEWKA</source>
        <translation>РОЗМИНКА</translation>
    </message>
    <message>
        <source>ROZGRYWKA</source>
        <translation>ЗМАГАННЯ</translation>
    </message>
    <message>
        <source>Zasady</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>© Autorzy programu Rytmownik · wolne oprogramowanie · gra o szlaczkach dla dzieci</source>
        <translation>© Автори програми Rytmownik · вільна програма · гра про візерунки для дітей</translation>
    </message>
    <message>
        <source>gra o szlaczkach dla dzieci</source>
        <translation>гра про візерунки для дітей</translation>
    </message>
    <message>
        <source>Cel gry: </source>
        <translation>Мета гри: </translation>
    </message>
    <message>
        <source>odkryć, jak zbudowany jest szlaczek, czyli jakie obrazki i w jakiej kolejności się w nim powtarzają.</source>
        <translation>дізнатися, з чого складається візерунок, тобто які картинки і в якому порядку в ньому повторюються.</translation>
    </message>
    <message>
        <source>Zadanie: </source>
        <translation>Завдання: </translation>
    </message>
    <message>
        <source>odpowiedzieć na pytania, jaki obrazek stoi na wskazanym miejscu szlaczka.</source>
        <translation>відповісти на питання, яка картинка стоїть на вказаному місці візерунка.</translation>
    </message>
    <message>
        <source>Im mniej miejsc odkryjesz, tym lepszy wynik!</source>
        <translation>Що менше місць ти відкриєш, то кращий результат!</translation>
    </message>
    <message>
        <source>Zacznij od ROZGRZEWKI: w niej pytania widać od razu.</source>
        <translation>Почни з РОЗМИНКИ: у ній питання видно одразу.</translation>
    </message>
    <message>
        <source>Wybierz poziom gry od 1 do 7: owoce, warzywa, zwierzęta albo postacie.</source>
        <translation>Вибери рівень гри від 1 до 7: фрукти, овочі, тварини або діти.</translation>
    </message>
    <message>
        <source>Naciśnij przycisk Start, aby rozpocząć grę.</source>
        <translation>Натисни кнопку Старт, щоб почати гру.</translation>
    </message>
    <message>
        <source>Klikaj zakryte miejsca szlaczka, aby je odkryć. Suwakiem przesuwasz szlaczek.</source>
        <translation>Клацай закриті місця візерунка, щоб їх відкрити. Повзунком посувай візерунок.</translation>
    </message>
    <message>
        <source>Odpowiadaj, klikając w górnym pasku odkryty obrazek, który stoi na miejscu z pytania.</source>
        <translation>Відповідай: клацни у смужці вгорі відкриту картинку, яка стоїть на місці, про яке питають.</translation>
    </message>
    <message>
        <source>Gdy już umiesz, przejdź do ROZGRYWKI: wtedy liczy się Twój wynik.</source>
        <translation>Коли вже вмієш, переходь до ЗМАГАНЬ: тоді записується твій результат.</translation>
    </message>
    <message>
        <source>Uważaj na zablokowane miejsca: odkrycie miejsca może zablokować jego sąsiadów.</source>
        <translation>Обережно із заблокованими місцями: відкрите місце може заблокувати сусідів.</translation>
    </message>
    <message>
        <source>Gdy znasz już regułę szlaczka, naciśnij zapaloną żarówkę i odpowiadaj na pytania.</source>
        <translation>Коли вже знаєш правило візерунка, натисни запалену лампочку і відповідай на питання.</translation>
    </message>
    <message>
        <source>Druga żarówka pozwala wrócić do odkrywania, ale wtedy wynik nie zostanie zapisany.</source>
        <translation>Друга лампочка поверне тебе до відкривання, але тоді результат не запишеться.</translation>
    </message>
    <message>
        <source>Kliknij, aby zamknąć</source>
        <translation>Клацни, щоб закрити</translation>
    </message>
    <message>
        <source>Rytmownik · gra o szlaczkach dla dzieci · wolne oprogramowanie</source>
        <translation>Rytmownik · гра про візерунки для дітей · вільна програма</translation>
    </message>
</context>
<context>
    <name>Description</name>
    <message>
        <source>Szlaczek zbudowany jest z jednego powtarzającego się piktogramu.</source>
        <translation>Візерунок складається з однієї картинки, яка повторюється.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>Візерунок складається з двох картинок, які повторюються за певним правилом.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>Візерунок складається з трьох картинок, які повторюються за певним правилом.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>Візерунок складається з чотирьох картинок, які повторюються за певним правилом.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z pięciu powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>Візерунок складається з п’яти картинок, які повторюються за певним правилом.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z sześciu powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>Візерунок складається з шести картинок, які повторюються за певним правилом.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z siedmiu powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>Візерунок складається з семи картинок, які повторюються за певним правилом.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z ośmiu powtarzających się zgodnie z pewną regułą piktogramów.</source>
        <translation>Візерунок складається з восьми картинок, які повторюються за певним правилом.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co trzy miejsca.</source>
        <translation>Візерунок складається з двох картинок, які повторюються кожні три місця.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co cztery miejsca.</source>
        <translation>Візерунок складається з двох картинок, які повторюються кожні чотири місця.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co pięć miejsc.</source>
        <translation>Візерунок складається з двох картинок, які повторюються кожні п’ять місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co sześć miejsc.</source>
        <translation>Візерунок складається з двох картинок, які повторюються кожні шість місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>Візерунок складається з двох картинок, які повторюються кожні сім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z dwóch piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>Візерунок складається з двох картинок, які повторюються кожні вісім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co cztery miejsca.</source>
        <translation>Візерунок складається з трьох картинок, які повторюються кожні чотири місця.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co pięć miejsc.</source>
        <translation>Візерунок складається з трьох картинок, які повторюються кожні п’ять місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co sześć miejsc.</source>
        <translation>Візерунок складається з трьох картинок, які повторюються кожні шість місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>Візерунок складається з трьох картинок, які повторюються кожні сім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z trzech piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>Візерунок складається з трьох картинок, які повторюються кожні вісім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co pięć miejsc.</source>
        <translation>Візерунок складається з чотирьох картинок, які повторюються кожні п’ять місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co sześć miejsc.</source>
        <translation>Візерунок складається з чотирьох картинок, які повторюються кожні шість місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>Візерунок складається з чотирьох картинок, які повторюються кожні сім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z czterech piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>Візерунок складається з чотирьох картинок, які повторюються кожні вісім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co sześć miejsc.</source>
        <translation>Візерунок складається з п’яти картинок, які повторюються кожні шість місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>Візерунок складається з п’яти картинок, які повторюються кожні сім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z pięciu piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>Візерунок складається з п’яти картинок, які повторюються кожні вісім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z sześciu piktogramów, które powtarzają się co siedem miejsc.</source>
        <translation>Візерунок складається з шести картинок, які повторюються кожні сім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z sześciu piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>Візерунок складається з шести картинок, які повторюються кожні вісім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z siedmiu piktogramów, które powtarzają się co osiem miejsc.</source>
        <translation>Візерунок складається з семи картинок, які повторюються кожні вісім місць.</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z kilku piktogramów, które powtarzają się zgodnie z pewną regułą.</source>
        <translation>Візерунок складається з кількох картинок, які повторюються за певним правилом.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>ŹLE </source>
        <translation>НЕ ТАК </translation>
    </message>
    <message>
        <source>DOBRZE </source>
        <translation>ДОБРЕ </translation>
    </message>
    <message>
        <source> i </source>
        <translation> і </translation>
    </message>
    <message>
        <source>   WYBÓR ODPOWIEDZI</source>
        <translation>   ВИБІР ВІДПОВІДІ</translation>
    </message>
    <message>
        <source>   MIEJSCA ODKRYTE</source>
        <translation>   ВІДКРИТІ МІСЦЯ</translation>
    </message>
    <message>
        <source>Następna gra</source>
        <translation>Наступна гра</translation>
    </message>
    <message>
        <source>Rezygnuję z kontynuacji tej gry</source>
        <translation>Закінчи цю гру</translation>
    </message>
    <message>
        <source>   MIEJSCA ODKRYTE I WYBÓR ODPOWIEDZI</source>
        <translation>   ВІДКРИТІ МІСЦЯ І ВИБІР ВІДПОВІДІ</translation>
    </message>
    <message numerus="yes">
        <source>Na pytania o miejsca %1 nie można już odpowiedzieć, bo tych obrazków nie da się już odkryć w pasku u góry.</source>
        <translation>
            <numerusform>На питання про місце %1 уже не можна відповісти: цю картинку вже не відкрити у смужці вгорі.</numerusform>
            <numerusform>На питання про місця %1 уже не можна відповісти: ці картинки вже не відкрити у смужці вгорі.</numerusform>
            <numerusform>На питання про місця %1 уже не можна відповісти: ці картинки вже не відкрити у смужці вгорі.</numerusform>
        </translation>
    </message>
    <message>
        <source> Naciśnij dwa razy Start, aby zacząć nową grę.</source>
        <translation> Натисни Старт двічі, щоб почати нову гру.</translation>
    </message>
</context>
<context>
    <name>Screen_Reader</name>
    <message>
        <source>Rozpocznij grę</source>
        <translation>Почни гру</translation>
    </message>
    <message>
        <source>Wiem</source>
        <translation>Знаю</translation>
    </message>
    <message>
        <source>Nie wiem</source>
        <translation>Не знаю</translation>
    </message>
    <message>
        <source>Rozgrywka</source>
        <translation>Змагання</translation>
    </message>
    <message>
        <source>Poziom 1</source>
        <translation>Рівень 1</translation>
    </message>
    <message>
        <source>Poziom 2</source>
        <translation>Рівень 2</translation>
    </message>
    <message>
        <source>Poziom 3</source>
        <translation>Рівень 3</translation>
    </message>
    <message>
        <source>Poziom 4</source>
        <translation>Рівень 4</translation>
    </message>
    <message>
        <source>Poziom 5</source>
        <translation>Рівень 5</translation>
    </message>
    <message>
        <source>Poziom 6</source>
        <translation>Рівень 6</translation>
    </message>
    <message>
        <source>Poziom 7</source>
        <translation>Рівень 7</translation>
    </message>
    <message>
        <source>Miejsca odkryte</source>
        <translation>Відкриті місця</translation>
    </message>
    <message>
        <source>Numery miejsc odkrytych</source>
        <translation>Номери відкритих місць</translation>
    </message>
    <message>
        <source>Przewijanie szlaczka</source>
        <translation>Прокручування візерунка</translation>
    </message>
    <message>
        <source>Szlaczek</source>
        <translation>Візерунок</translation>
    </message>
    <message>
        <source>Numery miejsc szlaczka</source>
        <translation>Номери місць візерунка</translation>
    </message>
    <message>
        <source>Opis</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Pytanie</source>
        <translation>Питання</translation>
    </message>
    <message>
        <source>dobrze</source>
        <translation>добре</translation>
    </message>
    <message>
        <source>źle</source>
        <translation>не так</translation>
    </message>
    <message>
        <source>odpowiedź</source>
        <translation>відповідь</translation>
    </message>
    <message>
        <source>Wycisz dźwięki</source>
        <translation>Вимкни звуки</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Odznaka projektu</source>
        <translation>Значок проєкту</translation>
    </message>
    <message>
        <source>Twoje najlepsze wyniki</source>
        <translation>Твої найкращі результати</translation>
    </message>
    <message>
        <source>miejsce %1, %2</source>
        <translation>місце %1, %2</translation>
    </message>
    <message>
        <source>miejsce %1, zakryte</source>
        <translation>місце %1, закрите</translation>
    </message>
    <message>
        <source>miejsce %1, zablokowane</source>
        <translation>місце %1, заблоковане</translation>
    </message>
    <message>
        <source>miejsce %1, pytanie</source>
        <translation>місце %1, питання</translation>
    </message>
    <message>
        <source>miejsce %1, bieżące pytanie</source>
        <translation>місце %1, це питання зараз</translation>
    </message>
    <message>
        <source>obrazek</source>
        <translation>картинка</translation>
    </message>
    <message>
        <source>brak pytania</source>
        <translation>немає питання</translation>
    </message>
    <message>
        <source>brak odpowiedzi</source>
        <translation>немає відповіді</translation>
    </message>
    <message>
        <source>Autorzy programu Rytmownik, wolne oprogramowanie, gra o szlaczkach dla dzieci</source>
        <translation>Автори програми Rytmownik, вільна програма, гра про візерунки для дітей</translation>
    </message>
    <message>
        <source>Zakończ grę</source>
        <translation>Закінчи гру</translation>
    </message>
    <message>
        <source>Rozgrzewka</source>
        <translation>Розминка</translation>
    </message>
    <message>
        <source>pytanie, który obrazek stoi na miejscu %1</source>
        <translation>питання, яка картинка стоїть на місці %1</translation>
    </message>
    <message>
        <source>pytanie o miejsce %1, odpowiedź dobra</source>
        <translation>питання про місце %1, відповідь правильна</translation>
    </message>
    <message>
        <source>nowa gra, %1, poziom %2</source>
        <translation>нова гра, %1, рівень %2</translation>
    </message>
    <message>
        <source>gra przerwana</source>
        <translation>гру перервано</translation>
    </message>
    <message>
        <source>miejsca od %1 do %2</source>
        <translation>місця від %1 до %2</translation>
    </message>
    <message>
        <source>początek szlaczka</source>
        <translation>початок візерунка</translation>
    </message>
    <message>
        <source>koniec szlaczka</source>
        <translation>кінець візерунка</translation>
    </message>
    <message>
        <source>Rytmownik</source>
        <translation>Ритмовнік</translation>
    </message>
    <message numerus="yes">
        <source>odkryto %n miejsc</source>
        <translation>
            <numerusform>відкрито %n місце</numerusform>
            <numerusform>відкрито %n місця</numerusform>
            <numerusform>відкрито %n місць</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>najlepszy wynik na poziomie %1, %n miejsc</source>
        <translation>
            <numerusform>найкращий результат на рівні %1, %n місце</numerusform>
            <numerusform>найкращий результат на рівні %1, %n місця</numerusform>
            <numerusform>найкращий результат на рівні %1, %n місць</numerusform>
        </translation>
    </message>
    <message>
        <source>najlepszy wynik na poziomie %1, jeszcze brak</source>
        <translation>найкращий результат на рівні %1, ще немає</translation>
    </message>
    <message numerus="yes">
        <source>dobrze, wszystkie odpowiedzi dobre, koniec gry, odkryto %n miejsc</source>
        <translation>
            <numerusform>добре, усі відповіді правильні, перемога, відкрито %n місце</numerusform>
            <numerusform>добре, усі відповіді правильні, перемога, відкрито %n місця</numerusform>
            <numerusform>добре, усі відповіді правильні, перемога, відкрито %n місць</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dobrze, koniec gry, odkryto %n miejsc, wynik nie będzie zapisany</source>
        <translation>
            <numerusform>добре, гру закінчено, відкрито %n місце, результат не запишеться</numerusform>
            <numerusform>добре, гру закінчено, відкрито %n місця, результат не запишеться</numerusform>
            <numerusform>добре, гру закінчено, відкрито %n місць, результат не запишеться</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Start</name>
    <message>
        <source>Rozdzielczość monitora jest ustawiona niestandardowo na %1 ppi - ale program zostanie uruchomiony</source>
        <translation>Роздільність монітора встановлено нестандартно: %1 ppi - але програма запуститься</translation>
    </message>
    <message>
        <source>Rozdzielczość monitora jest ustawiona niestandardowo na %1 ppi - program nie może być uruchomiony</source>
        <translation>Роздільність монітора встановлено нестандартно: %1 ppi - програма не може запуститися</translation>
    </message>
    <message>
        <source>Wielkość monitora wynosi %1 x%2. Wielkość programu to %3 x %4. Program nie mieści się na ekranie monitora i nie zostanie uruchomiony.</source>
        <translation>Розмір монітора: %1 x %2. Розмір програми: %3 x %4. Програма не вміщається на екрані монітора і не запуститься.</translation>
    </message>
    <message>
        <source>Rozdzielczość monitora w ppi</source>
        <translation>Роздільність монітора в ppi</translation>
    </message>
    <message>
        <source>Własności MONITORA</source>
        <translation>Властивості МОНІТОРА</translation>
    </message>
    <message>
        <source>gra edukacyjna dla dzieci</source>
        <translation>навчальна гра для дітей</translation>
    </message>
    <message>
        <source>o rytmach, czyli powtarzających się wzorach:</source>
        <translation>про ритми, тобто візерунки, що повторюються:</translation>
    </message>
    <message>
        <source>odkryj szlaczek z obrazków i znajdź jego regułę</source>
        <translation>відкрий візерунок із картинок і знайди його правило</translation>
    </message>
    <message>
        <source>Program jest wolnym oprogramowaniem.</source>
        <translation>Програма є вільним програмним забезпеченням.</translation>
    </message>
    <message>
        <source>Możesz go rozpowszechniać i zmieniać</source>
        <translation>Ти можеш поширювати та змінювати її</translation>
    </message>
    <message>
        <source>na warunkach licencji GNU GPL</source>
        <translation>на умовах ліцензії GNU GPL</translation>
    </message>
    <message>
        <source>w wersji 3 lub (według twojego wyboru)</source>
        <translation>версії 3 або (на твій вибір)</translation>
    </message>
    <message>
        <source>dowolnej późniejszej.</source>
        <translation>будь-якої пізнішої.</translation>
    </message>
    <message>
        <source>Program nie jest objęty żadną gwarancją.</source>
        <translation>Програма поширюється без жодних гарантій.</translation>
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
        <translation>такого файлу немає</translation>
    </message>
    <message>
        <source>brak uprawnień do odczytu</source>
        <translation>немає дозволу на читання</translation>
    </message>
    <message>
        <source>to jest folder, a nie plik</source>
        <translation>це тека, а не файл</translation>
    </message>
    <message>
        <source>błąd odczytu z dysku</source>
        <translation>помилка читання з диска</translation>
    </message>
    <message>
        <source>brak pamięci</source>
        <translation>не вистачає пам’яті</translation>
    </message>
    <message>
        <source>otwarto już zbyt wiele plików</source>
        <translation>відкрито вже забагато файлів</translation>
    </message>
    <message>
        <source>błąd systemu nr %1</source>
        <translation>системна помилка № %1</translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku piktogramów %1: %2.</source>
        <translation>Не вдалося відкрити файл картинок %1: %2.</translation>
    </message>
    <message>
        <source>Nie można odczytać pliku piktogramów %1: %2.</source>
        <translation>Не вдалося прочитати файл картинок %1: %2.</translation>
    </message>
    <message>
        <source>plik kończy się za wcześnie</source>
        <translation>файл закінчується зарано</translation>
    </message>
    <message>
        <source>Folder piktogramów %1 nie istnieje.</source>
        <translation>Теки картинок %1 немає.</translation>
    </message>
    <message>
        <source>Piktogramu nr %1 nie ma w spisie %2 (liczba zapisów: %3).</source>
        <translation>Картинки № %1 немає в списку %2 (записів: %3).</translation>
    </message>
    <message>
        <source>Piktogram nr %1 ma w spisie %2 ujemny numer pierwszej części (%3).</source>
        <translation>Картинка № %1 має в списку %2 від’ємний номер першої частини (%3).</translation>
    </message>
    <message>
        <source>Piktogram nr %1 ma w spisie %2 za dużo części (%3).</source>
        <translation>Картинка № %1 має в списку %2 забагато частин (%3).</translation>
    </message>
    <message>
        <source>Piktogram nr %1 potrzebuje części od %2 do %3, a plik %4 ma ich tylko %5.</source>
        <translation>Картинці № %1 потрібні частини від %2 до %3, а файл %4 має їх лише %5.</translation>
    </message>
    <message>
        <source>Piktogram</source>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>%1 nie ma danych obrazka PNG.</source>
        <translation>%1 не має даних зображення PNG.</translation>
    </message>
    <message>
        <source>%1 nie jest poprawnym obrazkiem PNG.</source>
        <translation>%1 не є правильним зображенням PNG.</translation>
    </message>
    <message>
        <source>%1 ma %2 x %3 pikseli, więcej niż %4 x %4.</source>
        <translation>%1 має %2 x %3 пікселів, більше ніж %4 x %4.</translation>
    </message>
    <message>
        <source>Brak pamięci na obrazek %1 x %2 pikseli (%3).</source>
        <translation>Не вистачає пам’яті для зображення %1 x %2 пікселів (%3).</translation>
    </message>
    <message>
        <source>%1 ma uszkodzone dane obrazka PNG.</source>
        <translation>%1 має пошкоджені дані зображення PNG.</translation>
    </message>
    <message>
        <source>Piktogram nr %1 z pliku %2</source>
        <translation>Картинка № %1 з файлу %2</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>1. poziom gry piktogramy przedstawiają owoce</source>
        <translation>Рівень 1: картинки — фрукти</translation>
    </message>
    <message>
        <source>2. poziom gry piktogramy przedstawiają owoce</source>
        <translation>Рівень 2: картинки — фрукти</translation>
    </message>
    <message>
        <source>3. poziom gry piktogramy przedstawiają warzywa</source>
        <translation>Рівень 3: картинки — овочі</translation>
    </message>
    <message>
        <source>4. poziom gry piktogramy przedstawiają warzywa</source>
        <translation>Рівень 4: картинки — овочі</translation>
    </message>
    <message>
        <source>5. poziom gry piktogramy przedstawiają zwierzęta</source>
        <translation>Рівень 5: картинки — тварини</translation>
    </message>
    <message>
        <source>6. poziom gry piktogramy przedstawiają zwierzęta</source>
        <translation>Рівень 6: картинки — тварини</translation>
    </message>
    <message>
        <source>7. poziom gry piktogramy przedstawiają postacie</source>
        <translation>Рівень 7: картинки — діти</translation>
    </message>
    <message>
        <source>MIEJSCA ODKRYTE</source>
        <translation>ВІДКРИТІ МІСЦЯ</translation>
    </message>
    <message>
        <source>  OPIS</source>
        <translation>  ОПИС</translation>
    </message>
    <message>
        <source>Opis szlaczka</source>
        <translation>Опис візерунка</translation>
    </message>
    <message>
        <source>Szlaczek zbudowany jest z ... .</source>
        <translation>Візерунок складається з ... .</translation>
    </message>
    <message>
        <source>  PYTANIE</source>
        <translation>  ПИТАННЯ</translation>
    </message>
    <message>
        <source>Który z wykorzystanych w tym szlaczku piktogramów jest na miejscu:</source>
        <translation>Яка картинка цього візерунка стоїть на місці:</translation>
    </message>
    <message>
        <source>  LICZBA MIEJSC ODKRYTYCH PRZEZ CIEBIE :  </source>
        <translation>  ВІДКРИТО МІСЦЬ:  </translation>
    </message>
    <message>
        <source> TWÓJ NAJLEPSZY WYNIK W ROZGRYWCE NA POZIOMIE :  </source>
        <translation> ТВІЙ НАЙКРАЩИЙ РЕЗУЛЬТАТ У ЗМАГАННЯХ НА РІВНІ:  </translation>
    </message>
    <message>
        <source>Rozpocznij grę</source>
        <translation>Почни гру</translation>
    </message>
    <message>
        <source>Wiem, co potrzeba, aby odpowiadać na pytania</source>
        <translation>Я знаю, як відповідати на питання</translation>
    </message>
    <message>
        <source>Nie wiem, co potrzeba, aby odpowiadać na pytania</source>
        <translation>Я ще не знаю, як відповідати на питання</translation>
    </message>
    <message>
        <source>Przejdź do  ROZGRYWKI</source>
        <translation>Перейди до ЗМАГАНЬ</translation>
    </message>
    <message>
        <source>Włącz / wyłącz dźwięki</source>
        <translation>Увімкни / вимкни звуки</translation>
    </message>
    <message>
        <source>Zasady gry</source>
        <translation>Правила гри</translation>
    </message>
    <message>
        <source>Odkryte piktogramy szlaczka do wskazania odpowiedzi na pytania</source>
        <translation>Відкриті картинки візерунка: тут вибирай відповідь на питання</translation>
    </message>
    <message>
        <source>Szlaczek</source>
        <translation>Візерунок</translation>
    </message>
    <message>
        <source>&gt;  pokaż  &lt;</source>
        <translation>&gt;  покажи  &lt;</translation>
    </message>
    <message>
        <source>Trwa ROZGRZEWKA</source>
        <translation>Зараз РОЗМИНКА</translation>
    </message>
    <message>
        <source>Przejdź do  ROZGRZEWKI</source>
        <translation>Перейди до РОЗМИНКИ</translation>
    </message>
    <message>
        <source>Trwa ROZGRYWKA</source>
        <translation>Зараз ЗМАГАННЯ</translation>
    </message>
    <message>
        <source>Klawiatura: strzałki i Tab przesuwają ramkę, spacja lub Enter klika, Esc zamyka zasady, F1 je otwiera, F11 włącza i wyłącza pełny ekran.</source>
        <translation>Клавіатура: стрілки й Tab посувають рамку, пробіл або Enter клацає, Esc закриває правила, F1 їх відкриває, F11 вмикає і вимикає повний екран.</translation>
    </message>
    <message>
        <source>Język gry</source>
        <translation>Мова гри</translation>
    </message>
</context>
</TS>
