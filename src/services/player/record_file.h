#pragma once

#include <optional>
#include <string>

#include "services/player/player_record.h"

namespace brivo {

class Files;
class Scheduler;

/// "data.json", and beside it the mark that says that the server has not seen all of it yet.
class RecordFile {
public:
    RecordFile(Files& files, const Scheduler& scheduler) : files_(files), scheduler_(scheduler) {}

    /// Nothing when there is no file, or a broken one, which is set aside.
    std::optional<PlayerRecord> load(const PlayerRecord& defaults);

    /// True once `text` would survive a crash and the login after it.
    bool write(const std::string& text);

    /// Makes way for another record without destroying this one: "data.json.<reason>-<time>".
    void setAside(const std::string& reason);

    bool isAheadOfServer() const;
    void markUploaded();

private:
    Files& files_;
    const Scheduler& scheduler_;
    /// What the file is known to hold. Saving it again is no change that the server has missed.
    std::string written_;
};

}  // namespace brivo
