#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

struct xcb_connection_t;

// What the display check asks of the system; a test answers in its place.
struct DisplayProbes {
    std::function<QByteArray(const char *variable)> environment;
    std::function<bool(const QByteArray &display)> reachX11;
    std::function<bool(const QString &socketPath)> reachWayland;
    std::function<bool()> waylandPluginInstalled;
};

// QGuiApplication aborts the program (and leaves a core dump) when it cannot reach its window
// system, so the window's start asks this first: nullopt when no display can be opened, else the
// value QT_QPA_PLATFORM must have, an empty one to leave Qt's own choice. A platform that needs no
// display server (offscreen, vnc, ...) is taken as it is.
std::optional<QByteArray> PlatformForWindow(const DisplayProbes &probes);

// The system's answers. An X server whose last client leaves resets itself and refuses connections
// for a moment: the X connection made to ask is held open until Close, after Qt has its own.
class SystemDisplay
{
public:
    SystemDisplay();
    ~SystemDisplay();
    SystemDisplay(const SystemDisplay &) = delete;
    SystemDisplay &operator=(const SystemDisplay &) = delete;

    const DisplayProbes &Probes() const { return probes_; }
    void Close();

private:
    DisplayProbes probes_;
    xcb_connection_t *x11_ = nullptr;
};
