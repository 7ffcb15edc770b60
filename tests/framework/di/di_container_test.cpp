/*
 * Checks how the container binds, builds, ticks and disposes services, using two traced services
 * that need each other. Each lifecycle call is appended to one shared list, so the order across
 * services can be compared as a whole. A root object registers the pair and the frames drive their
 * updates; the other tests use the container directly and read its log or exceptions.
 */
#include "framework/di/di_container.h"

#include "framework/di/di_root.h"
#include "support/testing.h"

namespace paws {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

struct IReader {
  virtual ~IReader() = default;
};
struct IWriter {
  virtual ~IWriter() = default;
};

struct Traced : IInitializable, IUpdatable, IDisposable {
  void Initialize() override { Note("Initialize"); }
  void Update() override { Note("Update"); }
  void Dispose() override { Note("Dispose"); }
  // typeid on a polymorphic object gives its dynamic type, so this one base method writes "Store."
  // or "Editor." as fits.
  void Note(const char* what) { calls.push_back(TypeName(typeid(*this)) + "." + what); }
};

// Store and Editor point at each other. Such a cycle can be built because the pointers are filled
// in through Introduce after construction, not through constructors.
struct Editor;

struct Store : IReader, IWriter, Traced {
  using Interfaces = TypeList<IReader, IWriter, IDisposable>;
  void Introduce(Injector& inject) { inject(editor); }
  Editor* editor = nullptr;
};

struct Editor : Traced {
  void Introduce(Injector& inject) { inject(writer); }
  IWriter* writer = nullptr;
};

struct Spare : IReader, Traced {};

class Root final : public DiRoot {
  void OnInstall() override {
    // Editor is registered first, yet Store is expected to initialise first, since Editor asks for
    // an IWriter. Disposal runs the other way round, so Editor can still use its writer while it
    // is disposed.
    DiContainer::Register<Editor>().AsSingleton();
    DiContainer::RegisterInterfacesFor<Store>().AsSingleton();
  }
  void Run() override { calls.emplace_back("Run"); }
};

TEST(DiContainer, SetsUpDependenciesFirstTicksThemAndDisposesEachOnce) {
  SceneObject::Create("Root").Add<Root>();
  auto* editor = DiContainer::Get<Editor>();
  auto* store = dynamic_cast<Store*>(DiContainer::Get<IReader>());
  EXPECT_EQ(editor->writer, store);
  EXPECT_EQ(store->editor, editor);

  test::RunFrames();
  DiContainer::Register<Spare>().AsSingleton();  // never set up
  DiContainer::Clear();
  test::RunFrames();
  EXPECT_THAT(calls, ElementsAre("Store.Initialize", "Editor.Initialize", "Run", "Store.Update",
                                 "Editor.Update", "Editor.Dispose", "Store.Dispose"));
  EXPECT_EQ(store->editor, editor) << "services outlive the clearing";
}

TEST(DiContainer, ReportsWhatIsNotBound) {
  const test::LogCapture log;
  DiContainer::RegisterInterfacesFor<Store>();
  // Registering by interfaces does not bind the class itself, and IDisposable cannot be looked up
  // although Interfaces lists it.
  EXPECT_EQ(DiContainer::Get<Store>(), nullptr);
  EXPECT_EQ(DiContainer::Get<IDisposable>(), nullptr);
  EXPECT_EQ(DiContainer::Get<IReader>("other"), nullptr);
  EXPECT_EQ(dynamic_cast<Store*>(DiContainer::Get<IReader>())->editor, nullptr);
  // Three failed lookups above plus the Editor that Store asks for while it is being set up make
  // four. The store is still returned, with a null editor.
  EXPECT_EQ(log.Count(LogLevel::Error, "were not found"), 4);
  EXPECT_EQ(log.Count(LogLevel::Error, "Bindings for Editor were not found"), 1);

  DiContainer::Drop<IReader>();
  DiContainer::Drop<Editor>();
  EXPECT_EQ(DiContainer::Get<IReader>(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "Binding for Editor was not found"), 1);
}

TEST(DiContainer, TakesOneBindingForEachTypeAndKeyUntilCleared) {
  const auto bindSpare = [] { DiContainer::Register<IReader, Spare>(); };
  bindSpare();
  EXPECT_THAT(bindSpare, testing::ThrowsMessage<std::logic_error>(
                             "Container already has dependency with key '': IReader -> Spare"));

  const auto adopted = std::make_shared<Spare>();
  DiContainer::Register<IReader, Spare>("adopted").AsSingleton(adopted);
  EXPECT_EQ(DiContainer::Get<IReader>("adopted"), adopted.get());
  // An instance handed over ready-made is returned as it is, without a call to Initialize.
  EXPECT_THAT(calls, ElementsAre());
  // This binding was made without AsSingleton, and still both lookups give the same object.
  EXPECT_EQ(DiContainer::Get<IReader>(), DiContainer::Get<IReader>());

  DiContainer::Clear();
  EXPECT_NO_THROW(bindSpare());
}

}  // namespace
}  // namespace paws
