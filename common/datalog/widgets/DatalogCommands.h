#pragma once
// The datalogger's commands, the same in both programs: Open of a .log
// file into an empty recording with its boxes, Save As through the
// documents' Save As, Clear with its question, Resume and Stop of the
// live capture, and the read and erase of the ECU's own datalog memory.
// Each program gives its file, its texts, what its frame does for a live
// recording and its transfers with the ECU; its windows forward the
// commands and repaint.
#include <QString>
#include <functional>

#include "common/datalog/DatalogOptions.h"
#include "common/datalog/LogFile.h"

class QWidget;

namespace common::datalog {

// The texts of a program's datalogger boxes.
struct DatalogTexts {
  // The program's name in its box titles ("QueltECM v9"): the boxes of
  // Open and Save As are titled with it and their topic.
  QString program;
  // The question before Clear, and its title; no question when empty.
  QString clearQuestion;
  QString clearTitle;
};
// The titles of the boxes of Open and of Save As.
QString OpenDatalogTitle(const DatalogTexts& texts);
QString SaveDatalogTitle(const DatalogTexts& texts);

// Whether the user answers Yes to the question before the ECU's datalog
// memory is erased (No is the default answer).
bool ConfirmMemoryErase(QWidget* parent);

// The boxes of Open: the file at `path` did not open or broke off
// (`error`, the system's reason); it is no datalog of the program
// (`misfit`, its first line that does not fit).
void TellDatalogNotOpened(QWidget* parent, const DatalogTexts& texts, const QString& path, const QString& error);
void TellNoDatalog(QWidget* parent, const DatalogTexts& texts, const QString& path, const QString& misfit);
// The file held more records than the store's `capacity`; the first ones
// were loaded.
void TellDatalogCut(QWidget* parent, const DatalogTexts& texts, int capacity);
// A notice after Open (`text`), when not empty.
void TellDatalogNotice(QWidget* parent, const DatalogTexts& texts, const QString& text);
// The path Open reads; empty when the user cancels.
QString AskDatalogToOpen(QWidget* parent);
// Save As of `text()` (the documents' Save As: the file dialog, the
// replace question, the safe save and its failure box).
void SaveDatalogAs(QWidget* parent, const DatalogTexts& texts, const common::files::NumberFileFormat& format,
                   const std::function<bool(const QString& path, QString* error)>& write);
// Whether the user answers Yes to the question before Clear (Yes when
// the program asks none).
bool ConfirmDatalogClear(QWidget* parent, const DatalogTexts& texts);

template <class Frame, class Store, class Result>
struct DatalogCommands {
  const LogFile<Store, Result>* file;
  DatalogTexts texts;
  Store& (*store)(Frame& frame);
  // Clear: a new live recording in place of the store's (the program's
  // Clear may reset more).
  void (*clear)(Frame& frame);
  // A new live recording in place of the store's, at the step live
  // records are taken at now.
  void (*startLive)(Frame& frame);
  // The store holds a live recording at that step (or nothing yet).
  bool (*holdsLive)(const Frame& frame);
  // The live capture on or off.
  void (*capture)(Frame& frame, bool on);
  // A notice after Open of `result` beyond the cut at the capacity; null
  // for none.
  QString (*notice)(const Result& result) = nullptr;

  // The ECU's own datalog memory; null where the program reaches none.
  struct Memory {
    // The erase and configure, with the frame's port handed over to its
    // dialog, which tells the outcome; it asks nothing (EraseMemory asks
    // before it).
    void (*erase)(Frame& frame, const MemorySettings& settings, QWidget* parent) = nullptr;
    // The read likewise: the records come into the store's samples only
    // when all of them came.
    MemoryRead (*read)(Frame& frame, QWidget* parent) = nullptr;
    // The store after a read that brought records: it holds those records
    // alone, as a recording taken whole like an opened file (no live
    // records follow them, a cursor the store keeps lies inside them), at
    // the step the program keeps for them.
    void (*take)(Frame& frame, const MemoryRead& read) = nullptr;
  } memory = {};

  // Open: asks for a file and reads it into an empty recording that
  // replaces the store's when the file is a datalog of the program; a
  // file that does not open or is no datalog is told in a box and
  // changes nothing. True when a file was taken (the window then shows it
  // whole).
  bool Open(QWidget* parent, Frame& frame) const {
    const QString path = AskDatalogToOpen(parent);
    if (path.isEmpty()) return false;
    QString error;
    Result result;
    if (!file->Open(path, store(frame), &error, &result)) {
      if (!result.misfit.isEmpty())
        TellNoDatalog(parent, texts, path, result.misfit);
      else
        TellDatalogNotOpened(parent, texts, path, error);
      return false;
    }
    if (result.cutAtCapacity)
      TellDatalogCut(parent, texts, file->capacity);
    else if (notice)
      TellDatalogNotice(parent, texts, notice(result));
    return true;
  }

  // Save As of the store's records.
  void SaveAs(QWidget* parent, Frame& frame) const {
    const Store& s = store(frame);
    SaveDatalogAs(parent, texts, file->format,
                  [this, &s](const QString& path, QString* error) { return file->Save(path, s, error); });
  }

  // Clear, after the program's question: true when cleared.
  bool Clear(QWidget* parent, Frame& frame) const {
    if (!ConfirmDatalogClear(parent, texts)) return false;
    clear(frame);
    return true;
  }

  // Resume: the live capture goes on, behind the records of a live
  // recording at today's step; any other recording gives way to a new
  // one, so that no recording mixes records of two kinds.
  void Resume(Frame& frame) const {
    if (!holdsLive(frame)) startLive(frame);
    capture(frame, true);
  }
  void Stop(Frame& frame) const { capture(frame, false); }

  // Erase/Config: after the question, the ECU's datalog memory is erased
  // and configured with `settings`; No sends nothing. True when the
  // erase ran.
  bool EraseMemory(QWidget* parent, Frame& frame, const MemorySettings& settings) const {
    if (!memory.erase || !ConfirmMemoryErase(parent)) return false;
    memory.erase(frame, settings, parent);
    return true;
  }

  // Read: the ECU's records in place of the store's recording when the
  // read brought any; what it brought. The program's datalog window then
  // shows them as it shows an opened log, from wherever that window starts
  // one (its start or its end).
  MemoryRead ReadMemory(QWidget* parent, Frame& frame) const {
    if (!memory.read) return {0, -1, -1};
    const MemoryRead read = memory.read(frame, parent);
    if (read.recordsRead > 0) memory.take(frame, read);
    return read;
  }
};

}  // namespace common::datalog
