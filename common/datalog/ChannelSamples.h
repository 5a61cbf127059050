#pragma once
// The samples of a datalog: `Channels` channels of `Capacity` samples
// each, channel k's sample i at k * Capacity + i of one block, every sample
// 0 until written.
//
// An empty recording costs nothing: the block is taken only when the first
// sample is written, and the system hands it over untouched (a page costs
// only when a record reaches it). The samples from the highest index
// written on are 0, so that Clear, a copy and a comparison go only over
// the records that were written, not over the whole capacity. Writing
// through data() or begin() counts every sample as written (the pointer is
// for writing until the next Clear).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace common::datalog {

template <int Channels, int Capacity>
class ChannelSamples {
  static_assert(Channels > 0 && Capacity > 0);

 public:
  using value_type = std::int32_t;
  using iterator = std::int32_t*;
  using const_iterator = const std::int32_t*;

  ChannelSamples() = default;
  ChannelSamples(const ChannelSamples& other) { CopyFrom(other); }
  ChannelSamples(ChannelSamples&& other) noexcept
      : block_(std::move(other.block_)),
        read_(std::exchange(other.read_, Zeros())),
        written_(std::exchange(other.written_, 0)) {}
  ChannelSamples& operator=(const ChannelSamples& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }
  ChannelSamples& operator=(ChannelSamples&& other) noexcept {
    block_ = std::move(other.block_);
    read_ = std::exchange(other.read_, Zeros());
    written_ = std::exchange(other.written_, 0);
    return *this;
  }

  static constexpr std::size_t size() { return static_cast<std::size_t>(Channels) * Capacity; }

  std::int32_t& Sample(int channel, int index) {
    if (!block_) Take();
    written_ = std::max(written_, index + 1);
    return block_[static_cast<std::size_t>(channel) * Capacity + index];
  }
  std::int32_t Sample(int channel, int index) const {
    return read_[static_cast<std::size_t>(channel) * Capacity + index];
  }

  // The whole block for reading (all zero while nothing was written).
  const std::int32_t* data() const { return read_; }
  const std::int32_t* begin() const { return data(); }
  const std::int32_t* end() const { return data() + size(); }
  std::int32_t operator[](std::size_t at) const { return data()[at]; }
  // The whole block for writing: every sample counts as written.
  std::int32_t* data() {
    if (!block_) Take();
    written_ = Capacity;
    return block_.get();
  }
  std::int32_t* begin() { return data(); }
  std::int32_t* end() { return data() + size(); }
  // The whole block for writing samples one by one without counting them:
  // the writer then says how far it wrote with Wrote.
  std::int32_t* Uncounted() {
    if (!block_) Take();
    return block_.get();
  }
  // Samples 0 .. upTo - 1 of every channel may have been written through
  // Uncounted.
  void Wrote(int upTo) { written_ = std::max(written_, std::clamp(upTo, 0, Capacity)); }

  // Samples 0 .. upTo - 1 of every channel set to 0; the block is kept.
  void Clear(int upTo = Capacity) {
    const int n = std::clamp(std::min(upTo, written_), 0, Capacity);
    if (n == 0) return;
    for (int c = 0; c < Channels; ++c)
      std::memset(block_.get() + static_cast<std::size_t>(c) * Capacity, 0, sizeof(std::int32_t) * n);
    if (n == written_) written_ = 0;
  }

  bool operator==(const ChannelSamples& other) const {
    return SameFirst(other.data(), std::max(written_, other.written_));
  }
  bool operator==(const std::vector<std::int32_t>& other) const {
    return other.size() == size() && std::memcmp(data(), other.data(), sizeof(std::int32_t) * size()) == 0;
  }
  operator std::vector<std::int32_t>() const { return std::vector<std::int32_t>(begin(), end()); }

 private:
  struct Free {
    void operator()(std::int32_t* p) const { std::free(p); }
  };

  // calloc: a block this large comes straight from the system, zero and
  // untouched, where a vector would write every sample.
  void Take() {
    block_.reset(static_cast<std::int32_t*>(std::calloc(size(), sizeof(std::int32_t))));
    if (!block_) throw std::bad_alloc();
    read_ = block_.get();
  }

  void CopyFrom(const ChannelSamples& other) {
    if (other.written_ == 0) {
      Clear();
      return;
    }
    if (!block_) Take();
    const int n = other.written_;
    for (int c = 0; c < Channels; ++c) {
      std::int32_t* const mine = block_.get() + static_cast<std::size_t>(c) * Capacity;
      std::memcpy(mine, other.block_.get() + static_cast<std::size_t>(c) * Capacity, sizeof(std::int32_t) * n);
      if (written_ > n) std::memset(mine + n, 0, sizeof(std::int32_t) * (written_ - n));
    }
    written_ = n;
  }

  // Samples 0 .. n - 1 of every channel equal those of `other`, a whole
  // block; the rest of both are 0 when n covers what either wrote.
  bool SameFirst(const std::int32_t* other, int n) const {
    const std::int32_t* mine = data();
    for (int c = 0; c < Channels; ++c) {
      const std::size_t first = static_cast<std::size_t>(c) * Capacity;
      if (std::memcmp(mine + first, other + first, sizeof(std::int32_t) * n) != 0) return false;
    }
    return true;
  }

  // What an empty recording reads: zero pages the system maps only when
  // something reads them.
  static const std::int32_t* Zeros() {
    static std::int32_t zeros[size()];
    return zeros;
  }

  std::unique_ptr<std::int32_t[], Free> block_;
  const std::int32_t* read_ = Zeros();  // the block, or the zeros while there is none
  int written_ = 0;  // samples from this index on are 0 in every channel
};

}  // namespace common::datalog
