#pragma once
// What a form description may say about each class: how to make one and which properties it has.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/events.h"
#include "ui/form_value.h"

namespace ui {

class TComponent;
class TPersistent;

using Handler = std::variant<TNotifyEvent, TMouseEvent>;

struct HandlerBinding {
    std::string name;
    Handler handler;
};

// The form being read: its class name and the handlers its events may be bound to.
struct ReadContext {
    std::string formClass;
    std::vector<HandlerBinding> handlers;

    const Handler* findHandler(std::string_view name) const;
};

struct PropertyInfo {
    std::string name;
    // Says what is wrong with the value, or nothing when it fits. Null for an object property.
    std::function<std::optional<std::string>(const FormValue&, const ReadContext&)> check;
    std::function<void(TPersistent&, const FormValue&, const ReadContext&)> apply;
    // An object property (Font in `Font.Name`): the object's class and how to reach it.
    const struct ClassInfo* nested = nullptr;
    std::function<TPersistent&(TPersistent&)> nestedObject;
};

struct ClassInfo {
    std::string name;
    const ClassInfo* parent = nullptr;
    std::function<TComponent*(TComponent* owner)> create;  // null where a description cannot make one
    std::vector<PropertyInfo> properties;

    const PropertyInfo* findProperty(std::string_view propertyName) const;
    bool inheritsFrom(const ClassInfo& other) const;
};

template <class C>
std::function<TComponent*(TComponent*)> creatorOf()
{
    return [](TComponent* owner) -> TComponent* { return new C(owner); };
}

}  // namespace ui
