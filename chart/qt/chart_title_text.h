#pragma once
// The chart's title as the text a screen reader's review finds on the screen: the lines of the
// title, joined by spaces, each character placed in its part of the line's box.

#include <functional>
#include <vector>

#include <QAccessible>
#include <QRect>
#include <QString>

namespace chart {

struct ShownLine {
    QString text;
    QRect box;  // in screen coordinates
};

class ChartTitleText final : public QAccessibleTextInterface {
public:
    // lines gives the title's lines as they are drawn now.
    explicit ChartTitleText(std::function<std::vector<ShownLine>()> lines) : lines_(std::move(lines)) {}

    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return static_cast<int>(whole().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString whole() const;

    std::function<std::vector<ShownLine>()> lines_;
};

}  // namespace chart
