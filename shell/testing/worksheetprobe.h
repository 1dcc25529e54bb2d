// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// A paint device that keeps every text drawn on it, exactly as given (blanks
// and all), with where it starts and how it looks. One unit is one twip.
class TextRecorder : public QPaintDevice
{
public:
    // One piece of text as one drawTextItem call gave it, in device units (twips), with the pen
    // colour in force at that moment.
    struct Text
    {
        QString text;
        QPointF topLeft; // of the line the text stands on
        qreal width = 0;
        QFont font;
        QColor colour;
        // The device is 1440 dots per inch, so a font's pixel size is in twips and twenty of them
        // make a point: a pixel size of 240 gives 12 points.
        qreal points() const { return font.pixelSize() / 20.0; }
        qreal centreX() const { return topLeft.x() + width / 2; }
    };

    explicit TextRecorder(QSize twips) : m_size(twips) {}
    // Every painter on this device draws through the one engine, so texts keeps piling up across
    // painters until the recorder itself is gone.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<Text> &texts() const { return m_engine.texts; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // A twip is 1/1440 inch and an inch is 25.4 mm, so twips × 254 / 14400; an A4 width of
            // 11906 twips gives 3024124 / 14400, cut to 210 mm.
            return m_size.width() * 254 / 14400;
        case PdmHeightMM:
            return m_size.height() * 254 / 14400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // 1440 dots per inch is what makes one device unit one twip.
            return 1440;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // The scaled ratio Qt expects for a device pixel ratio of 1.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claiming every feature lets QPainter hand all drawing to this engine rather than
        // emulating some of it first.
        Engine() : QPaintEngine(AllFeatures) {}
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState &state) override
        {
            // The transform is kept so that baselines, given in the painter's coordinates, can be
            // mapped to the device; the pen's colour is the colour text is drawn in.
            if (state.state() & DirtyTransform)
                m_transform = state.transform();
            if (state.state() & DirtyPen)
                m_colour = state.pen().color();
        }
        void drawTextItem(const QPointF &baseline, const QTextItem &item) override
        {
            const QFontMetricsF metrics(item.font());
            // The baseline is moved up by the font's ascent, so the recorded point is the top of
            // the line rather than the baseline.
            const QPointF origin = m_transform.map(baseline);
            texts.append({item.text(), QPointF(origin.x(), origin.y() - metrics.ascent()), item.width(),
                          item.font(), m_colour});
        }
        // Everything but text is dropped: only text is recorded.
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPath(const QPainterPath &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawRects(const QRectF *, int) override {}
        void drawLines(const QLineF *, int) override {}
        void drawEllipse(const QRectF &) override {}
        void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}

        // In the order the texts were drawn.
        QList<Text> texts;

    private:
        QTransform m_transform;
        QColor m_colour;
    };

    QSize m_size;
    mutable Engine m_engine;
};

// The text of a PDF as poppler's pdftotext reads it (extra arguments such as
// "-raw" or "-bbox" before the file). Fails the test when the tool is missing.
inline QString pdfText(const QString &pdf, const QStringList &options = {QStringLiteral("-raw")})
{
    // Looked up on the executable search path.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        // qFail records the failure but does not leave the test function, so an empty string is
        // returned and callers go on with no text.
        QTest::qFail("pdftotext (poppler-utils) is not installed", __FILE__, __LINE__);
        return {};
    }
    QProcess process;
    // An output file of "-" makes pdftotext write to standard output, which is read below.
    process.start(tool, QStringList(options) << pdf << QStringLiteral("-"));
    // Thirty seconds at most; a timeout and a non-zero exit code both fail the test the same way.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("pdftotext failed on %1").arg(pdf)), __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// One word of a PDF page with its box in points, as pdftotext -bbox gives it.
struct PdfWord
{
    QString text;
    QRectF box;
};

// Each word element of the -bbox output, in document order: groups 1 to 4 are xMin, yMin, xMax and
// yMax, and group 5 is the word as it stands in that output, with nothing unescaped. An empty
// output gives an empty list.
inline QList<PdfWord> pdfWords(const QString &pdf)
{
    QList<PdfWord> words;
    const QString html = pdfText(pdf, {QStringLiteral("-bbox")});
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

// The size of the first page element found; an empty QSizeF when there is none, as when pdftotext
// failed.
inline QSizeF pdfPageSize(const QString &pdf)
{
    static const QRegularExpression page(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
    const QRegularExpressionMatch m = page.match(pdfText(pdf, {QStringLiteral("-bbox")}));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}
