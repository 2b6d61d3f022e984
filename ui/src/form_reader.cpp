/*
 * Turns a form description into live components in two passes. The text is first parsed to a tree,
 * and the whole tree is checked for classes, names, fields and property values before the form is
 * touched. Then the form's properties are applied and its components built from the outside in,
 * and the form's fields are filled last. Errors leave as FormDescriptionError with a position in
 * the text; if building fails, the components made so far are freed.
 */
#include "ui/form_reader.h"

#include <algorithm>
#include <set>

#include "form_syntax.h"
#include "ui/button.h"
#include "ui/check_list_box.h"
#include "ui/form.h"
#include "ui/panel.h"
#include "ui/scroll_box.h"

namespace ui {
namespace {

// The classes a description may name: the standard controls and the classes of the form's fields.
std::vector<const ClassInfo*> knownClasses(const FormBindings& bindings)
{
    std::vector<const ClassInfo*> classes{&TPanel::classInfo(), &TButton::classInfo(), &TBitBtn::classInfo(),
                                          &TScrollBox::classInfo(), &TCheckListBox::classInfo()};
    // A field's class thereby becomes usable in the description without being listed above.
    for (const FieldBinding& field : bindings.fields)
        classes.push_back(field.type);
    return classes;
}

// Holds references to the form and the bindings, so it must not outlive the call it is made for.
class Reader {
public:
    Reader(TForm& form, const FormBindings& bindings)
        : form_(form), bindings_(bindings), classes_(knownClasses(bindings)), context_{bindings.className, bindings.handlers}
    {
    }

    void read(const ObjectDescription& root)
    {
        if (root.className != bindings_.className)
            throw FormDescriptionError(root.classAt, "expected the form's class " + bindings_.className + ", found '" +
                                                         root.className + "'");
        // The form's own name counts as taken, so a child cannot use it.
        std::set<std::string> names{root.name};
        checkProperties(root, TForm::classInfo());
        for (const ObjectDescription& child : root.children)
            checkObject(child, names);
        build(root);
    }

private:
    const ClassInfo& classNamed(const ObjectDescription& object) const
    {
        const auto found = std::find_if(classes_.begin(), classes_.end(),
                                        [&](const ClassInfo* info) { return info->name == object.className; });
        // A class that is known but has no create function is refused with the same message as an
        // unknown one.
        if (found == classes_.end() || !(*found)->create)
            throw FormDescriptionError(object.classAt, "unknown class '" + object.className + "'");
        return **found;
    }

    const FieldBinding* fieldNamed(const std::string& name) const
    {
        const auto found = std::find_if(bindings_.fields.begin(), bindings_.fields.end(),
                                        [&](const FieldBinding& field) { return field.name == name; });
        // Null is no error: a component need not have a field in the form.
        return found == bindings_.fields.end() ? nullptr : &*found;
    }

    void checkObject(const ObjectDescription& object, std::set<std::string>& names) const
    {
        const ClassInfo& info = classNamed(object);
        // One set goes through the whole tree, so names must be unique across all levels and not
        // just among siblings.
        if (!names.insert(object.name).second)
            throw FormDescriptionError(object.at, "a second component named '" + object.name + "'");
        // A class derived from the field's type will do, since the field can hold it.
        if (const FieldBinding* field = fieldNamed(object.name); field != nullptr && !info.inheritsFrom(*field->type))
            throw FormDescriptionError(object.classAt, "expected the class " + field->type->name + " of the field '" +
                                                           object.name + "', found '" + object.className + "'");
        checkProperties(object, info);
        for (const ObjectDescription& child : object.children)
            checkObject(child, names);
    }

    // The property at the end of a setting's path, and the class of each object on the way.
    static const PropertyInfo& resolve(const PropertySetting& setting, const ClassInfo& owner)
    {
        // For Font.Size the first round finds Font and moves on to the class of its nested object;
        // the second finds Size there and returns it. The parser puts at least one name in a path,
        // so the first access is valid.
        const ClassInfo* info = &owner;
        for (std::size_t index = 0;; ++index) {
            const auto& [name, at] = setting.path[index];
            const PropertyInfo* property = info->findProperty(name);
            if (property == nullptr)
                throw FormDescriptionError(at, info->name + " has no property '" + name + "'");
            const bool last = index + 1 == setting.path.size();
            if (last && property->nested != nullptr)
                throw FormDescriptionError(at, "'" + name + "' of " + info->name +
                                                   " is an object: expected '.' and one of its properties");
            if (last)
                return *property;
            // The error points at the name after the dot, which is the part that cannot be there.
            if (property->nested == nullptr)
                throw FormDescriptionError(setting.path[index + 1].second,
                                           "'" + name + "' of " + info->name + " is not an object and has no properties");
            info = property->nested;
        }
    }

