#pragma once
// The frame's "&Open...\tCtrl+O" and "Save &As..." commands: the whole
// parameter image to and from a .cfg file, with the file dialogs, the
// replace question and the reload of the page on show.
#include <QString>

#include "common/files/DocumentCommands.h"

class QIODevice;
class QWidget;

namespace mini {

class FrameModel;

// Save As: asks for a file, asks before replacing an existing one, and
// writes the image through a temporary file in the same folder that takes
// the old one's place only when every line was written. A failure is told
// in a box and leaves the old file as it was. Changes nothing in the frame.
void OnFileSaveAs(QWidget* parent, FrameModel& frame);

// Open: asks for a file, reads it line by line into a copy of the image,
// which then takes the image's place, and reloads the page on show. A file
// that is not a parameter file (a byte no parameter file holds, a line too
// many, a value that is no number) is refused in a box and changes
// nothing. A file that cannot be opened changes nothing and shows nothing;
// a read error part-way keeps what was read and tells the user.
void OnFileOpen(QWidget* parent, FrameModel& frame);

// The reading part of Open: every line of `device` (open for reading),
// checked, into a copy of the frame's image that takes its place unless a
// line does not fit. Converts to false when the device failed before its
// end (the lines read until then stay loaded) or a line was refused
// (nothing changed).
common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame);

// The writing part of Save As: the image to `path` through a temporary
// file in the same folder. On failure returns false with the reason in
// *error; the file at `path` is then as it was.
bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error);

// The page on show takes the tables again: its view loads them and
// repaints; the trim setup page also shows its throttle calibration.
void ReloadCurrentPage(FrameModel& frame);

}  // namespace mini
