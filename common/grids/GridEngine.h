#pragma once
// The state and rules that every grid window shares, without the window:
// the drag and typing state, the cell size of the last layout, the hit
// test, the typing state machine and the small text rules of the commits.
// A grid shows one block or several stacked blocks; the window classes
// only translate mouse and key events into calls here and let DrawTable
// paint. What the grid asks of its owner (store the page, repaint, are the
// live values current) goes through three hooks that FrameBound binds to a
// main frame.
#include <QRegion>
#include <QString>
#include <functional>

#include "common/grids/CommitRules.h"
#include "common/grids/GridBlock.h"
#include "platform/Gdi.h"

class QPainter;
class QRect;

namespace common::grids {

// How keys become text.
struct TypingRules {
  // Every key into a single cell counts towards the keystroke limit.
  bool countCellKeys = true;
  // A single cell whose text has this many characters takes no further
  // key, Enter included (0: no such limit).
  int maxCellText = 0;
  // Keys into a range after which keys append nothing.
  int maxRangeKeys = 6;
  // Every key commits what it typed (the keystroke rules). Otherwise Enter
  // commits, a key into a single cell stores the page, and a key into a
  // range stores the page in block storeRangeKeysOfBlock and only repaints
  // in the others.
  bool commitEveryKey = true;
  int storeRangeKeysOfBlock = -1;
};

// The row height of a layout: `height` when the client's bottom reaches
// `fixedBottom` (or, with fixedBottom 0, (rows + 1) * 16 + 2); otherwise
// the client height shared by the rows and the axis row, at most `height`
// when `capped`.
struct RowHeightRule {
  int height = 15;
  int fixedBottom = 0;
  bool capped = true;
  int For(int top, int bottom, int rows) const;
};

class GridEngine {
 public:
  GridEngine() = default;
  virtual ~GridEngine();
  GridEngine(const GridEngine&) = delete;
  GridEngine& operator=(const GridEngine&) = delete;

  // Set once the grid is bound to its frame; the live marker is drawn
  // only then.
  bool LiveMarkerOn = false;
  // The left button went down in the grid and has not come up.
  bool Dragging = false;
  // A range from the anchor to the current cell is selected.
  bool RangeSelected = false;
  // Single-cell typing has emptied the anchor cell.
  bool CellEmptied = false;
  // Keystrokes since the last click, or kStoppedCount once a rule has
  // stopped the typing (StopTyping).
  int KeyCount = 0;
  // The block that receives clicks' selection, keys and commands.
  int ActiveBlock = 0;
  // Pixel size of one cell, from the last layout.
  int ColumnWidth = 0, RowHeight = 0;
  // How often the grid's window was asked to repaint what changed (by the
  // page views through the frame, or by the grid itself): a commit that
  // stores the page repaints it through the store and asks no more.
  int RepaintsAsked = 0;
  TypingRules Typing;

  // The keys a single cell takes (where its keys are counted).
  static constexpr int kMaxKeys = 6;
  // The key count of typing that a commit rule has stopped until the next
  // click. It stays a count, one past the keys a cell or a range takes,
  // because the count is what the key limits compare and what tells that
  // keys were typed: the keys that follow append nothing, a range's still
  // counting, and a stopped edit is still one to commit.
  static constexpr int kStoppedCount = kMaxKeys + 1;

  virtual int BlockCount() const = 0;
  virtual GridBlock& Block(int index) = 0;
  const GridBlock& Block(int index) const { return const_cast<GridEngine*>(this)->Block(index); }
  GridBlock& Active() { return Block(GridBlock::Clamp(ActiveBlock, 0, BlockCount() - 1)); }

  // Events, in client pixels and character codes.
  virtual void OnLButtonDown(int x, int y) = 0;
  virtual void OnMouseMove(int x, int y) = 0;
  virtual void OnLButtonUp(int x, int y);
  // A key typed: a decimal comma is taken as the point; a point after the
  // first ends the typing (EndsTheNumber).
  virtual void OnChar(int key);

