#pragma once

#include <exception>
#include <memory>

#include "ui/component.h"
#include "ui/form.h"

namespace ui {

class ApplicationPlatform;

// The running program: owns the toolkit and the forms, and runs the message loop.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Starts the toolkit and the window system's message retrieval.
    void Initialize();

    // Where every top-level window has its own taskbar entry (as on Linux), the main form's
    // window is the program's entry whatever this says.
    bool GetMainFormOnTaskBar() const { return mainFormOnTaskBar_; }
    void SetMainFormOnTaskBar(bool value) { mainFormOnTaskBar_ = value; }
    Property<TApplication, bool, &TApplication::GetMainFormOnTaskBar, &TApplication::SetMainFormOnTaskBar>
        MainFormOnTaskBar{this};

    // Makes a form owned by the application and stores it in reference before its OnCreate
    // runs. The first form made is the main form.
    template <class T>
    void CreateForm(T*& reference)
    {
        auto* form = new T(this);
        reference = form;
        if (mainForm_ == nullptr)
            mainForm_ = form;
        form->AfterConstruction();
    }

    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and runs the message loop until the application is terminated, then
    // destroys the forms and shuts the toolkit down.
    void Run();
    // Ends the message loop, and every modal loop running inside it.
    void Terminate();
    // Destroys the forms and the toolkit; Run does this when its loop ends.
    void Finalize();

    void ShowException(const std::exception& error);

private:
    std::unique_ptr<ApplicationPlatform> platform_;
    TForm* mainForm_ = nullptr;
    bool mainFormOnTaskBar_ = false;
    bool terminated_ = false;
};

extern TApplication* const Application;

}  // namespace ui
