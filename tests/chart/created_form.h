#pragma once
// The program's real form, made the way the application makes it (OnCreate included) or only
// read from its description, and freed the way its owner would free it.

#include <initializer_list>

#include "Unit1.h"

enum class Creation { WithOnCreate, DescriptionOnly };

class CreatedForm {
public:
    explicit CreatedForm(Creation creation = Creation::WithOnCreate) : form(new TForm1(nullptr))
    {
        if (creation == Creation::WithOnCreate)
            form->AfterConstruction();
    }
    ~CreatedForm() { ui::TComponent::Free(form); }
    CreatedForm(const CreatedForm&) = delete;
    CreatedForm& operator=(const CreatedForm&) = delete;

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
};