  // Commit rules: leaving is true when a click ends the typing, false
  // after a keystroke.
  virtual void CommitCell(bool leaving) = 0;
  virtual void CommitSelection(bool leaving) = 0;
  // Ends single-cell typing as a click on another cell would: a value
  // being typed into one cell (typing into a range keeps its own commit)
  // is committed with the cell's limits, which stores the page, and the
  // next key starts a new value. False when nothing was being typed.
  bool CommitPendingCell();
  // Ends typing before a command as a click would end it, but keeps the
  // range: a value typed into a selected range is settled cell by cell
  // with the limits of each cell's own row and the page stored, the range
  // stays selected for the command, and the next key starts a new value in
  // it; a value typed into one cell is committed as CommitPendingCell
  // does. False when nothing was being typed.
  bool CommitPendingEdit();
  // Refills the grid through `load` as a page on show is reloaded: `load`
  // drops a range as a page shown afresh does, and a range selected before
  // (settled by CommitPendingEdit) stays selected.
  void ReloadKeepingRange(const std::function<void()>& load);

  // Puts a range back where the grid keeps it (the axis line or the row
  // of its anchor), as every paint does.
  virtual void NormaliseSelection() = 0;
  // Puts the range where the grid keeps it, then calls `edit` with every
  // cell of the active block's range, row by row. False, without a call,
  // when no range is selected.
  bool EditRange(const std::function<void(int row, int column, QString& cell)>& edit);

  // Paints the whole grid; `client` is the owner's client rectangle.
  virtual void DrawTable(QPainter& painter, const QRect& client) = 0;
  // Paints the part `region` of the grid: by default one paint clipped to
  // the region. A grid that PaintsInBoxes paints each of the region's
  // PaintBoxes under its own clip instead.
  virtual void DrawParts(QPainter& painter, const QRect& client, const QRegion& region);
  // Whether DrawParts paints box by box: a repaint of what changed then
  // asks for the boxes around it, and otherwise for the one rectangle
  // around it.
  virtual bool PaintsInBoxes() const { return false; }
  // The part of the client a repaint must cover to show the grid's present
  // state; a grid that does not track what it painted answers the whole
  // client.
  virtual QRegion ChangedRegion(const QRect& client) const;
  // True once the grid remembers what its last paint showed, so that a
  // paint makes ChangedRegion forget what it drew.
  virtual bool TracksPaint() const { return false; }
  // The pixels the live marker (or the markers of several tables) covers
  // as the next paint draws it: at the live cell while the live values are
  // current, at its resting place otherwise. Empty for a grid without one.
  virtual QRegion LiveMarkerArea() const { return {}; }

  // Appends a typed character for range typing: a text that starts with
  // '0' is emptied first; keys other than '-', '.' and digits add nothing.
  static QString AppendKey(QString text, int key);
  // A key that ends the number typed so far: a point into a text that
  // holds one already. The key is not added and the typing stops, so that
  // the text keeps the number it spells and the digits after it never
  // join its decimals. (A '-' is added wherever it comes; the commit rules
  // of a grid that has them turn a misplaced one into 0.)
  static bool EndsTheNumber(const QString& text, int key);
  // The text starts with '0'.
  static bool StartsWithZero(const QString& text);
  // The text is exactly "-".
  static bool IsMinusOnly(const QString& text);
  // '-', '.' or '0'..'9'.
  static bool IsValueKey(int key);
  // Where a '-' is misplaced in a text of two or more characters.
  enum class MinusPlace {
    // Any '-' after the first character.
    AfterFirst,
    // A '-' in a text that does not start with one: after a leading '-'
    // no later '-' is misplaced.
    WithoutLeadingMinus,
  };
  static bool HasMisplacedMinus(const QString& text, MinusPlace misplaced = MinusPlace::AfterFirst);
  // A '.' followed by at least two characters.
  static bool HasTwoDecimals(const QString& text);
  // The owner's side: store the current page, repaint the page views, and
  // whether the live values are current. Nothing without an owner.
  virtual void StorePage() {}
  virtual void RefreshPage() {}
  virtual bool LiveValid() const { return false; }

 protected:
  // The first column k in 0..last whose right edge is at or right of x;
  // -1 when there is none.
  int ColumnAt(const GridBlock& block, int x, int last) const;
  // The first row k in 0..last whose bottom edge is at or below y; -1 when
  // there is none.
  int RowAt(const GridBlock& block, int y, int last) const;

