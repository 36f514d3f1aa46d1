/*
 * Counts the player through a repeating seven-day sign-in cycle. A signature is stored as the
 * midnight at which it lapses, and both calls compare that with the midnight ahead; the info call
 * only reads, while signing moves the day on.
 */
#include "local_server/sign_in_actions.h"

namespace brivo {
namespace {

constexpr int CYCLE_DAYS = 7;

EpochSeconds nextMidnight(EpochSeconds now) {
    return atLocalHour(now, 24);
}

// Compares days rather than times, so a clock that once ran years ahead locks nobody out.
bool isSignedToday(const Account::SignIn& signIn, EpochSeconds now) {
    return signIn.nextAt == nextMidnight(now);
}

// Day 0 gives 1, day 3 gives 4, and day 7 wraps round to 1.
int nextDay(const Account::SignIn& signIn) {
    return signIn.day % CYCLE_DAYS + 1;
}

}  // namespace

nlohmann::json signInfo(Account& account, const Call& call) {
    const Account::SignIn& signIn = account.signIn;
    if (isSignedToday(signIn, call.now)) {
        return {{"sign_up_to", signIn.day}, {"today_day", signIn.day}};
    }
    return {{"sign_up_to", nextDay(signIn) - 1}, {"today_day", nextDay(signIn)}};
}

nlohmann::json signSign(Account& account, const Call& call) {
    Account::SignIn& signIn = account.signIn;
    if (isSignedToday(signIn, call.now)) call.refuse(1, "Today is already signed");
    signIn = {.day = nextDay(signIn), .nextAt = nextMidnight(call.now)};
    return {{"today_day", signIn.day}, {"next_sign", signIn.nextAt - call.now}};
}

}  // namespace brivo
