#pragma once

#include <string>
#include <vector>

#include "ui/object.h"
#include "ui/property.h"

namespace ui {

struct ClassInfo;

// An object with a name and an owner. The owner destroys what it owns, newest first, when it is
// itself destroyed; each owned component's BeforeDestruction runs before any part of it goes.
class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    static const ClassInfo& classInfo();

    const std::string& GetName() const { return name_; }
    virtual void SetName(const std::string& name) { name_ = name; }
    Property<TComponent, std::string, &TComponent::GetName, &TComponent::SetName> Name{this};

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)); }

    // Runs once, right before the component is destroyed through Free or by its owner.
    virtual void BeforeDestruction() {}
    // Destroys every owned component, newest first.
    void DestroyComponents();
    // Destroys a component the way its owner would: BeforeDestruction first.
    static void Free(TComponent* component);

    // A form description nests child's description inside this one's; says whether it may.
    virtual bool AdoptChild(TComponent& child);

private:
    TComponent* owner_;
    std::vector<TComponent*> components_;
    std::string name_;
};

}  // namespace ui
