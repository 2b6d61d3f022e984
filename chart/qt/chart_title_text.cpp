/*
 * Serves the title's lines as one text addressed by offsets. Nothing is cached: whole() and
 * characterRect() fetch the lines anew through lines_, so offsets and boxes follow what is drawn
 * at that moment.
 */
#include "chart_title_text.h"

#include <algorithm>

namespace chart {

QString ChartTitleText::whole() const
{
    QStringList texts;
    for (const ShownLine& line : lines_())
        texts.append(line.text);
    return texts.join(QLatin1Char(' '));
}

QString ChartTitleText::text(int startOffset, int endOffset) const
{
    const QString all = whole();
    // A negative or too large end stands for the end of the text.
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    return startOffset < 0 || startOffset >= endOffset ? QString() : all.mid(startOffset, endOffset - startOffset);
}

// Each character of a line gets an equal share of the line's width; the space that joins two
// lines sits at the end of the first.
QRect ChartTitleText::characterRect(int offset) const
{
    if (offset < 0)
        return {};
    int start = 0;
    for (const ShownLine& line : lines_()) {
        const int length = static_cast<int>(line.text.size());
        // For the lines "ab" and "cd", offset 2 is the joining space and gets b's place, as within
        // is held to 1; for later offsets start becomes 3, the offset of c.
        if (offset <= start + length) {
            const int within = std::min(offset - start, std::max(length - 1, 0));
            // Whole pixels: 5 characters in 52 pixels get 10 each. max() keeps an empty line from
            // dividing by zero.
            const int share = line.box.width() / std::max(length, 1);
            return {line.box.left() + within * share, line.box.top(), share, line.box.height()};
        }
        start += length + 1;
    }
    return {};
}

int ChartTitleText::offsetAtPoint(const QPoint& point) const
{
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

QString ChartTitleText::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset + 1;
    return {};
}

}  // namespace chart
