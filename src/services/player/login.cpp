/*
 * Runs the login as a chain of callbacks, in which each step gets the rest of the login as `next`.
 * The file is read first, then the server is asked for an account, then the game service; what is
 * still unregistered at the end is registered, and init() opens the session. Callbacks are wrapped
 * by `attempt_`, so renewing it cuts off a chain that is still waiting. The server copies met on
 * the way go through takeServerCopy(), which decides between them and the record held here.
 */
#include "services/player/login.h"

#include "core/console.h"
#include "services/native/game_network.h"
#include "services/player/mj_player_info.h"
#include "services/player/record_format.h"
#include "services/server/api.h"
#include "ui/context.h"
#include "ui/relay_scene.h"
#include "ui/scene_names.h"

namespace brivo {
namespace {

bool hasText(const Json& value) {
    return !value.text().value_or("").empty();
}

Json serviceAccount(const ServicePlayer& service) {
    return Json::object({{"type", GameNetwork::TYPE}, {"value", service.playerID}});
}

}  // namespace

Login::Login(const Context& context, Api& api, GameNetwork& gameNetwork, MjPlayerInfo& player)
    : context_(context),
      api_(api),
      gameNetwork_(gameNetwork),
      player_(player),
      rejections_(context.events.common_4.listen([this] { startOver(); })) {}

void Login::init(Callback onDone) {
    // Must come before loadData(): answers to an earlier attempt would otherwise go on changing
    // the record beside the new one.
    attempt_.renew();
    displaced_.reset();
    loadData([this, onDone] {
        player_.beginSession();
        onDone();
    });
}

void Login::loadData(Callback next) {
    player_.loadFile();
    requestUntilAnswered("user_account", Json::object(), [=, this](const Json& answer) {
        const Json account = answer["data"];
        if (answer["has_account"].text() == "true" && account["data"].isText()) {
            takeServerCopy(account);
        }
        // Runs whether or not a copy was taken, as the game service may lead to another account.
        loginGameNetwork([=, this] {
            if (!player_.getData().isRegistered()) print_f("register new account");
            ensureRegistered(next);
        });
        return true;
    });
}

void Login::loginGameNetwork(Callback next) {
    const auto signedIn = [=, this](const ServicePlayer& service) {
        // Nothing is left to bind when the service gave no id or the record already carries this
        // one.
        if (service.playerID.empty() || service.playerID == player_.getPlayerId()) return next();
        findServiceAccount(service, next);
    };
    // Both outcomes go on to `next`, so a player without the game service can still log in.
    gameNetwork_.login(attempt_.guard(signedIn), attempt_.guard(next));
}

void Login::findServiceAccount(const ServicePlayer& service, Callback next) {
    requestUntilAnswered("user_is_exists", serviceAccount(service), [=, this](const Json& answer) {
        if (answer["has_account"].text() == "true") {
            loadServiceAccount(service, next);
        } else {
            // A record that carries another service id belongs to another service player. It makes
            // way for a new one, so that this id is not bound to the other's account.
            if (!player_.getPlayerId().empty()) player_.setDefaultData();
            ensureRegistered([=, this] { bindServiceAccount(service, next); });
        }
        return true;
    });
}

void Login::loadServiceAccount(const ServicePlayer& service, Callback next) {
    const auto load = [=, this](const Json& account) {
        if (!hasText(account["token"])) return false;
        if (hasText(account["data"]) && takeServerCopy(account)) {
            context_.overlay.showMessage("賬號登入成功，歡迎回來，" + service.playerName + "！");
        }
        player_.setUserId(account["uid"].text().value_or(""));
        // Set after takeServerCopy(), which may have brought back a displaced record with an older
        // token.
        player_.setToken(account["token"].text());
        player_.setPlayerId(service.playerID);
        next();
        return true;
    };
    // The account may not exist after all, and asking for it again would then never end.
    requestUntilAnswered("user_load", serviceAccount(service), load,
                         [=, this] { findServiceAccount(service, next); });
}

void Login::bindServiceAccount(const ServicePlayer& service, Callback next) {
    const auto bound = [=, this](const Json&) {
        player_.setPlayerId(service.playerID);
        // The service's name replaces a given one, but not a name that the player has chosen.
        if (!player_.getPlayerHasSetName()) player_.setName(service.playerName);
        next();
    };
    // A refused binding does not stop the login. The service id stays out of the record, so a
    // later login tries again.
    const auto refused = [=, this](const RequestError& error) {
        context_.overlay.showMessage(
            "很抱歉，您的綁定賬號失敗。請聯繫 " + context_.config.supportEmail +
            " 尋求協助，我們的客服人員將竭誠為您提供支援。 [" + error.code + "]");
        next();
    };
    api_.request("user_bind", serviceAccount(service), attempt_.guard(bound),
                 attempt_.guard(refused));
}

void Login::ensureRegistered(Callback next) {
    if (player_.getData().isRegistered()) return next();
    requestUntilAnswered("user_register", Json::object(), [=, this](const Json& account) {
        if (!hasText(account["token"])) return false;
        player_.setName(account["name"].text().value_or(player_.getName()));
        player_.setUserId(account["uid"].text().value_or(""));
        player_.setToken(account["token"].text());
        // The name came from the server, so bindServiceAccount() may still replace it.
        player_.setPlayerHasSetName(false);
        // Writes the new token without the usual delay; if it were lost, the account could not be
        // recognised by it.
        player_.saveImmediately();
        next();
        return true;
    });
}

// The server's copy wins, unless the same account's record here is the newer or the only readable
// one. Returns whether the copy was a record.
bool Login::takeServerCopy(const Json& account) {
    const auto decoded = decodeRecord(account["data"].text().value_or(""), player_.defaultData());
    // An unreadable copy becomes a new player's record that still carries the account's token and
    // id, which the comparisons below need.
    PlayerRecord copy = decoded.value_or(player_.defaultData());
    if (hasText(account["token"])) copy.token = account["token"].text();
    if (hasText(account["uid"])) copy.info.userId = account["uid"].text();

    // isAheadOfServer() asks the file, so changes still waiting for the timer have to be written
    // first.
    player_.flush();
    if (player_.getData().isSameAccount(copy) && (!decoded || isOutdated(copy))) {
        // The record here stays, but takes over the server's token, which may have changed.
        if (copy.isRegistered()) player_.setToken(copy.token);
    } else if (displaced_ && displaced_->isSameAccount(copy)) {
        // Happens when the device led to account B while account A had unsent changes, and the
        // game service then leads back to A: A returns with those changes.
        player_.setData(*displaced_);
    } else {
        // Has to precede setData(), after which the record and its unsent changes are no longer
        // the ones held.
        if (player_.isAheadOfServer()) displaced_ = player_.getData();
        player_.setData(std::move(copy));
    }
    return decoded.has_value();
}

bool Login::isOutdated(const PlayerRecord& copy) const {
    // No other device writes to the local server: with fewer hands, its database has lost some.
    const bool isLocal = context_.config.serverUrl.empty();
    // On the local server, 120 hands here against 95 in the copy make the copy outdated. With a
    // remote server the hands do not count.
    return player_.isAheadOfServer() || (isLocal && copy.info.playCount < player_.getPlayCount());
}

void Login::requestUntilAnswered(const std::string& action, const Json& payload,
                                 AnswerHandler handler, Callback retry) {
    if (!retry) retry = [=, this] { requestUntilAnswered(action, payload, handler); };
    // The guard is taken now, so a button pressed after the attempt was given up repeats nothing.
    const auto failed = [this, retry = attempt_.guard(retry)](const RequestError& error) {
        context_.overlay.showAlert(
            "無法找到網路連線，請確保您的設備已連接至網路。如有任何問題，請聯絡客服人員 " +
                context_.config.supportEmail + " \n(code:" + error.code + ")",
            {"確定"}, [retry](const auto&) { retry(); });
    };
    const auto answered = [handler, failed](const Json& answer) {
        // An answer that the handler cannot use takes the same path as a failed request: alert,
        // then retry.
        if (!handler(answer)) failed({});
    };
    api_.request(action, payload, attempt_.guard(answered), attempt_.guard(failed));
}

void Login::startOver() {
    // Comes first, so that no late answer fills the record that is cleared below.
    attempt_.renew();
    context_.overlay.hidePrompts();
    player_.clearData();
    relayTo(context_.scenes, scene::SPLASH);
}

}  // namespace brivo
