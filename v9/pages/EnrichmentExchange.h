#pragma once
// The data side of the enrichment page: its tables of a map set, the load
// and store between them and the two blocks of the enrichment grid, the
// heat-colour spans, the captions of a set, the live markers and panes,
// the Interpolate command on a block and the copy to the other set.
//
// The page always exchanges the fixed shape of its tables (25 temperatures;
// 3 correction rows by engine temperature, 2 by intake-air temperature),
// whatever counts a file left in the records, so every row can be shown,
// edited, stored and sent.
#include "v9/core/FrameModel.h"
#include "v9/core/ParameterImage.h"
#include "v9/grids/EnrichmentGrid.h"

namespace v9 {

inline constexpr int kEnrichmentColumns = 25;
inline constexpr int kEctCorrectionRows = 3;
inline constexpr int kIatCorrectionRows = 2;

struct EnrichmentTables {
  MapTable* ect = nullptr;
  MapTable* iat = nullptr;
  bool Valid() const { return ect && iat; }
};

// The tables of the set that `mapSet` picks (PickBySet); none for neither,
// and the page then loads, stores, marks and copies nothing.
EnrichmentTables EnrichmentTablesOf(ParameterImage& image, int mapSet);

// The grid as the page creates it: counts, row limits, captions.
void ConfigureEnrichmentGrid(EnrichmentGrid& grid);
// Block captions and header colour of a set (nothing for another set).
void RelabelEnrichmentGrid(EnrichmentGrid& grid, int mapSet);

// Cells and temperatures into the texts of both blocks (column 0 and the
// captions stay); each block's colour span covers its ignition and
// injection rows and 0.
void LoadEnrichment(const EnrichmentTables& tables, EnrichmentGrid& grid);
// The texts back into the tables (hundredths, no clamp), the row axes to 0
// and the colour spans from the stored values.
void StoreEnrichment(EnrichmentGrid& grid, const EnrichmentTables& tables);

// The live temperatures onto the blocks' markers and the ECU's corrections
// into the panes.
void TrackEnrichmentLive(EnrichmentGrid& grid, const EnrichmentTables& tables,
                         const LiveValues& live);

// Interpolate on the active block's range: a run of temperatures is spaced
// evenly with two decimals; a run of corrections follows its two end cells
// over the temperatures. A fill whose two ends lie on equal axis values is
// left out, so no value that is not a number reaches a cell. Clears the
// range and returns true when there was one.
bool InterpolateEnrichment(EnrichmentGrid& grid);

// The tables of the set into those of the other: the first 30 cells of
// rows 0..3 and the first 30 entries of both axes; the counts stay.
void CopyEnrichmentToOtherSet(ParameterImage& image, int mapSet);

}  // namespace v9
