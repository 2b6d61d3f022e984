#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/object.h"

namespace ui {

struct ClassInfo;

// An ordered list of text lines, such as a list box's items or a chart's title.
class TStrings : public TPersistent {
public:
    static const ClassInfo& classInfo();

    void Clear();
    int Add(const std::string& line);  // returns the new line's index
    void Assign(std::vector<std::string> lines);
    int Count() const { return static_cast<int>(lines_.size()); }
    const std::string& operator[](int index) const { return lines_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::string>& Lines() const { return lines_; }
    // How many of the first lines the last change left as they were: all but the new one after
    // Add, none after Clear or Assign.
    int LinesKept() const { return linesKept_; }

    std::function<void()> OnChange;

private:
    void changed();
    std::vector<std::string> lines_;
    int linesKept_ = 0;
};

}  // namespace ui
