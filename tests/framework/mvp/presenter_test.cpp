/*
 * Destroys a view's object with and without disposing its presenter first, and expects one
 * disposal and a dead reference either way.
 */
#include "framework/mvp/presenter.h"

#include "support/testing.h"

namespace paws {
namespace {

// Kept outside the presenter, because the presenter no longer exists when the count is checked.
int disposals = 0;

class Dial final : public View {};

class DialPresenter final : public Presenter<Dial> {
  void OnDispose() override { ++disposals; }
};

TEST(Presenter, IsDisposedOnceAndGoesWithItsView) {
  for (const bool disposedFirst : {false, true}) {
    disposals = 0;
    SceneObject& object = SceneObject::Create("Dial");
    const Ref<DialPresenter> presenter = &object.Add<Dial>().Attach<DialPresenter>();
    if (disposedFirst) presenter->Dispose();
    object.Destroy();
    test::RunFrames();
    EXPECT_EQ(disposals, 1);
    EXPECT_FALSE(presenter);
  }
}

}  // namespace
}  // namespace paws
