// Which copy of the program this is, among those the same user runs on the
// same display at once: each copy holds a lock file of its own in the
// user's runtime folder while it runs, and takes the lowest number free. A
// copy that crashed leaves its file behind, but the lock names its process,
// and a file whose process is gone counts as free.
#pragma once

#include <QLockFile>

#include <memory>

namespace ui {

class InstanceSlot {
public:
    // The copies told apart; a copy beyond them shares the last number.
    static constexpr int kSlots = 8;

    InstanceSlot();
    ~InstanceSlot();
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    // 0 for the first copy, 1 for a second running beside it, ...
    int index() const { return index_; }

private:
    std::unique_ptr<QLockFile> lock_;
    int index_ = 0;
};

}  // namespace ui
