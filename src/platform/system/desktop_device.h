#pragma once

#include <memory>

#include "platform/system/device.h"

class QObject;

namespace brivo {

/// A desktop computer. Closing the window, SIGTERM and SIGINT are all an exit. Needs a Toolkit.
class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const std::string& appVersion);
    ~DesktopDevice() override;

    void hideStatusBar() override {}
    void setSystemUi(SystemUi) override {}
    void openUrl(const std::string& url) override;
    /// Puts the message on the clipboard and says so through onNotice.
    void showSharePopup(const std::string& message, const std::filesystem::path& image) override;
    void requestExit() override;
    void exitNow() override;

private:
    std::unique_ptr<QObject> connections_;
};

}  // namespace brivo
