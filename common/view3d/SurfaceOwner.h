#pragma once
// The main window as the owner of the 3D pop-ups: the window that keeps
// the frame data they show. While the main window is being destroyed it is
// no surface owner any longer (its frame data have gone already), and a
// pop-up going with it leaves the frame alone.
namespace common::view3d {

class SurfaceOwner {
 public:
  virtual ~SurfaceOwner() = default;
};

}  // namespace common::view3d
