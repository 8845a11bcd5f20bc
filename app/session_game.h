// SPDX-License-Identifier: GPL-3.0-or-later
// One game window per user session: the first start owns the game's name on the session
// bus; a later start asks it to bring its window to the front and ends. Children click
// the icon again while the game starts, and two games would play their sounds over each
// other.
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace rytm {

// The game's name on the session bus for one display: a window on another display (a
// second seat, a test's own X server) cannot be brought forward from here, so each
// display has a game of its own.
QString Session_Service_Name(const QString &platform, const QString &display);
// The same for the display this program shows its windows on.
QString Session_Service_Name();

// The token a launcher gave this start for bringing a window forward (Wayland's
// XDG_ACTIVATION_TOKEN); empty without one.
QString Launch_Activation_Token();

// What a later start asks of the running game.
struct R_Forward_Request {
    bool Full_Screen = false;
    QString Activation_Token; // the later start's, for the window system
};

enum class Session_Start {
    Own,         // no other game in this session (or no session bus): this one runs
    Handed_Over, // the running game was asked forward; this start ends
};

// The process-wide owner of the game's name on the session bus. Made once at the start,
// before any window; lives as long as the program.
class T_Session_Game : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "pl.rytmownik.rytmownik.Game")
public:
    T_Session_Game(QDBusConnection bus, QString service);
    ~T_Session_Game() override;

    // Takes the name, or, when a game has it, asks that game forward (in full screen when
    // `full_screen`, with this start's `activation_token`) and tells Handed_Over. A game that
    // does not answer within the time is not waited for: this start then runs on its own
    // rather than leave the child without a game.
    Session_Start Start(bool full_screen, const QString &activation_token = Launch_Activation_Token(),
                        int answer_timeout_ms = Answer_Timeout_Ms);

    // What brings this game's window forward; a request that came before the window
    // existed is answered as soon as it is set.
    using Forward = std::function<void(const R_Forward_Request &request)>;
    void Set_Forward(Forward forward);

    static constexpr int Answer_Timeout_Ms = 1500;

public Q_SLOTS:
    // Called over the bus by a later start.
    Q_SCRIPTABLE void Activate(bool full_screen, const QString &activation_token);

private:
    QDBusConnection Bus;
    QString Service;
    bool Owned = false;
    Forward Bring_Forward;
    std::optional<R_Forward_Request> Waiting; // what came before the window, all requests in one
};

} // namespace rytm
