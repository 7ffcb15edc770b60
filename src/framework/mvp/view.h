#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace paws {

class IView {
 public:
  virtual ~IView() = default;

  /// Called by whoever creates the view.
  virtual void Initialize() = 0;

  Event<> initializeEvent;
  Event<> destroyEvent;
};

/// A component that only shows things. It owns the presenter that drives it.
class View : public Component, public IView {
 public:
  void Initialize() override { initializeEvent.Raise(); }

  /// Makes this view's presenter and initialises it with the view and any further arguments.
  template <class TPresenter, class... Args>
  TPresenter& Attach(Args&&... args) {
    auto owned = std::make_unique<TPresenter>();
    TPresenter& presenter = *owned;
    _presenter = std::move(owned);
    presenter.Initialize(*this, std::forward<Args>(args)...);
    return presenter;
  }

 protected:
  /// An override must call this one.
  void OnDestroyed() override { destroyEvent.Raise(); }

 private:
  std::unique_ptr<Tracked> _presenter;
};

}  // namespace paws
