/*
 * Starts the game as a child process and learns about it only from outside: pixels grabbed from
 * the screen, its processor clock, and its entry under /proc. Clicks go through xdotool. The
 * waiting methods poll, and between polls they call requireRunning(), which throws once the
 * process has ended or too long has passed since launch. The destructor ends the process, so one
 * game is gone before the next one starts.
 */
#include "measuring/running_game.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <ctime>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/system/toolkit.h"

namespace brivo {
namespace {

using std::chrono::steady_clock;
using std::this_thread::sleep_for;

/// Black while the logo shows, and bright in the lobby.
constexpr QRect BESIDE_THE_LOGO{200, 500, 8, 8};

QImage grab(const QRect& area) {
    QScreen& screen = *QGuiApplication::primaryScreen();
    return screen.grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

// Sums the time of all threads of the process. The clock lookup fails once the process is gone,
// and that becomes an exception.
std::chrono::nanoseconds processorTimeOf(const QProcess& process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock) != 0 ||
        clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("the game has ended");
    }
    return time.tv_sec * 1s + time.tv_nsec * 1ns;
}

}  // namespace

RunningGame::RunningGame(const std::filesystem::path& dataFolder)
    : process_(std::make_unique<QProcess>()) {
    // Only standard output is discarded. Standard error stays readable for the message in
    // requireRunning().
    process_->setStandardOutputFile(QProcess::nullDevice());
    process_->start(QString::fromStdString(Toolkit::programFolder() / "brivo"),
                    {"--data-dir", dataFolder.c_str(), "--window", "1920x1080", "--seed", "1"});
}

RunningGame::~RunningGame() {
    process_->terminate();
    process_->waitForFinished();
    // The display takes a moment to clear the window away.
    sleep_for(200ms);
}

Millis RunningGame::waitForLobby() {
    while (grab(BESIDE_THE_LOGO).pixelColor(0, 0) == Qt::black) {
        requireRunning(10s);
        sleep_for(2ms);
    }
    // The integer division drops the fraction of a millisecond. start_ is declared before
    // process_, so the time includes creating and starting the process.
    return (steady_clock::now() - start_) / 1ms * 1ms;
}

void RunningGame::waitUntilStill() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The first `before` is a null image and differs from any grab, so there is at least one wait
    // of 4 s. It ends when two grabs that far apart are equal.
    for (QImage before, now = grab(screen); now != before; now = grab(screen)) {
        // The limit counts from launch, not from this call.
        requireRunning(120s);
        before = now;
        sleep_for(4s);
    }
}

void RunningGame::click(Point position) {
    const QStringList words{"mousemove", QString::number(position.x), QString::number(position.y),
                            "click", "1"};
    if (QProcess::execute("xdotool", words) != 0) throw std::runtime_error("xdotool failed");
    sleep_for(1s);
}

double RunningGame::shareOfCore() {
    const auto start = steady_clock::now();
    const auto used = processorTimeOf(*process_);
    sleep_for(4s);
    // 0.4 s of processor time in 4 s gives 10. Several busy threads can take it above 100.
    return 100.0 * (processorTimeOf(*process_) - used) / (steady_clock::now() - start);
}

RunningGame::Motion RunningGame::watch(const Rect& area) {
    constexpr std::chrono::duration<double> DURATION = 4s;
    const QRect pixels = QRectF(area.left, area.top, area.width, area.height).toRect();
    const auto start = steady_clock::now();
    std::set<std::size_t> seen;
    int changes = 0;
    for (QImage before = grab(pixels); steady_clock::now() - start < DURATION;) {
        const QImage now = grab(pixels);
        // Equal grabs are skipped, so 120 differing grabs in 4 s give 30 changes a second. Changes
        // that fall between two grabs count as one.
        if (now == before) continue;
        ++changes;
        // Keeps a hash instead of the picture. A picture that comes back is a change again but not
        // a new entry.
        seen.insert(qHashBits(now.constBits(), static_cast<std::size_t>(now.sizeInBytes())));
        before = now;
    }
    return {changes / DURATION.count(), seen.size()};
}

double RunningGame::residentMegabytes() const {
    return residentMegabytesOf(std::to_string(process_->processId()));
}

void RunningGame::requireRunning(Millis limit) const {
    // Without an event loop, QProcess notices the end only when asked to wait. That wait returns
    // false for a process already known to have ended, hence the second test.
    if (process_->waitForFinished(0) || process_->state() == QProcess::NotRunning) {
        throw std::runtime_error("the game has ended: " +
                                 process_->readAllStandardError().toStdString());
    }
    if (steady_clock::now() - start_ > limit) throw std::runtime_error("waited in vain");
}

double residentMegabytesOf(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word;) {
        // The kernel counts in units of 1024 bytes and the result is in millions: 150000 becomes
        // 153.6. A file that cannot be opened skips the loop and ends in the exception.
        if (double kibibytes = 0; word == "VmRSS:" && status >> kibibytes) {
            return kibibytes * 1024 / 1e6;
        }
    }
    throw std::runtime_error("no process " + process);
}

}  // namespace brivo
