#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A small mutation run: breaks one rule or drawing line at a time, rebuilds only the
test program and runs the tests that should notice. A mutant that no test kills marks
a behaviour without a guard.

    tests/mutate.py [--build build/test] [--only SUBSTRING] [--list]

Every file is restored after its mutant, also when the run is interrupted; the build
folder is left built from the last mutant, so rebuild it after the run.
"""

import argparse
import os
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

RULES = "Rules.*:Window_Test.*"
DRAWING = "Window_Test.*:Rules.*"
MENU = "MenuBar.*:ControlState.*:TeacherMode.*"
TABLES = "LevelTables.*:Rules.*"
PLAYBACK = "SoundPlayback.*:SoundServerGone.*"
TOUCH = "TouchTarget.*:Touch_Play.*:MenuBar.*"
FULL = "FullScreen.*"
# Some tests need screens of their own, as ctest gives them (tests/CMakeLists.txt): a
# filter may come with the environment its tests run in.
SCREENS = ("ScreenChanges.*", {"QT_QPA_PLATFORM": "offscreen:configfile=tests/screens/monitors.json",
                               "QT_SCALE_FACTOR": "2"})
DENSE = {"QT_QPA_PLATFORM": "offscreen:configfile=tests/screens/dense.json", "QT_SCALE_FACTOR": "2"}
REST = "Rest.*"
PLACES = "Place_State.*:" + RULES
LANGUAGES = "LanguageSwitch.*:Language.*:TextFit.*"
COLOUR_VISION = "Window_States.*"

# (name, file, original text, mutated text, tests to run). The original text must
# occur exactly once in the file.
MUTANTS = [
    # questions and answers
    ("label scrolls to the 7th cell", "game/answers.cpp",
     "sc_Navig->setValue(place - 7);", "sc_Navig->setValue(place - 6);", RULES),
    ("label click skips its redraw", "game/answers.cpp",
     "    Select_Question(q);\n    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);",
     "    Select_Question(q);", RULES),
    ("label colours swapped", "game/answers.cpp",
     "current ? Question_Colour_Current : Question_Colour_Other",
     "current ? Question_Colour_Other : Question_Colour_Current", RULES),
    ("every label bold", "game/answers.cpp",
     "label->Set_Bold(current);", "label->Set_Bold(true);", RULES),
    ("answers taken while uncovering", "game/place_state.cpp",
     "return state == Game_State::Warm_Up || state == Game_State::Answering;",
     "return state == Game_State::Warm_Up || state == Game_State::Answering || state == Game_State::Uncovering;",
     PLACES),
    ("answers by covered strip places", "game/place_state.cpp",
     "    if (!Flag_At(data.T_Border_Visb, place))\n        return {Place_Shows::Covered, false};\n", "", PLACES),
    ("best keeps the higher count", "game/answers.cpp",
     "if (Game.Count_NoHide < best)", "if (Game.Count_NoHide > best)", RULES),
    ("spoilt games store their count", "game/answers.cpp",
     "    if (No_Error) {\n        int &best", "    if (true) {\n        int &best", RULES),
    ("winning scroll one step short", "game/answers.cpp",
     "(27 / period + 1) * (period + 1)", "(27 / period) * (period + 1)", RULES),
    ("answered questions stay current", "game/answers.cpp",
     "> No_Question)\n            return i;", ">= No_Question)\n            return i;", RULES),
    ("dark bulb spoils nothing", "game/answers.cpp",
     "    No_Error = false;\n    Game.State = Game_State::Uncovering;",
     "    Game.State = Game_State::Uncovering;", RULES),
    # uncovering and cursors
    ("blocked places uncover", "game/place_state.cpp",
     "return {Place_Shows::Blocked, false};", "return {Place_Shows::Blocked, Uncovering_Allowed(game.State)};", PLACES),
    ("border cursors swapped", "game/uncover.cpp",
     "        shape = Qt::PointingHandCursor;\n    else if (Uncovering_Allowed(Game.State) || Game.State == Game_State::Answering)\n        shape = Qt::ForbiddenCursor;",
     "        shape = Qt::ForbiddenCursor;\n    else if (Uncovering_Allowed(Game.State) || Game.State == Game_State::Answering)\n        shape = Qt::PointingHandCursor;", RULES),
    ("no-drop sign in the show", "game/uncover.cpp",
     "Game.State == Game_State::Answering)\n        shape = Qt::ForbiddenCursor;",
     "Game.State == Game_State::End_Show)\n        shape = Qt::ForbiddenCursor;", RULES),
    ("strip hand only while answering", "game/place_state.cpp",
     "return state == Game_State::Warm_Up || state == Game_State::Answering;",
     "return state == Game_State::Answering;", PLACES),
    ("level 6 starts on the right", "game/uncover.cpp",
     "Neighbour_Left ? Neighbour_Right : Neighbour_Left", "Neighbour_Left ? Neighbour_Left : Neighbour_Right", RULES),
    # starting a game
    ("questions on uncovered places", "game/start_game.cpp",
     "while (T_Border_Visb[place]) {", "if (T_Border_Visb[place]) {", RULES),
    ("abandon plays the start sound", "game/start_game.cpp",
     "Play_Sound(Sound_Abandon);", "Play_Sound(Sound_Start);", RULES),
    ("abandon keeps the running hint", "game/start_game.cpp",
     "        Set_Translated_Hint(tb_Start, Next_Game_Hint);\n", "", RULES),
    ("question places stay free", "game/start_game.cpp",
     "            T_Border_Used[place] = true;\n    Set_Translated_Text(l_NoHide",
     "            (void)place;\n    Set_Translated_Text(l_NoHide", RULES),
    # sounds and the show
    ("sound switch ignored", "game/sound.cpp",
     "    if (!B_Sound)\n        return;\n", "", RULES + ":SoundPlayback.WhatIsHeard"),
    ("sound folder not asked for", "game/sound.cpp",
     "    if (!Folder_Exists(Base_S))\n        return;\n", "", RULES + ":*Fault_Matrix*:SoundPlayback.WhatIsHeard"),
    ("end sounds swapped", "game/end_show.cpp",
     "No_Error ? Sound_End_Spotless : Sound_End_Spoilt", "No_Error ? Sound_End_Spoilt : Sound_End_Spotless", RULES),
    # the sound player and its output
    ("stereo keeps only its left channel", "assets/wav.cpp",
     "        pcm[f] = To_Sample(sum / float(channels));", "        pcm[f] = To_Sample(in[f * channels]);", "Wav.*"),
    ("new sound queued after the old", "assets/pulse_output.cpp",
     "nullptr, 0, PA_SEEK_RELATIVE_ON_READ);", "nullptr, 0, PA_SEEK_RELATIVE);", PLAYBACK),
    ("ended stream kept", "assets/pulse_output.cpp",
     "                if (Stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(Stream)))\n                    Drop_Stream();\n",
     "", PLAYBACK),
    ("reconnect on every request", "assets/pulse_output.cpp",
     "            if (Clock::now() - Last_Attempt < Retry_Interval)\n                return;\n            Drop_Context();",
     "            Drop_Context();", PLAYBACK),
    ("stream never sleeps", "assets/pulse_output.cpp",
     "        if (d->Drained()) {", "        if (false && d->Drained()) {", PLAYBACK),
    ("sleeping stream not woken", "assets/pulse_output.cpp",
     "        Cork(false);\n        Replace_Queue();", "        Replace_Queue();", PLAYBACK),
    ("sound still being read never heard", "assets/sound_player.cpp",
     "    if (std::chrono::steady_clock::now() - waiting_since_ <= Sound_Stale_After)\n"
     "        output_->Play(sounds_[std::size_t(slot)], waiting_since_);\n", "", "SoundPlayer.*"),
    ("show blank one group short", "game/end_show.cpp",
     "if (++Show_Pos > 36 / period)", "if (++Show_Pos >= 36 / period)", RULES),
    # timers only while something moves
    ("end-show timer runs on after the show", "game/end_show.cpp",
     "    else if (!show)\n        t_End_Game->stop();\n", "", REST),
    ("show waits for a timer never started", "game/answers.cpp",
     "    Game.State = Game_State::End_Show;\n    Run_End_Game_Timer();\n", "    Game.State = Game_State::End_Show;\n", REST),
    ("abandoned show ticks once more", "game/clear_game.cpp",
     "    Run_End_Game_Timer(); // an abandoned show stops at once\n", "", REST),
    ("splash fade ticks on after closing", "app/uUE_Logo.cpp",
     "        t_UE->stop();\n", "", "Splash.*"),
    # reset and score
    ("reset draws a frame without a period", "game/clear_game.cpp",
     "if (Game.Sequence.Period != Not_Set)", "if (true)", RULES),
    ("reset leaves the border window as it was", "game/clear_game.cpp",
     "    Draw_Cells(Region_Name(Region_Border), 0, Window_Cells);\n    Draw_Cells(Region_Name(Region_Strip)",
     "    Draw_Cells(Region_Name(Region_Strip)", RULES),
    ("count takes the guard place", "game/clear_game.cpp",
     "for (int place = 0; place < Place_Count; ++place)", "for (int place = 0; place <= Place_Count; ++place)", RULES),
    # cell drawing
    ("current mark 20 points", "view/cells.cpp",
     "constexpr int Current_Mark_Points = 22;", "constexpr int Current_Mark_Points = 20;", DRAWING),
    ("mark one pixel lower", "view/cells.cpp",
     "constexpr QPoint Mark_Corner(12, 2);", "constexpr QPoint Mark_Corner(12, 3);", DRAWING),
    ("other mark colour", "view/cells.cpp",
     "constexpr int Other_Mark_Colour = 0xFFA8A8;", "constexpr int Other_Mark_Colour = 0xA8A8FF;", DRAWING),
    ("current mark regular", "view/cells.cpp",
     "Draw_Mark(p, Current_Mark_Points, QColor(Current_Mark_Colour), true);",
     "Draw_Mark(p, Current_Mark_Points, QColor(Current_Mark_Colour), false);", DRAWING + ":" + COLOUR_VISION),
    ("blocked places not crossed", "view/cells.cpp",
     "        if (look == Look::Blocked)\n            art::Draw_Blocked_Cross", "        if (false)\n            art::Draw_Blocked_Cross",
     DRAWING + ":" + COLOUR_VISION),
    ("question frame full size", "view/cells.cpp",
     "Draw_Round_Frame(p, grey, Question_Frame_Size);", "Draw_Round_Frame(p, grey, Border_Size);", DRAWING),
    ("blocked and free fills swapped", "view/cells.cpp",
     "Look::Picture, Look::Free, Look::Blocked, Look::Other_Question", "Look::Picture, Look::Blocked, Look::Free, Look::Other_Question", DRAWING),
    ("frame corners wider", "view/uPProc.cpp",
     "const int f = a / 6;", "const int f = a / 5;", DRAWING),
    ("period frame a pixel out", "view/controls.cpp",
     "painter.drawRect(x1, y1, x2 - 1 - x1, y2 - 1 - y1);", "painter.drawRect(x1, y1, x2 - x1, y2 - y1);", DRAWING),
    ("place colours off by one", "view/numbering.cpp",
     "const int v = (4 * n + 1) / 3;", "const int v = (4 * n) / 3;", DRAWING),
    # menu bar and control state
    ("sound button ignored", "view/menu_bar.cpp",
     "B_Sound = !tb_Sound->Down();", "B_Sound = true;", RULES + ":SoundPlayback.WhatIsHeard"),
    ("know bulb lit while answering", "view/menu_bar.cpp",
     "Set_Enabled(tb_Know, state == Game_State::Uncovering);", "Set_Enabled(tb_Know, state >= Game_State::Uncovering);", MENU),
    ("rules closed without the hook", "view/menu_bar.cpp",
     "T_Application::Process_Events();", "QCoreApplication::processEvents();", MENU),
    ("help button keeps its hover", "view/menu_bar.cpp",
     "tb_Help->Clear_Hover();", "", MENU),
    # languages
    ("the option loses to the system", "app/language.cpp",
     "    if (asked)\n        return *asked;\n", "", "Language.*"),
    ("only the first system language counts", "app/language.cpp",
     "            return *language;\n    }\n    return Language::Polish;",
     "            return *language;\n        break;\n    }\n    return Language::Polish;", "Language.*"),
    ("hints kept from the first language", "view/menu_bar.cpp",
     "made[static_cast<std::size_t>(Current_Language())]", "made[0]", "Language.*"),
    ("pictogram names stay Polish", "assets/pictogram_names.cpp",
     "    if (language == Language::Polish)\n        return polish;", "    return polish;", "Language.*"),
    # touch and full screen
    ("a lifted finger stays over the button", "view/controls.cpp",
     "    if (lifted) {\n        Clear_Hover();", "    if (false) {\n        Clear_Hover();", TOUCH),
    ("a finger beside a cell reaches nothing", "view/touch.cpp",
     "int best_distance = reach * reach;", "int best_distance = -1;", TOUCH),
    ("a finger reaches the farther cell", "view/touch.cpp",
     "(best < 0 || distance < best_distance)", "(best < 0 || distance > best_distance)", TOUCH),
    ("full screen at the width's ratio", "app/display.h",
     "across < down ? across : down", "across > down ? across : down", FULL),
    ("full screen content left in the corner", "view/full_screen.cpp",
     "        panel->move(at);", "        panel->move(QPoint());", FULL),
    ("full screen keeps its zoom", "view/full_screen.cpp",
     "        Set_Zoom(Zoom_On(shown_on, true));\n", "        (void)0;\n", FULL),
    ("a maximise leaves the window as it is", "view/full_screen.cpp",
     "        Unanswered_Requests.push_back(Qt::WindowMaximized);\n    Set_Full_Screen(true);",
     "        Unanswered_Requests.push_back(Qt::WindowMaximized);", FULL),
    # screens that change under the game
    ("a move to another screen is not followed", "view/layout.cpp",
     "        connect(windowHandle(), &QWindow::screenChanged, this, &T_Form::Follow_Screen, Qt::UniqueConnection);\n",
     "", SCREENS),
    ("a new screen keeps the old zoom", "view/full_screen.cpp",
     "            Set_Zoom(Zoom_On(now, false));\n", "", SCREENS),
    ("a window left off its new screen", "view/full_screen.cpp",
     "    if (room.contains(frame))\n        return;", "    if (true)\n        return;", SCREENS),
    # pictures kept only while shown
    ("a large picture kept after its paint", "view/controls.cpp",
     "    if (Is_Flat_Picture(Artwork) && Shown.sizeInBytes() >= Hidden_Picture_Drop_Bytes)\n        Let_Go_Of_Picture();\n",
     "", "ScreenScale.*"),
    ("glyph strips kept at every density", "view/controls.cpp",
     "    return !Artwork.isEmpty() && Paints_Afresh(Picture_Density(*this)) && !Glyph_Size(Artwork).isEmpty();",
     "    return false;", "Window_Test.PicturesPaintedAtTheDensity:Window_Test.SetZoomRedrawsTheWindow"),
    ("the rules page kept at every density", "view/controls.cpp",
     "    return !Artwork.isEmpty() && Is_Flat_Picture(Artwork) && Paints_Afresh(Picture_Density(*this));",
     "    return false;", "Window_Test.PicturesPaintedAtTheDensity"),
    ("a drawn picture outlives its last copy", "assets/artwork.cpp",
     "        Drawn().Entries.erase(entry.first);", "        (void)0;", "ShippedArtwork.*"),
    ("the program's icon keeps what it gave", "assets/artwork.cpp",
     "        QImage image = Read_Artwork(QStringLiteral(\"icon_%1.png\").arg(Covering_Side(size)), 1);",
     "        static const QImage kept = Read_Artwork(QStringLiteral(\"icon_%1.png\").arg(Covering_Side(size)), 1);\n"
     "        QImage image = kept;", "ShippedArtwork.*"),
    ("a canvas keeps every outline drawn at one place", "view/controls.cpp",
     "        return kept.Outline == drawn.Outline && kept.Width == drawn.Width;",
     "        return false;", "Window_Test.PeriodFrame*"),
    ("the game under the rules page is drawn at the start", "view/controls.cpp",
     "    setAttribute(Qt::WA_OpaquePaintEvent, Fill.isValid() && Fill.alpha() == 255);",
     "    setAttribute(Qt::WA_OpaquePaintEvent, false);", "StartUp.*"),
    # screen readers
    ("controls told in logical pixels", "view/accessibility.cpp",
     "        if (!window || !logical.isValid())\n            return logical;",
     "        if (true)\n            return logical;", ("Keyboard_Game.Controls_Stand_Where_They_Are_Drawn", DENSE)),
    ("the announcer stays shown", "view/accessibility.cpp",
     "    QMetaObject::invokeMethod(announcer, [announcer] { announcer->hide(); }, Qt::QueuedConnection);\n", "",
     "Keyboard_Game.What_Happens_Is_Announced"),
    ("a screen reader scrolls under the rules", "view/numbering.cpp",
     "    if (!sc_Navig->isEnabled())\n        return false;\n", "",
     "Keyboard_Game.Screen_Reader_Scrolls_Only_When_The_Mouse_Could"),
    # a child's hands
    ("a double click on a cell is a second press", "view/controls.cpp",
     "    Q_EMIT Mouse_Pressed(this, event->button(), Shift_State(event->modifiers(), event->buttons(), true), at.x(),\n"
     "                         at.y());\n    event->accept();",
     "    mousePressEvent(event);", "*Double_Click*"),
    ("a double click on a button is a second press", "view/controls.cpp",
     "    Q_EMIT Mouse_Moved(this, Shift_State(event->modifiers(), event->buttons()), at.x(), at.y());\n    event->accept();\n}\n\nvoid T_Picture_Button::mouseMoveEvent",
     "    (void)at;\n    mousePressEvent(event);\n}\n\nvoid T_Picture_Button::mouseMoveEvent", "*Double_Click*"),
    ("a double click on another place is no press", "app/application.cpp",
     "    return first == control || control->isAncestorOf(first);", "    return true;",
     "Double_Click.TwoPlacesStayTwoClicks"),
    ("a hidden first press leaves the second a click", "app/application.cpp",
     "    if (!first || !first->isVisible())\n        return true;", "    if (!first)\n        return true;",
     "*Double_Click*"),
    # a key held down
    ("a press at once after its release acts", "view/held_key.cpp",
     "return !(follows_release && time - Released_At <= Repeat_Gap_Ms);", "return true;",
     "Held_Keys.*:Keyboard_Game.*"),
    ("the game's keys leave their releases unseen", "view/keyboard.cpp",
     "    if (type == QEvent::KeyRelease)\n        return Key_Released(static_cast<const QKeyEvent &>(*event));\n",
     "", "Keyboard_Game.*"),
    ("a second start runs its own game", "app/session_game.cpp",
     "ReplyMessage ? Session_Start::Handed_Over", "ReplyMessage ? Session_Start::Own", "SessionGame.*"),
    # tables
    ("mixing rows of 4 changed", "patterns/level_tables.cpp",
     "{3, 0, 1, 2, _, _, _, _}", "{3, 1, 0, 2, _, _, _, _}", TABLES),
    # the language chosen on the rules page
    ("a switch leaves the texts as they were", "view/language_choice.cpp",
     "        for (R_Kept_Text &kept : Kept_Texts)\n            Say_Again(kept);\n", "", LANGUAGES),
    ("a switch keeps the pictures with words", "view/language_choice.cpp",
     "        Show_Pictures_Again();\n", "", LANGUAGES),
    ("the game's own texts are said again over it", "view/language_choice.cpp",
     "    if (!first && now != kept.Shown)\n        return;\n", "", LANGUAGES),
    ("Enter under the rules never chooses", "view/keyboard.cpp",
     "        if (press && marked && marked->Which() != Current_Language()) {",
     "        if (false) {", LANGUAGES),
    ("Polish counts without their plural forms", "app/language.cpp",
     "    Loaded = game->load(", "    Loaded = language != Language::Polish && game->load(", LANGUAGES),
]


def run(cmd, timeout, env=None):
    try:
        done = subprocess.run(cmd, cwd=ROOT, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              timeout=timeout, env={**os.environ, "QT_QPA_PLATFORM": "offscreen", **(env or {})})
        return done.returncode, done.stdout.decode(errors="replace")
    except subprocess.TimeoutExpired:
        return -1, "timed out"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build/test")
    parser.add_argument("--only", default="", help="run the mutants whose name contains this")
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()

    chosen = [m for m in MUTANTS if args.only in m[0]]
    if args.list:
        for name, path, *_ in chosen:
            print(f"{path:28} {name}")
        return 0

    tests = ROOT / args.build / "bin" / "rytmownik_tests"
    build = ["nice", "cmake", "--build", args.build, "--target", "rytmownik_tests", "-j2"]
    survivors = []
    for name, path, original, mutated, gtest_filter in chosen:
        gtest_filter, env = gtest_filter if isinstance(gtest_filter, tuple) else (gtest_filter, None)
        source = ROOT / path
        text = source.read_text()
        if text.count(original) != 1:
            print(f"SKIPPED   {name}: the line is not in {path} once")
            continue
        started = time.time()
        try:
            source.write_text(text.replace(original, mutated))
            code, out = run(build, 900)
            if code != 0:
                verdict = "NO BUILD"
            else:
                code, out = run([str(tests), f"--gtest_filter={gtest_filter}", "--gtest_brief=1"], 900, env)
                verdict = "killed" if code != 0 else "SURVIVED"
        finally:
            source.write_text(text)
        if verdict == "SURVIVED":
            survivors.append(name)
        print(f"{verdict:9} {name} ({path}, {time.time() - started:.0f} s)", flush=True)
    print(f"\n{len(survivors)} of {len(chosen)} mutants survived" + (": " + ", ".join(survivors) if survivors else ""))
    return 1 if survivors else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:
        sys.exit(1)
