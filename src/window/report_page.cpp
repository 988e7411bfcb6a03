/*
 * Lays out the report and paints it on one page. composeReportPage returns a page whose paint
 * routine first runs ReportLayout without drawing, to learn the height, and then runs it again to
 * draw, through a shrinking painter if the height exceeds the area. Both passes go through the
 * same code, so what is measured is what gets drawn. Each layout step takes the current y and
 * hands back the y below what it placed.
 */
#include "window/report_page.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace pdc {

namespace {
constexpr double TitlePoints = 16;
constexpr double SectionPoints = 11;
constexpr double BodyPoints = 9;
constexpr double LogoWidthMm = 32;
constexpr double SectionGapMm = 3.5;
constexpr double LineGapMm = 0.8;
constexpr double LabelGapMm = 5;
constexpr double RuleGapMm = 2;
constexpr double DiagramGapMm = 6;
const QColor SectionColour(0, 0, 128);  // the diagrams' navy
const QColor RuleColour(160, 160, 160);

QString qt(const std::string& s) { return QString::fromStdString(s); }

// Lays the report out from the top of the area; with draw false it only measures. Returns the
// height used.
class ReportLayout {
public:
    ReportLayout(QPainter& p, const ReportContent& c, const ReportPictures& pics, const QString& family)
        : m_p(p), m_c(c), m_pics(pics), m_title(family), m_section(family), m_label(family), m_body(family) {
        m_title.setPointSizeF(TitlePoints);
        m_title.setBold(true);
        m_section.setPointSizeF(SectionPoints);
        m_section.setBold(true);
        m_body.setPointSizeF(BodyPoints);
        m_label = m_body;
        m_label.setBold(true);
    }

    // The label column has to be set first, since line() reads its width and the values' left
    // edge. Both depend on the area, so they are worked out again in each run.
    double run(const QRectF& area, bool draw) {
        m_draw = draw;
        m_area = area;
        labelColumn();
        double y = area.top();
        // The logo at the top right, the title beside it.
        const double logoWidth = mm(LogoWidthMm);
        // The height follows the logo's proportions: a size of 320 x 80 gives 32 x 8 mm. The space
        // is kept even when there is no routine to paint the logo.
        const QSizeF logo(logoWidth, logoWidth * m_pics.logoSize.height() / m_pics.logoSize.width());
        const QRectF logoRect(area.right() - logo.width(), y, logo.width(), logo.height());
        if (m_draw && m_pics.logo) m_pics.logo(m_p, logoRect);
        const QRectF titleRect(area.left(), y, area.width() - logo.width() - mm(LabelGapMm), area.height());
        y += std::max(text(titleRect, m_title, Qt::black, m_c.title), logo.height()) + mm(RuleGapMm);
        for (const DetailLine& l : m_c.heading) y = line(y, l);
        y += mm(RuleGapMm);
        rule(y);
        for (std::size_t i = 0; i < m_c.sections.size(); ++i) {
            // diagramsAfter counts the sections above the diagrams: with 2, they come just before
            // sections[2]. A count equal to or above the number of sections is handled after the
            // loop, so the diagrams are placed once in either case.
            if (i == m_c.diagramsAfter) y = diagrams(y);
            y = section(y, m_c.sections[i]);
        }
        if (m_c.diagramsAfter >= m_c.sections.size()) y = diagrams(y);
        return y - area.top();
    }

private:
    // Millimetres to the painter's units by the device's resolution: at 600 dots per inch, 25.4 mm
    // are 600 units. A scale set on the painter is not counted here, so it shrinks these lengths
    // along with the text.
    double mm(double millimetres) const { return millimetres / 25.4 * m_p.device()->logicalDpiY(); }

    QFontMetricsF metrics(const QFont& f) const { return QFontMetricsF(f, m_p.device()); }

    // Wrapped text in the rectangle's width; its height.
    double text(const QRectF& r, const QFont& f, const QColor& colour, const std::string& s) {
        // The font must be set even when only measuring, because boundingRect uses the painter's
        // font. The box is made practically endless downwards, so the height of the given
        // rectangle plays no part and callers may pass 0.
        m_p.setFont(f);
        const QRectF box(r.left(), r.top(), r.width(), 1e9);
        const double h = m_p.boundingRect(box, Qt::TextWordWrap, qt(s)).height();
        if (m_draw) {
            m_p.setPen(colour);
            m_p.drawText(box, Qt::TextWordWrap, qt(s));
        }
        return h;
    }

    void labelColumn() {
        double widest = 0;
        auto measure = [&](const DetailLine& l) {
            widest = std::max(widest, metrics(m_label).horizontalAdvance(qt(l.label)));
        };
        for (const DetailLine& l : m_c.heading) measure(l);
        for (const ReportSection& s : m_c.sections) {
            for (const DetailLine& l : s.lines) measure(l);
            for (const ReportWideLine& l : s.wideLines) measure({l.label, {}});
        }
        // The widest label sets the column, up to a fixed share of the page; a longer label wraps
        // within it. The extra unit keeps the widest label from wrapping through rounding.
        m_labelWidth = std::min(widest + 1, m_area.width() * ReportLabelShare);
        m_valueLeft = m_area.left() + m_labelWidth + mm(LabelGapMm);
    }

