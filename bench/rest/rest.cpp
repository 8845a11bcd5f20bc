// SPDX-License-Identifier: GPL-3.0-or-later
// Rest run: the program's own start-up, then the game brought through its controls into
// one state where the child is to act next; prints "ready" once there and waits, to be
// watched from outside (bench/run reads its wake-ups and CPU time from /proc).
// Usage: rytmownik_rest no-game|waiting|over [--fullscreen]
//   no-game  the splash gone and the rules clicked away
//   waiting  a warm-up game with a few places uncovered
//   over     a warm-up game won, its show run to the end on the window's own timer
#include "app/entry.h"
#include "auto_player.h"
#include "game/uGame.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

namespace {

constexpr int Poll_Ms = 100;
constexpr int Warm_Up_Level = 0;
constexpr int Uncovered_Places[] = {3, 9, 14};

// Whether a splash window is still on screen.
bool Splash_Up()
{
    for (const QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("_Ue") && w->isVisible())
            return true;
    return false;
}

// Calls `done` on a poll once `reached` holds; the poll stops then, so it wakes nothing
// while the state is watched.
void When(rytm::T_Form &form, std::function<bool()> reached, std::function<void()> done)
{
    auto *poll = new QTimer(&form);
    poll->setInterval(Poll_Ms);
    QObject::connect(poll, &QTimer::timeout, &form, [poll, reached = std::move(reached), done = std::move(done)] {
        if (!reached())
            return;
        poll->stop();
        poll->deleteLater();
        done();
    });
    poll->start();
}

void Ready()
{
    std::printf("ready\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    const char *state = argc > 1 ? argv[1] : "";
    if (std::strcmp(state, "no-game") != 0 && std::strcmp(state, "waiting") != 0 && std::strcmp(state, "over") != 0) {
        std::fprintf(stderr, "usage: rytmownik_rest no-game|waiting|over [--fullscreen]\n");
        return 2;
    }
    return rytm::Run_Program(argc, argv, [state](rytm::T_Form &form) {
        When(form, [] { return !Splash_Up(); }, [&form, state] {
            auto player = std::make_shared<rytm::Auto_Player>(form);
            if (form._Help->isVisible())
                player->Click(form._Help);
            if (std::strcmp(state, "no-game") == 0)
                return Ready();
            player->Start(Warm_Up_Level);
            if (std::strcmp(state, "waiting") == 0) {
                for (int place : Uncovered_Places)
                    player->Uncover(place);
                return Ready();
            }
            if (!player->Answer_All()) {
                std::fprintf(stderr, "rytmownik_rest: the game could not be won\n");
                QCoreApplication::exit(1);
                return;
            }
            When(form, [&form] { return form.Game.State == rytm::Game_State::Over; }, Ready);
        });
    });
}
