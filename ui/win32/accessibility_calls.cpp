/*
 * Wraps single calls of the system's accessibility libraries. Each wrapper looks its call up the
 * first time it is used and keeps the result in a static, so a lookup that failed is not tried
 * again in the same process.
 */
#include "accessibility_calls.h"

namespace ui {

LRESULT resultFromObject(IAccessible& object, WPARAM wParam)
{
    static auto* const call = libraryCall<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    if (call == nullptr)
        return 0;
    const LRESULT answer = call(__uuidof(IAccessible), wParam, &object);
    // A failure is an error code, which must not be taken for an object.
    return answer > 0 ? answer : 0;
}

IAccessible* standardObject(HWND window, LONG objectId)
{
    static auto* const call =
        libraryCall<decltype(CreateStdAccessibleObject)>(L"oleacc.dll", "CreateStdAccessibleObject");
    void* object = nullptr;
    if (call == nullptr || FAILED(call(window, objectId, __uuidof(IAccessible), &object)))
        return nullptr;
    return static_cast<IAccessible*>(object);
}

BSTR systemString(std::wstring_view text)
{
    static auto* const call = libraryCall<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
    // The length goes along, so the text needs no terminating null.
    return call != nullptr ? call(text.data(), static_cast<UINT>(text.size())) : nullptr;
}

void freeSystemString(BSTR text)
{
    static auto* const call = libraryCall<decltype(SysFreeString)>(L"oleaut32.dll", "SysFreeString");
    if (call != nullptr)
        call(text);
}

bool accessibilityLoaded()
{
    // GetModuleHandleW only finds a library that is already loaded, so asking does not load it.
    return GetModuleHandleW(L"oleacc.dll") != nullptr;
}

}  // namespace ui
