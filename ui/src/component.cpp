/*
 * Ownership of components: each registers with its owner on construction, and an owner destroys
 * what it still owns before it goes itself.
 */
#include "ui/component.h"

#include <algorithm>

#include "ui/class_info.h"

namespace ui {

TComponent::TComponent(TComponent* AOwner) : owner_(AOwner)
{
    if (owner_ != nullptr)
        owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_ == nullptr)
        return;
    // Owners free their components newest first, so the search from the back ends at once.
    auto& siblings = owner_->components_;
    // A reverse iterator's base is one element further on, so stepping once first makes the base
    // point at the component found.
    if (const auto found = std::find(siblings.rbegin(), siblings.rend(), this); found != siblings.rend())
        siblings.erase(std::next(found).base());
}

void TComponent::DestroyComponents()
{
    // Ends only because each destructor takes its component out of this list.
    while (!components_.empty())
        Free(components_.back());
}

void TComponent::Free(TComponent* component)
{
    if (component == nullptr)
        return;
    component->BeforeDestruction();
    delete component;
}

bool TComponent::AdoptChild(TComponent&)
{
    return false;
}

const ClassInfo& TComponent::classInfo()
{
    static const ClassInfo info{"TComponent", nullptr, nullptr, {}};
    return info;
}

}  // namespace ui
