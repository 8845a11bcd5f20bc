// SPDX-License-Identifier: GPL-3.0-or-later
// One game per session: a later start on the same bus and display hands over to the
// running game, over a real dbus-daemon of the test's own.
#include "app/session_game.h"

#include <QDBusConnection>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace rytm {
namespace {

// A session bus of the test's own, stopped by its process when the test ends.
class Private_Bus {
public:
    Private_Bus()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            return;
        Daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                      QStringLiteral("--address=unix:dir=") + Folder.path(), QStringLiteral("--print-address=1")});
        if (!Daemon.waitForStarted(5000))
            return;
        while (!Daemon.canReadLine() && Daemon.waitForReadyRead(5000)) {
        }
        Address = QString::fromUtf8(Daemon.readLine()).trimmed();
    }
    ~Private_Bus()
    {
        for (const QString &name : Names)
            QDBusConnection::disconnectFromBus(name);
        Daemon.kill();
        Daemon.waitForFinished(5000);
    }
    bool Up() const { return !Address.isEmpty(); }
    // A connection of its own, as another process would have.
    QDBusConnection Connect(const QString &name)
    {
        Names.push_back(name);
        return QDBusConnection::connectToBus(Address, name);
    }

private:
    QTemporaryDir Folder;
    QProcess Daemon;
    QString Address;
    std::vector<QString> Names;
};

#define NEED_BUS(bus)                                                                                          \
    if (!(bus).Up()) {                                                                                         \
        if (qEnvironmentVariableIsSet("CI"))                                                                   \
            FAIL() << "dbus-daemon did not start (package dbus)";                                              \
        GTEST_SKIP() << "dbus-daemon is not installed; one game per session not tested.";                      \
    }

// What the running game is asked, as it is told: full screen or not, and the later start's
// token for the window system.
using Asked = std::vector<std::pair<bool, QString>>;

TEST(SessionGame, SecondStartHandsOver)
{
    // A later start on the same display asks the running game forward, with its own wish
    // for full screen and its token, and ends; a start on another display runs a game of
    // its own.
    struct Case {
        const char *Second_Display;
        bool Second_Full_Screen;
        const char *Token;
        Session_Start Expected;
        Asked Forwards; // what the running game was asked
    };
    const Case cases[] = {
        {":0", false, "", Session_Start::Handed_Over, {{false, QString()}}},
        {":0", true, "launcher-token-7", Session_Start::Handed_Over, {{true, QStringLiteral("launcher-token-7")}}},
        {":1", false, "", Session_Start::Own, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.Second_Display) + (c.Second_Full_Screen ? " full screen" : " windowed"));
        Private_Bus bus;
        NEED_BUS(bus);
        T_Session_Game running(bus.Connect(QStringLiteral("running")), Session_Service_Name(QStringLiteral("xcb"), QStringLiteral(":0")));
        ASSERT_EQ(running.Start(false, {}), Session_Start::Own);
        Asked forwards;
        running.Set_Forward([&forwards](const R_Forward_Request &r) { forwards.emplace_back(r.Full_Screen, r.Activation_Token); });

        T_Session_Game second(bus.Connect(QStringLiteral("second")),
                              Session_Service_Name(QStringLiteral("xcb"), QString::fromLatin1(c.Second_Display)));
        EXPECT_EQ(second.Start(c.Second_Full_Screen, QString::fromLatin1(c.Token)), c.Expected);
        EXPECT_EQ(forwards, c.Forwards);
    }
}

TEST(SessionGame, RequestBeforeTheWindowIsKept)
{
    // Starts that come while the running game is still building its window are answered
    // once the window is there, once and together: full screen if any asked, the newest token.
    Private_Bus bus;
    NEED_BUS(bus);
    const QString service = Session_Service_Name(QStringLiteral("xcb"), QStringLiteral(":0"));
    T_Session_Game running(bus.Connect(QStringLiteral("running")), service);
    ASSERT_EQ(running.Start(false, {}), Session_Start::Own);
    T_Session_Game second(bus.Connect(QStringLiteral("second")), service);
    ASSERT_EQ(second.Start(true, QStringLiteral("first-token")), Session_Start::Handed_Over);
    T_Session_Game third(bus.Connect(QStringLiteral("third")), service);
    ASSERT_EQ(third.Start(false, QStringLiteral("second-token")), Session_Start::Handed_Over);

    Asked forwards;
    const auto record = [&forwards](const R_Forward_Request &r) { forwards.emplace_back(r.Full_Screen, r.Activation_Token); };
    running.Set_Forward(record);
    EXPECT_EQ(forwards, (Asked{{true, QStringLiteral("second-token")}}));
    running.Set_Forward(record);
    EXPECT_EQ(forwards, (Asked{{true, QStringLiteral("second-token")}}));
}

TEST(SessionGame, WithoutBusEachStartRunsItsOwn)
{
    // No session bus (a bare machine, a kiosk): every start runs a game, as before.
    const QString name = QStringLiteral("nowhere");
    {
        QDBusConnection none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), name);
        T_Session_Game first(none, Session_Service_Name(QStringLiteral("xcb"), QStringLiteral(":0")));
        EXPECT_EQ(first.Start(false, {}), Session_Start::Own);
        T_Session_Game second(none, Session_Service_Name(QStringLiteral("xcb"), QStringLiteral(":0")));
        EXPECT_EQ(second.Start(false, {}), Session_Start::Own);
    }
    QDBusConnection::disconnectFromBus(name);
}

TEST(SessionGame, ServiceNameIsAValidBusName)
{
    // Every display gives a name the bus takes: parts of letters, digits and underscores,
    // none beginning with a digit.
    const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$"));
    for (const auto &[platform, display] : {std::pair{QStringLiteral("xcb"), QStringLiteral(":0")}, std::pair{QStringLiteral("xcb"), QStringLiteral("localhost:10.0")},
                                             std::pair{QStringLiteral("wayland"), QStringLiteral("wayland-0")}, std::pair{QStringLiteral(""), QStringLiteral("")},
                                             std::pair{QStringLiteral("xcb"), QStringLiteral("żółw:1")}}) {
        const QString name = Session_Service_Name(platform, display);
        EXPECT_TRUE(valid.match(name).hasMatch()) << name.toStdString();
        EXPECT_LE(name.size(), 255);
    }
    EXPECT_NE(Session_Service_Name(QStringLiteral("xcb"), QStringLiteral(":0")), Session_Service_Name(QStringLiteral("xcb"), QStringLiteral(":1")));
}

} // namespace
} // namespace rytm
