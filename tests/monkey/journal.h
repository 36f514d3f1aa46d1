#pragma once

#include <deque>
#include <string>

namespace brivo {

/// What happened last, for the report of a failure, and a digest of all that happened.
class Journal {
public:
    void note(std::string line) {
        absorb(line);
        lines_.push_back(std::move(line));
        if (lines_.size() > LENGTH) lines_.pop_front();
    }

    /// Makes `fact` count for the digest only.
    void absorb(const std::string& fact) {
        digest_ = digest_ * 31 + std::hash<std::string>()(fact);
    }

    const std::deque<std::string>& lastLines() const { return lines_; }
    std::size_t digest() const { return digest_; }

private:
    static constexpr std::size_t LENGTH = 40;

    std::deque<std::string> lines_;
    std::size_t digest_ = 0;
};

}  // namespace brivo
