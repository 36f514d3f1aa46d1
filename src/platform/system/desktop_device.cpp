/*
 * Ties the device interface to a Linux desktop: links go to the desktop's handler, shared text
 * goes to the clipboard, and termination signals end the event loop. Leaving the loop raises
 * aboutToQuit, which emits onExit. The application object must exist before the constructor runs,
 * since it connects to qApp.
 */
#include "platform/system/desktop_device.h"

#include <sys/eventfd.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QUrl>
#include <csignal>

#include "platform/system/unhandled_error.h"

namespace brivo {
namespace {

/// Becomes readable on a signal, which hands the signal to the event loop.
int signalDescriptor() {
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

}  // namespace

DesktopDevice::DesktopDevice(const std::string& appVersion)
    : Device({.platformName = "Linux", .appVersion = appVersion}) {
    auto notifier = std::make_unique<QSocketNotifier>(signalDescriptor(), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, [this] { exitNow(); });
    // With the notifier as context, the connection ends when the notifier is destroyed, so the
    // lambda does not outlive it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, notifier.get(),
                     [this] { reportingErrors([this] { onExit.emit(); }); });
    connections_ = std::move(notifier);

    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // The notifier above has already created the descriptor, so the handler does no more than
        // a write, which a signal handler may do.
        std::signal(signal, [](int) { eventfd_write(signalDescriptor(), 1); });
    }
}

DesktopDevice::~DesktopDevice() = default;

void DesktopDevice::openUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void DesktopDevice::showSharePopup(const std::string& message, const std::filesystem::path& image) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(message));
    const std::string copied = "分享內容已複製到剪貼簿。";
    onNotice.emit(image.empty() ? copied : copied + "\n圖片已儲存在：\n" + image.string());
}

void DesktopDevice::requestExit() {
    QCoreApplication::quit();
}

void DesktopDevice::exitNow() {
    QCoreApplication::exit(0);
}

}  // namespace brivo
