#include "platform/system/toolkit.h"

#include <malloc.h>

#include <QApplication>
#include <stdexcept>

namespace brivo {
namespace {

constexpr int LEAST_MAPPED_BYTES = 256 << 10;

}  // namespace

struct Toolkit::State {
    // Qt keeps pointers to these. It gets none of the real arguments, which are the game's own.
    char name[6] = "brivo";
    char* arguments[2] = {name, nullptr};
    int count = 1;
    QApplication application{count, arguments};
};

Toolkit::Toolkit(Display display) {
    if (display == Display::Offscreen) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        throw std::runtime_error("there is no display to open a window on");
    }
    // Left to itself, the allocator comes to keep pictures in its heap, which then never shrinks.
    mallopt(M_MMAP_THRESHOLD, LEAST_MAPPED_BYTES);
    state_ = std::make_unique<State>();
    QGuiApplication::setDesktopFileName("brivo");
}

Toolkit::~Toolkit() = default;

std::filesystem::path Toolkit::programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

int Toolkit::run() {
    return state_->application.exec();
}

}  // namespace brivo
