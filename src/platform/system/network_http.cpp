/*
 * Sends requests through one QNetworkAccessManager and turns each reply into a response or
 * nothing. An Exchange links the two sides: the returned Disposable owns it, while the finished
 * handler merely watches it. A timeout, an oversized body and a disposal all abort the reply, and
 * they end in that same handler, which schedules the reply's deletion and calls the caller at most
 * once.
 */
#include "platform/system/network_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include "platform/system/unhandled_error.h"

namespace brivo {
namespace {

constexpr qint64 LARGEST_BODY = 16 << 20;

struct Exchange : Registration {
    void onDispose() override {
        // The pointer turns null when Qt deletes the reply, so a late disposal finds nothing to
        // abort.
        if (reply) reply->abort();
    }

    QPointer<QNetworkReply> reply;
    Http::Handler handler;
};

QNetworkRequest toQt(const HttpRequest& request) {
    const QUrl url(QString::fromStdString(request.url));
    // Qt would read file: and data: addresses too. Asking for none at all fails the usual way.
    QNetworkRequest converted(url.scheme() == "http" || url.scheme() == "https" ? url : QUrl());
    for (const auto& [name, value] : request.headers) {
        converted.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    if (request.method == HttpRequest::Method::Post) {
        // A POST follows a redirect only within the same scheme, host and port, so its body is not
        // carried to another server.
        converted.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                               QNetworkRequest::SameOriginRedirectPolicy);
    }
    return converted;
}

std::optional<HttpResponse> responseOf(QNetworkReply& reply) {
    // Qt's codes from ContentAccessDenied on stand for error statuses, which are answers too.
    const bool brokenOff = reply.error() != QNetworkReply::NoError &&
                           reply.error() < QNetworkReply::ContentAccessDenied;
    // A 404 counts as an error in Qt but has a status and a body, so it is returned. A reply
    // aborted halfway may have a status too, yet its error code lies below the limit and the
    // partial body is discarded.
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (brokenOff || !status.isValid()) return std::nullopt;
    return HttpResponse{status.toInt(), reply.readAll().toStdString()};
}

}  // namespace

NetworkHttp::NetworkHttp() = default;
NetworkHttp::~NetworkHttp() = default;

Disposable NetworkHttp::send(const HttpRequest& request, Handler handler) {
    if (!manager_) manager_ = std::make_unique<QNetworkAccessManager>();
    QNetworkReply* reply =
        request.method == HttpRequest::Method::Post
            ? manager_->post(toQt(request), QByteArray::fromStdString(request.body))
            : manager_->get(toQt(request));

    auto exchange = std::make_shared<Exchange>();
    exchange->reply = reply;
    exchange->handler = std::move(handler);

    // With the reply as its context, the timer does nothing once the reply is deleted.
    QTimer::singleShot(request.timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received) {
        if (received > LARGEST_BODY) reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply,
                     [reply, watched = std::weak_ptr(exchange)] {
                         // Deletion waits for the event loop, because the reply is still emitting
                         // this signal.
                         reply->deleteLater();
                         const auto exchange = watched.lock();
                         // The flag is set before the handler runs, so the handler cannot be
                         // entered a second time.
                         if (!exchange || std::exchange(exchange->disposed, true)) return;
                         reportingErrors([&] { exchange->handler(responseOf(*reply)); });
                     });
    return Disposable(std::move(exchange));
}

}  // namespace brivo
