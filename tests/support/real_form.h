#pragma once
// The program's real form, made the way the application makes it (OnCreate included) or only
// read from its description, and freed the way its owner would free it.

#include <initializer_list>

#include "Unit1.h"

enum class Creation { WithOnCreate, DescriptionOnly };

class RealForm {
public:
    explicit RealForm(Creation creation = Creation::WithOnCreate) : form(made(creation)) {}
    ~RealForm() { ui::TComponent::Free(form); }
    RealForm(const RealForm&) = delete;
    RealForm& operator=(const RealForm&) = delete;

    // Puts these heights in place of the random ones, the way the set-up adds its bars.
    void useHeights(std::initializer_list<int> heights) const
    {
        static const char* const labels[] = {"A", "B", "C", "D"};
        form->Series1->Clear();
        int index = 0;
        for (const int height : heights)
            form->Series1->Add(height, labels[index++], chart::clUseSeriesColor);
    }

    TForm1* const form;

private:
    static TForm1* made(Creation creation)
    {
        // The control pressed on an earlier test's form is gone with that form.
        DragControl = nullptr;
        auto* form = new TForm1(nullptr);
        if (creation == Creation::WithOnCreate)
            form->AfterConstruction();
        return form;
    }
};