  // The start of every press: a selected range is committed when
  // `commitRange`, a drag begins, and neither a range nor typing is left.
  void BeginPress(bool commitRange);
  // Ends single-cell typing at a press into block `block` on (row,
  // column), before the press changes the selection. A press that puts
  // the anchor (`anchors`) on another cell of the typed table leaves the
  // commit to PlaceAnchor; any other press (back onto the typed cell, onto
  // a cell that takes no anchor, into another table) commits the typed
  // cell here, while its table is still the active one, so that it is
  // settled by its own row's rules and shows what the page stores.
  void EndCellTypingAtPress(int block, int row, int column, bool anchors);
  // Puts block g's anchor on a pressed cell; a press off the edit cell
  // commits what was typed there, and the edit cell follows the anchor.
  void PlaceAnchor(GridBlock& g, int row, int column);
  // Where a dragged range end on the axis row goes: to row 1 with
  // `rowZero`, and from row 1 on to row 2 with `rowOne`.
  struct EndRaise {
    bool rowZero = true;
    bool rowOne = false;
  };
  // Moves block g's range end to the cell under (x, y) of its rows 0..rows
  // and columns 0..columns (a row or column the hit misses stays) and
  // selects the range once the end leaves the anchor; a selected range's
  // end then leaves the axis column for column 1 and the axis row as
  // `raise` says. Returns whether a range is selected.
  bool DragEndOver(GridBlock& g, int x, int y, int rows, int columns, EndRaise raise);

  // Single-cell typing into the anchor cell of the active block.
  virtual void TypeIntoCell(int key);
  // Range typing into every cell of the active block's range.
  virtual void TypeIntoRange(int key);
  // What follows a key in a single cell (a keystroke commit) and in a
  // range (a keystroke commit of the range).
  virtual void CellKeyTyped(int key);
  virtual void RangeKeyTyped(int key);

  // The minus rules of a keystroke into a data cell: a lone "-" stops
  // typing where the cell's values start at 0 (`minusAloneStops`); a
  // misplaced "-" (`misplaced` says where) turns the cell to "0", stores
  // the page and stops typing.
  void ApplyMinusRules(QString& cell, bool minusAloneStops, MinusPlace misplaced);
  // A keystroke's result into the cell: its text, the store of the page
  // when asked, the stop of typing when asked, then a repaint unless the
  // store repainted the page already.
  void ApplyKeystroke(QString& cell, const KeystrokeResult& result);
  // Stops the typing until the next click (kStoppedCount).
  void StopTyping() { KeyCount = kStoppedCount; }
  // Stores the page and repaints it once: where the frame stores the page
  // its store repaints the page views, elsewhere the repaint follows.
  void StoreAndRefreshPage();

 public:
  // A horizontal line from x1 to x2 at y, or a vertical one from y1 to
  // y2 at x, of a pen width: the pen is centred on the line and reaches
  // half its width past both ends.
  static void HLine(QPainter& p, int x1, int x2, int y, platform::COLORREF colour, int width);
  static void VLine(QPainter& p, int x, int y1, int y2, platform::COLORREF colour, int width);
  // Four outline lines of a pen width: top, bottom, left, right.
  static void DrawOutline(QPainter& p, int x0, int y0, int x1, int y1, platform::COLORREF colour,
                          int width);
};

// An engine bound to a main frame of type Frame, which offers
// StoreCurrentPage(), RefreshPageViews() and a LiveValid member.
template <class Frame, class Engine>
class FrameBound : public Engine {
 public:
  using Engine::Engine;
  Frame* MainFrame = nullptr;

  // Binds the grid to the main frame and turns the live marker on.
  void AttachMainFrame(Frame& frame) {
    MainFrame = &frame;
    this->LiveMarkerOn = true;
  }
  void StorePage() override {
    if (MainFrame) MainFrame->StoreCurrentPage();
  }
  void RefreshPage() override {
    if (MainFrame) MainFrame->RefreshPageViews();
  }
  bool LiveValid() const override { return MainFrame && MainFrame->LiveValid; }
};

}  // namespace common::grids
