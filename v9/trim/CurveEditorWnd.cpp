/*
 * Gives each curve pop-up its title and its own open flag in the frame; the view comes later, when
 * CreateFrame is called.
 */
#include "v9/trim/CurveEditorWnd.h"

#include "v9/core/FrameModel.h"

namespace v9 {

CMsIgnPwWnd::CMsIgnPwWnd(FrameModel& frame, QWidget* owner)
    : CurveEditorPopup(frame, frame.IgnPwWndOpen, owner,
                       QStringLiteral("EFI-Torquill v9 - Ignition pulse width adjust view...")) {}

CMsSpeedCrrWnd::CMsSpeedCrrWnd(FrameModel& frame, QWidget* owner)
    : CurveEditorPopup(frame, frame.SpeedCorrWndOpen, owner, QStringLiteral("Speed Correction Adjust View...")) {}

}  // namespace v9
