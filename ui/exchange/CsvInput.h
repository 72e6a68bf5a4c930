#pragma once

#include <cstddef>
#include <string_view>

// The bytes of a CSV file handed over in chunks, so that reading a file of
// any length takes the memory of one chunk, not of the file.
class CsvInput {
public:
    virtual ~CsvInput() = default;

    // The bytes there are in all, for telling progress.
    virtual std::size_t size() const = 0;
    // The next chunk, valid until the next call; empty at the end.
    virtual std::string_view next() = 0;
    // The next chunk is the first again.
    virtual void rewind() = 0;
};

// Bytes already in memory, handed over whole.
class CsvBytesInput : public CsvInput {
public:
    explicit CsvBytesInput(std::string_view bytes) : bytes_(bytes) {}

    std::size_t size() const override { return bytes_.size(); }
    std::string_view next() override { return done_ ? std::string_view() : (done_ = true, bytes_); }
    void rewind() override { done_ = false; }

private:
    std::string_view bytes_;
    bool done_ = false;
};
