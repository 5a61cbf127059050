#pragma once
// The frame's "&Open...\tCtrl+O" and "Save &As..." commands: the whole
// parameter image to and from a .cfg file, with the file dialogs, the
// replace question and the reload of the current page.
#include <QString>

#include "common/files/widgets/DocumentCommands.h"

class QIODevice;
class QWidget;

namespace v9 {

class FrameModel;

// Save As and Open of the parameter file (common::files::FrameDocument):
// Save As writes the image and the switches and changes nothing in the
// frame; Open reads the file into a copy of both, which then takes their
// place, and shows the current page again.
void OnFileSaveAs(QWidget* parent, FrameModel& frame);
void OnFileOpen(QWidget* parent, FrameModel& frame);

// The reading part of Open: every line of `device` (open for reading),
// checked, into a copy of the image and the switches (ReadIntoCopy), whose
// values outside their editors' ranges are then held to them
// (HoldParameterRanges) and named in the outcome.
common::files::ReadOutcome ReadParameterFile(QIODevice& device, FrameModel& frame);

// The writing part of Save As (FrameDocument::Write).
bool WriteParameterFile(const QString& path, const FrameModel& frame, QString* error);

}  // namespace v9
