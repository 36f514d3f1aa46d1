/*
 * Chooses the server and builds the services on top of it, ending with the Game that refers to
 * them. Requests go to a local server or to the context's web client, with an optional wrapper
 * round either.
 */
#include "app/services.h"

namespace brivo {
namespace {

std::unique_ptr<LocalServer> openLocalServer(const Context& context) {
    // A configured address rules out the local server; the null result is what the initialisers
    // below test.
    if (!context.config.serverUrl.empty()) return nullptr;
    return std::make_unique<LocalServer>(context.files.path(Folder::Documents, "server.db"),
                                         context.scheduler, context.random,
                                         context.config.sdk.appKey);
}

}  // namespace

// An initialiser may rely only on members declared above its own in the header. Without
// wrapServer, or when it returns null, the Api works on the plain server. The key follows the same
// choice as the server, so the two stay matched.
Services::Services(const Host& host, const Context& context)
    : localServer_(openLocalServer(context)),
      server_(localServer_ ? *localServer_ : context.web),
      appKey_(localServer_ ? localServer_->appKey() : context.config.sdk.appKey),
      wrappedServer_(host.wrapServer ? host.wrapServer(server_, appKey_) : nullptr),
      nimbrasdk_(context, host.plugin),
      api_(context, wrappedServer_ ? *wrappedServer_ : server_, appKey_, nimbrasdk_),
      gameNetwork_(context.config.gameNetwork, nimbrasdk_, api_),
      player_(context, api_, gameNetwork_),
      login_(context, api_, gameNetwork_, player_),
      renaming_(context, api_, player_),
      dailySignIn_(context.scheduler, api_, player_),
      buildings_(context, player_),
      tickets_(api_, player_),
      paidOperations_(context, api_, player_, tickets_),
      pluginHooks_(nimbrasdk_, player_),
      adOffers_(context.overlay, nimbrasdk_),
      reminders_(context, nimbrasdk_, player_, buildings_),
      iab_(nimbrasdk_, api_, player_),
      gameManager_(context.globals, context.random, player_),
      game_{context,      api_,       player_,         login_,      renaming_,
            dailySignIn_, nimbrasdk_, pluginHooks_,    adOffers_,   reminders_,
            iab_,         buildings_, paidOperations_, gameManager_} {}

}  // namespace brivo
