// The accessibility libraries stay out of the process until a client first asks a window for
// its object: neither start, nor a move that is told, loads them.
#include <gtest/gtest.h>

#include "real_form.h"
#include "typed_input.h"
#include "ui/application.h"

#include <oleacc.h>

namespace {

bool loaded(const wchar_t* library)
{
    return GetModuleHandleW(library) != nullptr;
}

TEST(AccessibilityLibraries, LoadWhenAClientFirstAsks)
{
    ui::Application->Initialize();
    RealForm real;
    real.form->Show();
    const HWND chart = reinterpret_cast<HWND>(real.form->Chart1->Handle());
    showInFront(GetAncestor(chart, GA_ROOT));
    moveFromKeyboard(*real.form->Panel1, {VK_RIGHT, VK_ESCAPE});
    EXPECT_FALSE(loaded(L"oleacc.dll"));
    EXPECT_FALSE(loaded(L"oleaut32.dll"));

    const LRESULT answer = SendMessageW(chart, WM_GETOBJECT, 0, OBJID_CLIENT);
    ASSERT_GT(answer, 0);
    ASSERT_TRUE(loaded(L"oleacc.dll"));
    EXPECT_TRUE(loaded(L"oleaut32.dll"));
    // The client's side of the answer, which takes the object over.
    using FromResult = decltype(ObjectFromLresult);
    auto* fromResult = reinterpret_cast<FromResult*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"oleacc.dll"), "ObjectFromLresult")));
    IAccessible* object = nullptr;
    ASSERT_HRESULT_SUCCEEDED(fromResult(answer, __uuidof(IAccessible), 0, reinterpret_cast<void**>(&object)));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    ASSERT_HRESULT_SUCCEEDED(object->get_accRole(self, &role));
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CHART);
    object->Release();
}

}  // namespace
