#pragma once
// The program's document: it holds nothing; files are the frame's commands.
namespace mini {

class CMainDoc {
 public:
  bool OnNewDocument() { return true; }
};

}  // namespace mini