    double line(double y, const DetailLine& l) {
        const double lh = text(QRectF(m_area.left(), y, m_labelWidth, 0), m_label, Qt::black, l.label);
        const double vh = text(QRectF(m_valueLeft, y, m_area.right() - m_valueLeft, 0), m_body, Qt::black, l.value);
        // Label and value wrap separately, and the taller one decides where the next line starts.
        return y + std::max(lh, vh) + mm(LineGapMm);
    }

    void rule(double y) {
        if (!m_draw) return;
        m_p.setPen(QPen(RuleColour, mm(0.2)));
        m_p.drawLine(QPointF(m_area.left(), y), QPointF(m_area.right(), y));
    }

    double section(double y, const ReportSection& s) {
        y += mm(SectionGapMm);
        y += text(QRectF(m_area.left(), y, m_area.width(), 0), m_section, SectionColour, s.heading) + mm(LineGapMm);
        for (const DetailLine& l : s.lines) y = line(y, l);
        for (const ReportWideLine& l : s.wideLines) y = wideLine(y, l);
        return y;
    }

    // The label in its column, then the pieces across the whole width on the rows under it, a
    // row ending only between two pieces (a piece wider than a row fills rows of its own).
    double wideLine(double y, const ReportWideLine& l) {
        y = line(y, {l.label, {}});
        const QFontMetricsF fm = metrics(m_body);
        m_p.setFont(m_body);
        m_p.setPen(Qt::black);
        const double left = m_area.left(), width = m_area.width();
        double x = left;
        for (const std::string& piece : l.pieces) {
            QString rest = qt(piece);
            while (!rest.isEmpty()) {
                QString part = rest;
                // With a width of 100, pieces 60 and 30 wide share a row; a third of 40 would end
                // at 130, so it moves to the next row and is tried again there. Only a piece that
                // is too wide at the left edge gets cut, and at least one character stays, so the
                // loop always advances.
                if (x + fm.horizontalAdvance(part) > left + width) {
                    if (x > left) {
                        x = left;
                        y += fm.lineSpacing();
                        continue;
                    }
                    while (part.size() > 1 && fm.horizontalAdvance(part) > width) part.chop(1);
                }
                if (m_draw) m_p.drawText(QPointF(x, y + fm.ascent()), part);
                x += fm.horizontalAdvance(part);
                rest.remove(0, part.size());
            }
        }
        return y + fm.lineSpacing() + mm(LineGapMm);
    }

    // The two views side by side, each as wide as it can be at the same scale of its pixels.
    double diagrams(double y) {
        // With either view missing, neither is drawn and no space is taken.
        if (!m_pics.isometric || !m_pics.side) return y;
        y += mm(DiagramGapMm);
        const double gap = mm(LabelGapMm);
        // One scale for both, so that together with the gap they fill the width: views 400 and 600
        // wide in an area of 1020 with a gap of 20 get scale 1.
        const double scale = (m_area.width() - gap) / (m_pics.isometricSize.width() + m_pics.sideSize.width());
        const QRectF iso(m_area.left(), y, m_pics.isometricSize.width() * scale, m_pics.isometricSize.height() * scale);
        const QRectF side(iso.right() + gap, y, m_pics.sideSize.width() * scale, m_pics.sideSize.height() * scale);
        if (m_draw) {
            for (const auto& [rect, paint] : {std::pair{iso, &m_pics.isometric}, std::pair{side, &m_pics.side}}) {
                m_p.save();
                // Keeps a view from painting outside its frame; the frame itself is drawn after
                // the restore, with the clip gone.
                m_p.setClipRect(rect);
                (*paint)(m_p, rect);
                m_p.restore();
                m_p.setPen(QPen(RuleColour, mm(0.2)));
                m_p.setBrush(Qt::NoBrush);
                m_p.drawRect(rect);
            }
        }
        return y + std::max(iso.height(), side.height());
    }

    QPainter& m_p;
    const ReportContent& m_c;
    const ReportPictures& m_pics;
    QFont m_title, m_section, m_label, m_body;
    bool m_draw = false;
    QRectF m_area;
    double m_labelWidth = 0;
    double m_valueLeft = 0;
};
}  // namespace

PrintPage composeReportPage(ReportContent content, ReportPictures pictures, const QString& fontFamily) {
    PrintPage page;
    page.layout = pageLayoutFor(QLocale());
    // The routine owns the content and pictures because it runs after this function has returned;
    // ReportLayout only refers to them while it paints.
    page.paint = [content = std::move(content), pictures = std::move(pictures), fontFamily](QPainter& p,
                                                                                            const QRectF& area) {
        ReportLayout layout(p, content, pictures, fontFamily);
        const double height = layout.run(area, false);
        if (height > area.height()) {
            // Smaller, as a whole, on the one page.
            const double s = area.height() / height;
            p.save();
            // Moving the origin before scaling keeps the area's corner in place. A height of 1250
            // in an area of 1000 gives a scale of 0.8, and the layout gets a width divided by 0.8,
            // so that it spans the full printable width once shrunk.
            p.translate(area.topLeft());
            p.scale(s, s);
            ReportLayout(p, content, pictures, fontFamily).run(QRectF(0, 0, area.width() / s, area.height() / s), true);
            p.restore();
        } else {
            layout.run(area, true);
        }
    };
    return page;
}

}  // namespace pdc
