// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session_game.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QGuiApplication>

#include <utility>

namespace rytm {

namespace {

constexpr const char *Service_Base = "pl.rytmownik.rytmownik";
constexpr const char *Object_Path = "/pl/rytmownik/rytmownik";
constexpr const char *Interface = "pl.rytmownik.rytmownik.Game";

// A part of a bus name holds only letters, digits and underscores.
QString Name_Part(const QString &text)
{
    QString part;
    for (const QChar c : text)
        part += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' ? c : QChar(u'_');
    return part;
}

} // namespace

QString Session_Service_Name(const QString &platform, const QString &display)
{
    // The platform's name comes first, so the part never begins with a digit.
    const QString part = Name_Part(platform.isEmpty() ? QStringLiteral("none") : platform);
    return QLatin1String(Service_Base) + u'.' + part + u'_' + Name_Part(display);
}

QString Session_Service_Name()
{
    const QString platform = QGuiApplication::platformName();
    QString display;
    if (platform.startsWith(QLatin1String("wayland")))
        display = qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
    else if (platform == QLatin1String("xcb"))
        display = qEnvironmentVariable("DISPLAY");
    return Session_Service_Name(platform, display);
}

QString Launch_Activation_Token()
{
    return qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
}

T_Session_Game::T_Session_Game(QDBusConnection bus, QString service) : Bus(std::move(bus)), Service(std::move(service))
{
}

T_Session_Game::~T_Session_Game()
{
    if (Owned) {
        Bus.unregisterObject(QLatin1String(Object_Path));
        Bus.unregisterService(Service);
    }
}

Session_Start T_Session_Game::Start(bool full_screen, const QString &activation_token, int answer_timeout_ms)
{
    if (!Bus.isConnected())
        return Session_Start::Own;
    // The object is there before the name: a start that finds the name finds it answering.
    const bool registered = Bus.registerObject(QLatin1String(Object_Path), this, QDBusConnection::ExportScriptableSlots);
    if (registered && Bus.registerService(Service)) {
        Owned = true;
        return Session_Start::Own;
    }
    if (registered)
        Bus.unregisterObject(QLatin1String(Object_Path));
    QDBusMessage call = QDBusMessage::createMethodCall(Service, QLatin1String(Object_Path), QLatin1String(Interface),
                                                       QStringLiteral("Activate"));
    call << full_screen << activation_token;
    // The running game may be in this very thread (a test): its call is handled meanwhile.
    const QDBusMessage answer = Bus.call(call, QDBus::BlockWithGui, answer_timeout_ms);
    return answer.type() == QDBusMessage::ReplyMessage ? Session_Start::Handed_Over : Session_Start::Own;
}

void T_Session_Game::Set_Forward(Forward forward)
{
    Bring_Forward = std::move(forward);
    if (Bring_Forward && Waiting) {
        const R_Forward_Request request = *Waiting;
        Waiting.reset();
        Bring_Forward(request);
    }
}

void T_Session_Game::Activate(bool full_screen, const QString &activation_token)
{
    if (Bring_Forward) {
        Bring_Forward({full_screen, activation_token});
        return;
    }
    // Several starts before the window: full screen if any asked for it, the newest token.
    R_Forward_Request &kept = Waiting.emplace(Waiting.value_or(R_Forward_Request{}));
    kept.Full_Screen = kept.Full_Screen || full_screen;
    if (!activation_token.isEmpty())
        kept.Activation_Token = activation_token;
}

} // namespace rytm
