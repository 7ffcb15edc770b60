#pragma once

#include "framework/di/reserved_interfaces.h"
#include "framework/mvp/view.h"

namespace paws {

/// Marks a presenter's model.
struct IModel {};

class IPresenter {
 public:
  virtual ~IPresenter() = default;
  virtual void Initialize(IView& view) = 0;
};

/// Drives a view and owns a model. It is disposed when the view is destroyed.
template <class TView, class TModel = IModel>
class Presenter : public Tracked, public virtual IPresenter, public virtual IDisposable {
 public:
  /// Throws `std::bad_cast` for a view that is not a `TView`.
  void Initialize(IView& view) override {
    _view = &dynamic_cast<TView&>(view);
    _view->destroyEvent.Add(this, &Presenter::Dispose);
    OnInitialize(*_view);
  }

  void Dispose() override {
    if (_view) _view->destroyEvent.Remove(this, &Presenter::Dispose);
    OnDispose();
  }

  TView& View() const { return *_view; }
  TModel& Model() { return _model; }
  const TModel& Model() const { return _model; }

 protected:
  virtual void OnInitialize(TView& /*view*/) {}
  virtual void OnDispose() {}

 private:
  Ref<TView> _view;
  TModel _model;
};

}  // namespace paws