    void checkProperties(const ObjectDescription& object, const ClassInfo& info) const
    {
        for (const PropertySetting& setting : object.properties) {
            // check returns the problem as text, if there is one; the position is added here,
            // where the value's place is known.
            if (const auto problem = resolve(setting, info).check(setting.value, context_))
                throw FormDescriptionError(setting.value.at, *problem);
        }
    }

    void applyProperties(const ObjectDescription& object, const ClassInfo& info, TPersistent& target) const
    {
        for (const PropertySetting& setting : object.properties) {
            TPersistent* holder = &target;
            const ClassInfo* holderInfo = &info;
            for (std::size_t index = 0; index + 1 < setting.path.size(); ++index) {
                // Not tested for null, as checkProperties has already resolved the same path. This
                // walk finds the object that holds the property, while resolve finds just the
                // property.
                const PropertyInfo* step = holderInfo->findProperty(setting.path[index].first);
                holder = &step->nestedObject(*holder);
                holderInfo = step->nested;
            }
            try {
                resolve(setting, info).apply(*holder, setting.value, context_);
            } catch (const FormDescriptionError&) {
                // This error has its position already. It is a std::exception too, so it must be
                // caught first or it would get a second position.
                throw;
            } catch (const std::exception& error) {
                // A setter may refuse what check let through, as TFont does with a height out of
                // range; its message gets the value's position.
                throw FormDescriptionError(setting.value.at, error.what());
            }
        }
    }

    void build(const ObjectDescription& root)
    {
        // In order of creation, so a container stands before what lies in it.
        std::vector<std::pair<std::string, TComponent*>> made;
        try {
            applyProperties(root, TForm::classInfo(), form_);
            form_.Name = root.name;
            for (const ObjectDescription& child : root.children)
                buildObject(child, form_, made);
        } catch (...) {
            // Backwards, so that the contents go before their container.
            for (auto component = made.rbegin(); component != made.rend(); ++component)
                TComponent::Free(component->second);
            throw;
        }
        // Reached when all has been built, so a failed reading does not leave a field pointing to
        // a freed component.
        for (const auto& [name, component] : made) {
            if (const FieldBinding* field = fieldNamed(name))
                field->assign(component);
        }
    }

    void buildObject(const ObjectDescription& object, TComponent& container,
                     std::vector<std::pair<std::string, TComponent*>>& made) const
    {
        const ClassInfo& info = classNamed(object);
        // The form owns the component however deep it is nested; the container merely becomes its
        // parent.
        TComponent* component = info.create(&form_);
        // Recorded at once, so that it is freed if any later step throws.
        made.emplace_back(object.name, component);
        component->Name = object.name;
        // A component that is not a control may stand directly on the form without being placed.
        // Inside another object it has to be adopted, and a refusal is an error.
        if (&container != &form_ || dynamic_cast<TControl*>(component) != nullptr) {
            if (!container.AdoptChild(*component))
                throw FormDescriptionError(object.classAt, "a " + object.className + " cannot be placed here");
        }
        // Applied after the placing, so a font or colour given here replaces the inherited one,
        // and before the children, so that they inherit the final values.
        applyProperties(object, info, *component);
        for (const ObjectDescription& child : object.children)
            buildObject(child, *component, made);
    }

    TForm& form_;
    const FormBindings& bindings_;
    std::vector<const ClassInfo*> classes_;
    ReadContext context_;
};

}  // namespace

void readFormDescription(TForm& form, std::string_view description, const FormBindings& bindings)
{
    // Parsing ends before the Reader does anything, so a syntax error leaves the form as it was.
    Reader(form, bindings).read(parseFormDescription(description));
}

}  // namespace ui
