/*
 * Keeps the player record on disk together with a separate mark file that exists while the server
 * lacks some change. write() creates the mark before it touches the record, and markUploaded()
 * removes it. `written_` links load() and write(): text equal to it causes no disk access and no
 * mark.
 */
#include "services/player/record_file.h"

#include "core/scheduler.h"
#include "platform/system/files.h"
#include "services/player/record_format.h"

namespace brivo {
namespace {

constexpr Folder FOLDER = Folder::Documents;
constexpr auto RECORD = "data.json";
constexpr auto UNSENT_MARK = "data.unsent";

}  // namespace

std::optional<PlayerRecord> RecordFile::load(const PlayerRecord& defaults) {
    const std::string text = files_.read(FOLDER, RECORD).value_or("");
    // Only the first line counts, which write() ends with a newline. A file without one is read
    // whole, as find() then gives npos and substr() takes everything.
    auto record = decodeRecord(text.substr(0, text.find('\n')), defaults);
    if (!record) {
        setAside("broken");
        return std::nullopt;
    }
    // The record is encoded again because migration and limits may have altered it. Saving it
    // unchanged then compares equal and sets no mark.
    written_ = encodeRecord(*record);
    return record;
}

bool RecordFile::write(const std::string& text) {
    if (text == written_) return true;

    // The mark goes first, so that no crash leaves a change on disk that the next login would undo.
    const bool wasAhead = isAheadOfServer();
    if (!wasAhead && !files_.write(FOLDER, UNSENT_MARK, "")) return false;
    if (!files_.write(FOLDER, RECORD, text + "\n")) {
        // Only a mark made by this call is taken back; an older one still stands for an earlier
        // change.
        if (!wasAhead) markUploaded();
        return false;
    }
    written_ = text;
    return true;
}

void RecordFile::setAside(const std::string& reason) {
    written_.clear();
    if (!files_.exists(FOLDER, RECORD)) return;
    const auto nameAt = [&](EpochSeconds time) {
        return std::string(RECORD) + "." + reason + "-" + std::to_string(time);
    };
    // Two files set aside in the same second would share a name, so the time is counted up until
    // the name is free.
    EpochSeconds time = scheduler_.now();
    while (files_.exists(FOLDER, nameAt(time))) ++time;
    files_.rename(FOLDER, RECORD, nameAt(time));
}

bool RecordFile::isAheadOfServer() const {
    return files_.exists(FOLDER, UNSENT_MARK);
}

void RecordFile::markUploaded() {
    files_.remove(FOLDER, UNSENT_MARK);
}

}  // namespace brivo
