#pragma once
// Builds a form from its description: the components it lists, with their settings, and the
// events bound to the form's handlers.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/class_info.h"
#include "ui/form_description_error.h"

namespace ui {

class TComponent;
class TForm;

// A field of the form that receives the component of the same name.
struct FieldBinding {
    std::string name;
    const ClassInfo* type = nullptr;
    std::function<void(TComponent*)> assign;
};

template <class T>
FieldBinding field(std::string name, T*& slot)
{
    return {std::move(name), &T::classInfo(), [&slot](TComponent* component) { slot = static_cast<T*>(component); }};
}

template <class F>
HandlerBinding handler(std::string name, F* form, void (F::*method)(TObject*))
{
    return {std::move(name), TNotifyEvent([form, method](TObject* Sender) { (form->*method)(Sender); })};
}

template <class F>
HandlerBinding handler(std::string name, F* form, void (F::*method)(TObject*, TMouseButton, TShiftState, int, int))
{
    return {std::move(name), TMouseEvent([form, method](TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                                        int Y) { (form->*method)(Sender, Button, Shift, X, Y); })};
}

// What a form class publishes to its description.
struct FormBindings {
    std::string className;
    std::vector<FieldBinding> fields;
    std::vector<HandlerBinding> handlers;
};

// Reads the whole description and checks every class, property, value and handler before it
// builds anything; on any error it throws FormDescriptionError and leaves no component behind.
void readFormDescription(TForm& form, std::string_view description, const FormBindings& bindings);

}  // namespace ui
