#pragma once
// The data block of the 3D map view, filled by the frame from the map of
// the page on show.
namespace mini {

struct SurfaceData {
  static constexpr int kMax = 50;
  int SurfaceMode = 0;  // 1 a signed map, 0 an AFR table
  int ColumnCount = 0;
  int RowCount = 0;
  int RowCount2 = 0;
  float RowAxis[kMax] = {};
  float ColumnAxis[kMax] = {};
  float Heights[kMax][kMax] = {};  // [column][row]
  float ZFrom = 0, ZTo = 0;
  float ColumnSpan = 0, ZSpan = 0, RowSpan = 0;
};

struct ParameterImage;

// Fills `surface` from the table the page of `tab` shows for `mapSet`
// (`activeTable` chooses on the trim tuning page); false and nothing
// written for a tab or set without a surface.
bool FillSurface(ParameterImage& image, int tab, int mapSet, int activeTable, SurfaceData& surface);

}  // namespace mini
