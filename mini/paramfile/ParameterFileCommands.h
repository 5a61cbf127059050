#pragma once
// The frame's "&Open...\tCtrl+O" and "Save &As..." commands: the whole
// parameter image to and from a .cfg file, with the file dialogs, the
// replace question and the reload of the page on show.
#include <QString>

#include "common/files/widgets/DocumentCommands.h"

class QIODevice;
class QWidget;

namespace mini {

class FrameModel;

// Save As and Open of the parameter file (common::files::FrameDocument):
// Save As writes the image and changes nothing in the frame; Open reads
// the file into a copy of the image, which then takes the image's place,
// and reloads the page on show.
void OnFileSaveAs(QWidget* parent, FrameModel& frame);
void OnFileOpen(QWidget* parent, FrameModel& frame);

// The reading part of Open: every line of `device` (open for reading),
// checked, into a copy of the image (ReadIntoCopy), whose values outside
// their editors' ranges are then held to them (HoldParameterRanges) and
// named in the outcome.
common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame);

// The writing part of Save As (FrameDocument::Write).
bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error);

// The page on show takes the tables again: its view loads them and
// repaints; the trim setup page also shows its throttle calibration.
void ReloadCurrentPage(FrameModel& frame);

}  // namespace mini
