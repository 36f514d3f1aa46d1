#pragma once

#include <memory>

#include "platform/system/http.h"

class QNetworkAccessManager;

namespace brivo {

/// HTTP and HTTPS over the real network, with certificates verified. Any other scheme is a
/// transport error. Needs a Toolkit.
class NetworkHttp : public Http {
public:
    NetworkHttp();
    ~NetworkHttp() override;

    Disposable send(const HttpRequest& request, Handler handler) override;

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

}  // namespace brivo
