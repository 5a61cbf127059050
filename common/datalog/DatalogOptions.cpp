#include "common/datalog/DatalogOptions.h"

namespace common::datalog {

const QStringList& SampleTimeTable() {
  static const QStringList t = {"50 ms", "100 ms", "200 ms", "250 ms", "500 ms", "1 sec"};
  return t;
}

const QStringList& RecordMaxTable() {
  static const QStringList t = {"5,000", "10,000", "20,000", "30,000", "50,000"};
  return t;
}

const QStringList& DatalogModeTable() {
  static const QStringList t = {"Realtime mornitor", "ECM memory"};
  return t;
}

}  // namespace common::datalog
