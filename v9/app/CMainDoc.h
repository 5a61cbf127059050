#pragma once
// The program's document: it holds nothing; the main frame owns the data
// and the frame's commands handle the files.
namespace v9 {
class CMainDoc {
 public:
  bool OnNewDocument() { return true; }
};
}  // namespace v9
