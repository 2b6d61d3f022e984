#pragma once

#include <stdexcept>
#include <string>

#include "ui/form_value.h"

namespace ui {

// A form description that cannot be read: says where and what was wrong.
class FormDescriptionError : public std::runtime_error {
public:
    FormDescriptionError(SourcePosition at, const std::string& problem);

    int line() const { return at_.line; }
    int column() const { return at_.column; }
    const std::string& problem() const { return problem_; }

private:
    SourcePosition at_;
    std::string problem_;
};

}  // namespace ui
