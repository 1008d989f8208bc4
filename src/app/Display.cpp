/*
 * Finds out which Qt platform value can work by really connecting to the X server or Wayland
 * socket that the environment names. PlatformForWindow makes the decision and sees the system only
 * through the probes it is given; SystemDisplay supplies ones that ask the real environment,
 * sockets and plugin folders. The X connection opened by a probe stays in x11_, which the next X
 * probe, Close and the destructor each release.
 */
#include "Display.h"

#include <QDir>
#include <QLibraryInfo>

#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

bool X11Usable(const DisplayProbes &probes)
{
    const QByteArray display = probes.environment("DISPLAY");
    return !display.isEmpty() && probes.reachX11(display);
}

bool WaylandUsable(const DisplayProbes &probes)
{
    const QByteArray name = probes.environment("WAYLAND_DISPLAY");
    if (name.isEmpty() || !probes.waylandPluginInstalled())
        return false;
    QString socket = QString::fromLocal8Bit(name);
    // A relative name is looked up in XDG_RUNTIME_DIR: "wayland-0" with "/run/user/1000" gives
    // "/run/user/1000/wayland-0". An absolute one needs no such folder.
    if (!socket.startsWith(u'/')) {
        const QByteArray runtimeDir = probes.environment("XDG_RUNTIME_DIR");
        if (runtimeDir.isEmpty())
            return false;
        socket = QString::fromLocal8Bit(runtimeDir) + u'/' + socket;
    }
    return probes.reachWayland(socket);
}

} // namespace

std::optional<QByteArray> PlatformForWindow(const DisplayProbes &probes)
{
    const QByteArray configured = probes.environment("QT_QPA_PLATFORM");
    if (configured.isEmpty()) {
        // Qt's choice between the two depends on the session; pin it when only one can work.
        const bool x11 = X11Usable(probes);
        const bool wayland = WaylandUsable(probes);
        if (x11 && wayland)
            return QByteArray();
        if (x11)
            return QByteArrayLiteral("xcb");
        if (wayland)
            return QByteArrayLiteral("wayland");
        return std::nullopt;
    }
    // Qt tries the platforms of the list in turn, each given as name:arguments.
    for (const QByteArray &entry : configured.split(';')) {
        const QByteArray name = entry.split(':').first().trimmed();
        // One workable entry is enough, and the whole list is returned, not that entry:
        // "wayland;xcb" with only an X server comes back unchanged. An empty entry never counts,
        // so ";" gives nullopt.
        if (name == "xcb" ? X11Usable(probes) : name.startsWith("wayland") ? WaylandUsable(probes) : !name.isEmpty())
            return configured;
    }
    return std::nullopt;
}

SystemDisplay::SystemDisplay()
{
    probes_.environment = [](const char *variable) { return qgetenv(variable); };
    // Captures this, so the probe must not be called once the SystemDisplay is gone.
    probes_.reachX11 = [this](const QByteArray &display) {
        Close();
        // xcb_connect returns an object even on failure, so the error is asked for separately and
        // Close must free it either way.
        x11_ = xcb_connect(display.constData(), nullptr);
        return xcb_connection_has_error(x11_) == 0;
    };
    probes_.reachWayland = [](const QString &socketPath) {
        const QByteArray path = socketPath.toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Leaves a byte for the closing zero, which the zeroed address supplies: a 108-byte
        // sun_path takes at most 107 bytes of path.
        if (std::size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0)
            return false;
        const bool reached = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(socket);
        return reached;
    };
    probes_.waylandPluginInstalled = [] {
        QStringList folders;
        if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM_PLUGIN_PATH"))
            folders << qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH");
        for (const QString &path : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
            folders << path + QStringLiteral("/platforms");
        folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
        for (const QString &folder : folders) {
            if (!QDir(folder).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
                return true;
        }
        return false;
    };
}

SystemDisplay::~SystemDisplay()
{
    Close();
}

void SystemDisplay::Close()
{
    if (x11_)
        xcb_disconnect(x11_);
    x11_ = nullptr;
}
