/*
 * Keeps the firmware records sent to an emulated bootloader and decides the answer to each, with
 * failures chosen by name. One counter, next_, is the write position, the number of records stored
 * and the record number the failure modes are compared with. Only an acknowledged record moves it
 * on, and Erase takes it back to 0.
 */
#include "tools/bootemu/FlashImage.h"

#include <algorithm>
#include <cstdlib>

namespace bootemu {

namespace {
constexpr int kDefaultRecord = 100;
}  // namespace

bool ParseBootFailure(const std::string& mode, BootFailures& f) {
  // The bare name gives record 100 and "boot-refuse-record:7" gives 7. Text after the colon that
  // does not start with a number counts as 0.
  auto number = [&mode](const char* name, int& out) {
    const std::string n(name);
    if (mode == n) out = kDefaultRecord;
    else if (mode.rfind(n + ":", 0) == 0) out = std::atoi(mode.c_str() + n.size() + 1);
    else return false;
    return true;
  };
  if (mode == "boot-silent-after-erase") {
    f.silentAfterErase = true;
    return true;
  }
  return number("boot-refuse-record", f.refuseRecord) ||
         number("boot-silent-mid-records", f.silentFromRecord);
}

FlashImage::FlashImage(int records, BootFailures failures)
    : failures_(failures), flash_(static_cast<size_t>(records), Record{}) {}

void FlashImage::Erase() {
  std::fill(flash_.begin(), flash_.end(), Record{});
  next_ = 0;
}

// Silence is checked before refusal. A refused record leaves next_ where it is, so sending it
// again is refused again. The check for a full flash keeps the copy from running past the end.
FlashImage::Answer FlashImage::Take(const char* bytes) {
  if (failures_.silentFromRecord >= 0 && next_ >= failures_.silentFromRecord) return Answer::Silence;
  if (next_ == failures_.refuseRecord) return Answer::Refusal;
  if (Complete()) return Answer::Silence;
  std::copy(bytes, bytes + kRecordSize, flash_[static_cast<size_t>(next_)].begin());
  ++next_;
  return Answer::Acknowledgement;
}

QByteArray FlashImage::FlashText() const {
  QByteArray text;
  text.reserve(static_cast<qsizetype>(flash_.size()) * (2 * kRecordSize + 1));
  for (const Record& r : flash_) {
    text += QByteArray(reinterpret_cast<const char*>(r.data()), kRecordSize).toHex().toUpper();
    text += '\n';
  }
  return text;
}

}  // namespace bootemu
