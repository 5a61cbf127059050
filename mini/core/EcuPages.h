#pragma once
// The word layouts of the ECU's parameter pages: which value of the
// parameter image travels in which of a page's 808 words, and with which
// offset. Packing and unpacking do no I/O.
//
// Every packed word lies inside 0..65535: a value that would fall outside
// is held at the nearer end rather than wrapped. Unpacking subtracts the
// offsets and does no range test.
#include <array>
#include <cstdint>

#include "mini/core/ParameterImage.h"

namespace mini {

inline constexpr int kPageWordCount = 808;
using PageWords = std::array<std::uint16_t, kPageWordCount>;

// The four bytes that make the ECU store the page it has just verified.
// They are fixed by the ECU's firmware, so the program has no value of its
// own: the user sets it in the profile.
using PageCommitCode = std::array<std::uint8_t, 4>;

// The pages of the all-pages transfer, in their order.
inline constexpr std::array<int, 16> kAllPagesSequence = {0,  1,  2,  7,  8,  9,  10, 17,
                                                          18, 19, 20, 21, 22, 23, 24, 25};

// The page with no place in the image: a read of all pages keeps its words
// as they came (the frame's Page23Words) and a send of all pages writes
// them back.
inline constexpr int kKeptWordsPageId = 23;

// True for the page ids with a place in the image (kKeptWordsPageId and the
// serial number page have none).
bool HasPageLayout(int pageId);

// The page's words; all zero for a page without a layout.
PageWords PackPage(const ParameterImage& image, int pageId);
// Stores the words the layout names; returns false (and stores nothing)
// for a page without a layout.
bool UnpackPage(ParameterImage& image, int pageId, const PageWords& words);

// The page id of a table group for a set (0 A, 1 B): the lower id of a pair
// carries set A. Ids of single pages are returned as they are.
int PageIdForSet(int pageIdOfSetA, int set);

}  // namespace mini
