/*
 * Keeps the game's files under one data folder that a single running game holds for itself. The
 * constructor makes the folders, then takes the lock, which is held until the object is destroyed.
 * Later access by name goes through path(), which checks the name before folderPath() supplies the
 * place.
 */
#include "platform/system/files.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace brivo {

namespace fs = std::filesystem;

void throwIfDiskIsFull(const fs::path& folder) {
    constexpr std::uintmax_t LEAST_ROOM = 128 << 10;
    std::error_code error;
    // A failed query or a capacity of zero proves nothing about the room left, so neither counts
    // as a full disk. With 131072 bytes or more available, the caller goes on to its own error.
    const fs::space_info space = fs::space(folder, error);
    if (error || space.capacity == 0 || space.available >= LEAST_ROOM) return;
    throw std::runtime_error("the disk that holds " + folder.string() +
                             " is full; make room on it: your coins are kept");
}

Files::Files(const fs::path& dataFolder) : dataFolder_(fs::absolute(dataFolder)) {
    const std::string unwritable = "cannot write to the data folder " + dataFolder_.string();
    for (const Folder folder : {Folder::Documents, Folder::Caches, Folder::Temporary}) {
        std::error_code error;
        fs::create_directories(folderPath(folder), error);
        if (!error) {
            // Folders that existed before are closed too: a mode of 0755 becomes 0700.
            fs::permissions(folderPath(folder), fs::perms::group_all | fs::perms::others_all,
                            fs::perm_options::remove, error);
        }
        if (error) throw std::runtime_error(unwritable + ": " + error.message());
    }

    lock_ = std::make_unique<QLockFile>(QString::fromStdString(dataFolder_ / "lock"));
    // Any lock may be stale, even one that a power cut left empty. That of a running game stays
    // all the same, because the system holds its file locked.
    lock_->setStaleLockTime(1);
    if (lock_->tryLock()) return;
    // The order picks the message: a full disk first, then any other failure to make the lock
    // file. What remains is a lock that someone else holds.
    throwIfDiskIsFull(dataFolder_);
    if (lock_->error() != QLockFile::LockFailedError) throw std::runtime_error(unwritable);
    throw std::runtime_error("the game is already running on " + dataFolder_.string());
}

Files::~Files() = default;

fs::path Files::standardDataFolder() {
    const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return fs::path(shared.toStdString()) / "brivo";
}

fs::path Files::path(Folder folder, const std::string& name) const {
    // filename() keeps what follows the last slash, so "a/b" yields "b" and is refused. The two
    // dot names equal their own filename and need a test of their own.
    if (name.empty() || name == "." || name == ".." || fs::path(name).filename() != name) {
        throw std::invalid_argument("not a file name: " + name);
    }
    return folderPath(folder) / name;
}

bool Files::exists(Folder folder, const std::string& name) const {
    return QFile(path(folder, name)).exists();
}

std::optional<std::string> Files::read(Folder folder, const std::string& name) const {
    QFile file(path(folder, name));
    // An empty file gives an empty string, which keeps it distinct from one that cannot be opened.
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

bool Files::write(Folder folder, const std::string& name, std::string_view bytes) {
    // QSaveFile fills a temporary file that commit() renames over the old one. The chain below
    // stops at its first failure, and without commit() the temporary file is dropped.
    QSaveFile file(QString::fromStdString(path(folder, name)));
    const auto content = QByteArrayView(bytes).toByteArray();
    // Flushed by hand, since commit() takes no notice when the last buffer does not fit the disk.
    return file.open(QIODevice::WriteOnly) &&
           file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
           file.write(content) == content.size() && file.flush() && file.commit();
}

bool Files::rename(Folder folder, const std::string& from, const std::string& to) {
    std::error_code error;
    // An existing file named `to` is replaced. File system errors become false, but a bad name
    // still throws from path().
    fs::rename(path(folder, from), path(folder, to), error);
    return !error;
}

void Files::remove(Folder folder, const std::string& name) {
    QFile(path(folder, name)).remove();
}

fs::path Files::folderPath(Folder folder) const {
    switch (folder) {
        case Folder::Caches: return dataFolder_ / "caches";
        case Folder::Temporary: return dataFolder_ / "temporary";
        default: return dataFolder_;
    }
}

}  // namespace brivo
