#pragma once

namespace ui {

// The root of the class library's hierarchy: what every event receives as Sender.
class TObject {
public:
    virtual ~TObject() = default;
};

// An object whose settings a form description can hold.
class TPersistent : public TObject {};

}  // namespace ui
