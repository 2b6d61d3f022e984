/*
 * Checks who frees a component and in what order, and when a form's OnDestroy may run. Small
 * components write their destruction to a shared log, which is compared with the expected order.
 * The form tests build a form from a description, then count its components and the live fake
 * windows during and after its destruction. OnDestroy is expected after AfterConstruction has been
 * called, and not without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_platform.h"
#include "test_form.h"
#include "ui/button.h"

using namespace ui;

namespace {

// Shared by all TLogged objects, so a test clears it before it creates its own.
std::vector<std::string> events;

class TLogged : public TComponent {
public:
    TLogged(TComponent* owner, std::string name) : TComponent(owner), name_(std::move(name)) {}
    ~TLogged() override { events.push_back("destroy " + name_); }
    void BeforeDestruction() override { events.push_back("before " + name_); }

private:
    std::string name_;
};

TEST(Ownership, OwnerFreesWhatItOwnsNewestFirstEachAfterItsBeforeDestruction)
{
    events.clear();
    auto* a = new TLogged(nullptr, "a");
    auto* b = new TLogged(a, "b");
    new TLogged(b, "d");
    new TLogged(a, "c");
    // The order follows the tree of owners and not age alone: d was made before c, but b owns it,
    // so it goes after b, while c goes before b as the newer of a's two.
    TComponent::Free(a);
    // Each destructor's own body runs first; then its base frees the owned components.
    EXPECT_EQ(events, (std::vector<std::string>{"before a", "destroy a", "before c", "destroy c", "before b",
                                                "destroy b", "before d", "destroy d"}));
}

TEST(Ownership, ComponentFreedEarlyLeavesItsOwner)
{
    // The owner lives on the stack and frees second when the test ends; first must have left its
    // list by then or it would be freed twice.
    TComponent owner(nullptr);
    auto* first = new TComponent(&owner);
    auto* second = new TComponent(&owner);
    TComponent::Free(first);
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), second);
}

// Inner has no field in TTestForm, so the tests reach it through the panel's and the form's
// counts.
constexpr std::string_view nestedForm = R"(object Form1: TTestForm
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  object Panel1: TPanel
    object Inner: TButton
      Caption = 'inside the panel'
    end
  end
end
)";

TEST(Ownership, FormRunsOnDestroyWhileEveryComponentStillLives)
{
    TComponent owner(nullptr);
    auto* form = new TTestForm(&owner, nestedForm);
    form->AfterConstruction();
    // Both start at -1, which no count can be, so a handler that never ran is not mistaken for one
    // that found nothing.
    int componentsAtDestroy = -1;
    int windowsAtDestroy = -1;
    // Counted once the form is complete, so its own three windows are included.
    const int windowsBefore = liveFakeWindows();
    form->onDestroy = [&] {
        componentsAtDestroy = form->ComponentCount();
        windowsAtDestroy = liveFakeWindows();
    };
    ASSERT_EQ(form->Panel1->ControlCount(), 1);  // the button sits on the panel but the form owns it
    TComponent::Free(form);
    EXPECT_EQ(componentsAtDestroy, 2);
    EXPECT_EQ(windowsAtDestroy, windowsBefore);
    EXPECT_EQ(liveFakeWindows(), windowsBefore - 3);  // the form's, the panel's and the button's
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Ownership, FormThatNeverFinishedCreationRunsNoOnDestroy)
{
    auto* form = new TTestForm(nullptr, nestedForm);
    bool destroyed = false;
    form->onDestroy = [&] { destroyed = true; };
    TComponent::Free(form);
    EXPECT_FALSE(destroyed);
}

}  // namespace
