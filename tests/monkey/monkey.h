#pragma once

#include <map>

#include "monkey/bad_network.h"
#include "monkey/console_watch.h"
#include "monkey/foreground.h"
#include "monkey/moody_plugin.h"
#include "monkey/places.h"
#include "support/table_driver.h"

namespace brivo {

/// Plays the whole game at random, on a machine of its own. The seed decides everything: the kind
/// of machine, the switches, the shuffles, each action and each fault of the network.
class Monkey {
public:
    Monkey(std::uint64_t seed, Journal& journal, Places& places);

    /// Throws as soon as something is wrong with the game.
    void play(std::uint64_t actions);

private:
    struct Action {
        const char* name;
        int weight;
        void (Monkey::*run)();
    };
    static const std::vector<Action> ACTIONS;

    // The course of a run and its checks: monkey.cpp

    void start();
    void changeMood();
    const Action& chooseAction();
    void perform(const Action& action);
    void lookAround();
    void checkBalances() const;
    void checkSavedRecord() const;
    void findLobby();
    void stepTowardsLobby();

    // The actions: monkey_actions.cpp

    void tapControl();
    void tapAnywhere();
    void tapRepeatedly();
    void moveFinger();
    void drag();
    void turnWheel();
    void pressBack();
    void pressMenu();
    void type();
    void playWell();
    void skipToLastHand();
    void changeFortune();
    void wait();
    void resize();
    void paint();
    void suspend();
    void restart();
    void shiftClock();
    void fillOrFreeDisk();

    void tap(Point position);
    Point anywhere();
    Point someControl();

    Journal& journal_;
    Places& places_;
    Chance chance_;
    ConsoleWatch console_;
    TableDriver driver_;
    BadNetwork network_{driver_, chance_, journal_};
    MoodyPlugin plugin_{driver_, chance_};

    /// Of the ACTIONS, in the present mood.
    std::vector<int> weights_;
    Foreground foreground_;
    /// How often each control has been chosen, by its scene and position.
    std::map<std::string, int> uses_;
    std::uint64_t performed_ = 0;
};

}  // namespace brivo
