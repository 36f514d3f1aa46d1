#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/disposable.h"
#include "core/time.h"

namespace brivo {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    Millis timeout = 30s;
};

struct HttpResponse {
    int status = 200;
    std::string body;
};

class Http {
public:
    /// Gets no response after a transport error or a timeout.
    using Handler = std::function<void(const std::optional<HttpResponse>&)>;

    virtual ~Http() = default;

    /// Calls `handler` once, in a later event, unless the result is disposed first.
    virtual Disposable send(const HttpRequest& request, Handler handler) = 0;
};

}  // namespace brivo
