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
    if (owner_ != nullptr)
        std::erase(owner_->components_, this);
}

void TComponent::DestroyComponents()
{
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
