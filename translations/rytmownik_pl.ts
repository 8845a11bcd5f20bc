<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Game</name>
    <message numerus="yes">
        <source>Na pytania o miejsca %1 nie można już odpowiedzieć, bo tych obrazków nie da się już odkryć w pasku u góry.</source>
        <translation>
            <numerusform>Na pytanie o miejsce %1 nie można już odpowiedzieć, bo tego obrazka nie da się już odkryć w pasku u góry.</numerusform>
            <numerusform>Na pytania o miejsca %1 nie można już odpowiedzieć, bo tych obrazków nie da się już odkryć w pasku u góry.</numerusform>
            <numerusform>Na pytania o miejsca %1 nie można już odpowiedzieć, bo tych obrazków nie da się już odkryć w pasku u góry.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Screen_Reader</name>
    <message numerus="yes">
        <source>odkryto %n miejsc</source>
        <translation>
            <numerusform>odkryto %n miejsce</numerusform>
            <numerusform>odkryto %n miejsca</numerusform>
            <numerusform>odkryto %n miejsc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>najlepszy wynik na poziomie %1, %n miejsc</source>
        <translation>
            <numerusform>najlepszy wynik na poziomie %1, %n miejsce</numerusform>
            <numerusform>najlepszy wynik na poziomie %1, %n miejsca</numerusform>
            <numerusform>najlepszy wynik na poziomie %1, %n miejsc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dobrze, wszystkie odpowiedzi dobre, koniec gry, odkryto %n miejsc</source>
        <translation>
            <numerusform>dobrze, wszystkie odpowiedzi dobre, koniec gry, odkryto %n miejsce</numerusform>
            <numerusform>dobrze, wszystkie odpowiedzi dobre, koniec gry, odkryto %n miejsca</numerusform>
            <numerusform>dobrze, wszystkie odpowiedzi dobre, koniec gry, odkryto %n miejsc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>dobrze, koniec gry, odkryto %n miejsc, wynik nie będzie zapisany</source>
        <translation>
            <numerusform>dobrze, koniec gry, odkryto %n miejsce, wynik nie będzie zapisany</numerusform>
            <numerusform>dobrze, koniec gry, odkryto %n miejsca, wynik nie będzie zapisany</numerusform>
            <numerusform>dobrze, koniec gry, odkryto %n miejsc, wynik nie będzie zapisany</numerusform>
        </translation>
    </message>
</context>
</TS>
