#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QLockFile;

namespace brivo {

/// Documents is the data folder itself; the other two lie inside it.
enum class Folder { Documents, Caches, Temporary };

/// For whoever has failed to write in `folder`: throws std::runtime_error, with a line for the
/// player, if the reason is a full disk, which few of the system's own errors reveal.
void throwIfDiskIsFull(const std::filesystem::path& folder);

/// The game's files. A name is always a plain file name, never a path.
class Files {
public:
    /// Creates the folders, closes them to other users and locks them against a second copy of
    /// the game. Throws std::runtime_error, with a line for the player, when that fails.
    explicit Files(const std::filesystem::path& dataFolder);
    virtual ~Files();

    /// Where a user's data belongs on this system.
    static std::filesystem::path standardDataFolder();

    /// Throws std::invalid_argument for a name that would lead out of the folder.
    std::filesystem::path path(Folder folder, const std::string& name) const;

    bool exists(Folder folder, const std::string& name) const;
    std::optional<std::string> read(Folder folder, const std::string& name) const;

    /// Replaces the file in one step, readable by its owner only. On failure the old one stays.
    virtual bool write(Folder folder, const std::string& name, std::string_view bytes);

    bool rename(Folder folder, const std::string& from, const std::string& to);
    void remove(Folder folder, const std::string& name);

private:
    std::filesystem::path folderPath(Folder folder) const;

    std::filesystem::path dataFolder_;
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace brivo
