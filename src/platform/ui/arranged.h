#pragma once

namespace paws {

/// Base of whatever sizes or places rectangles at the end of each frame.
class Arranged {
 public:
  Arranged() = default;
  Arranged(const Arranged&) = delete;
  Arranged& operator=(const Arranged&) = delete;

  /// Settles every layout now, for code that needs the result before the frame ends.
  static void ArrangeAll();

 protected:
  ~Arranged() { SetArranged(false); }

  /// A component calls this as it is enabled and disabled.
  void SetArranged(bool arranged);
  /// Returns whether it changed anything, and must be cheap when it does not.
  virtual bool Arrange() = 0;

 private:
  bool _arranged = false;
};

}  // namespace paws
