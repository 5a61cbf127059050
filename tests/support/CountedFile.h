#pragma once
// A file `size` bytes long that holds `head` and then `fill` bytes, made up
// as it is read, so that a test can offer a huge file without writing one;
// it counts the bytes read. A sequential one (a pipe) tells no size.
#include <QByteArray>
#include <QIODevice>
#include <algorithm>
#include <utility>

namespace testsupport {

class CountedFile : public QIODevice {
 public:
  CountedFile(QByteArray head, char fill, qint64 size, bool sequential = true)
      : head_(std::move(head)), fill_(fill), size_(size), sequential_(sequential) {
    open(QIODevice::ReadOnly);
  }
  bool isSequential() const override { return sequential_; }
  qint64 size() const override { return sequential_ ? QIODevice::size() : size_; }
  qint64 bytesRead = 0;

 protected:
  qint64 readData(char* data, qint64 max) override {
    const qint64 n = std::min(max, size_ - bytesRead);
    for (qint64 i = 0; i < n; ++i) {
      const qint64 at = bytesRead + i;
      data[i] = at < head_.size() ? head_[at] : fill_;
    }
    bytesRead += n;
    return n;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QByteArray head_;
  char fill_;
  qint64 size_;
  bool sequential_;
};

}  // namespace testsupport
