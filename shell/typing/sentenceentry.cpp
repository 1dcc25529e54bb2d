// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/sentenceentry.h"

#include "surface/glyphpictures.h"
#include "typing/answerlook.h"

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace Tovik {

namespace {

// The box's scroll bar in step with its text: as wide as most of a line is
// high, so that a finger finds it, where the style's own is a thin strip.
class ScrollBarStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_ScrollBarExtent && widget)
            return qMax(QProxyStyle::pixelMetric(metric, option, widget),
                        qRound(widget->fontMetrics().height() * 0.6));
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

SentenceEntry::SentenceEntry(QWidget *parent) : QTextEdit(parent), m_caret([this] { return caretWanted(); })
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAccessibleName(QStringLiteral("Answer"));
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(option);
    AnswerLook::apply(this);
    auto *scrollStyle = new ScrollBarStyle;
    scrollStyle->setParent(this);
    verticalScrollBar()->setStyle(scrollStyle);
    // The grey of the screens' buttons on the box's own grey.
    QPalette bar = verticalScrollBar()->palette();
    bar.setColor(QPalette::Button, scrollBarFace);
    bar.setColor(QPalette::Window, AnswerLook::background);
    verticalScrollBar()->setPalette(bar);
    updateMargin();

    // The caret shows at once after anything that moves it, then blinks.
    connect(&m_caret, &CaretBlink::repaintNeeded, this, &SentenceEntry::updateCaret);
    connect(this, &QTextEdit::cursorPositionChanged, &m_caret, &CaretBlink::restart);
    connect(this, &QTextEdit::selectionChanged, &m_caret, &CaretBlink::restart);
    connect(this, &QTextEdit::textChanged, &m_caret, &CaretBlink::restart);
}

QString SentenceEntry::text() const
{
    QString raw = document()->toRawText();
    // Return starts a paragraph, Shift+Return a line within it: both are a line break.
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return raw;
}

int SentenceEntry::length() const
{
    return qMax(0, document()->characterCount() - 1);
}

void SentenceEntry::startTyping()
{
    setEnabled(true);
    clear();
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

void SentenceEntry::askAgain()
{
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

int SentenceEntry::selectionStart() const
{
    const QTextCursor cursor = textCursor();
    return cursor.hasSelection() ? cursor.selectionStart() : -1;
}

QString SentenceEntry::selectedText() const
{
    // QTextCursor gives line breaks as paragraph separators.
    QString selected = textCursor().selectedText();
    for (QChar &c : selected) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = QLatin1Char('\n');
    }
    return selected;
}

void SentenceEntry::insertFromMimeData(const QMimeData *source)
{
    if (!source || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    const int kept = length() - int(cursor.selectionEnd() - cursor.selectionStart());
    const int room = maxAnswerLength - kept;
    if (room <= 0)
        return;
    // Only as much as fits is looked at; a line break from another system
    // ("\r\n", "\r") is one character in the box.
    QString text = source->text().left(qsizetype(room) * 2);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.size() > room) {
        text.truncate(room);
        // Never half an emoji.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
    cutToLimit();
}

void SentenceEntry::keyPressEvent(QKeyEvent *event)
{
    QTextEdit::keyPressEvent(event);
    cutToLimit();
}

void SentenceEntry::inputMethodEvent(QInputMethodEvent *event)
{
    QTextEdit::inputMethodEvent(event);
    cutToLimit();
}

void SentenceEntry::cutToLimit()
{
    if (length() <= maxAnswerLength)
        return;
    // What was typed last stands before the caret.
    QTextCursor cursor = textCursor();
    while (length() > maxAnswerLength && cursor.position() > 0)
        cursor.deletePreviousChar();
    while (length() > maxAnswerLength)
        cursor.deleteChar();
    setTextCursor(cursor);
}

namespace {

// Where the lines of `block` are drawn from, in document coordinates.
QPointF blockOrigin(const QTextDocument &document, const QTextBlock &block)
{
    return document.documentLayout()->blockBoundingRect(block).topLeft() -
           block.layout()->boundingRect().topLeft();
}

} // namespace

QRectF SentenceEntry::caretRect() const
{
    const QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const QTextLayout *layout = block.layout();
    if (!layout)
        return QRectF(cursorRect());
    // Lays the block out if it is not yet.
    const QPointF origin = blockOrigin(*document(), block);
    if (layout->lineCount() == 0)
        return QRectF(cursorRect());
    const int at = cursor.positionInBlock();
    QTextLine line = layout->lineForTextPosition(at);
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    return QRectF(origin.x() + line.cursorToX(at), origin.y() + line.y(), cursorWidth(),
                  line.ascent() + line.descent())
        .translated(-scroll);
}

bool SentenceEntry::caretWanted() const
{
    return hasFocus() && isEnabled() && !isReadOnly();
}

void SentenceEntry::updateCaret()
{
    const QRect now = caretRect().toAlignedRect().adjusted(-1, 0, 1, 0);
    if (m_caretPainted != now)
        viewport()->update(m_caretPainted);
    viewport()->update(now);
    m_caretPainted = now;
}

void SentenceEntry::focusInEvent(QFocusEvent *event)
{
    QTextEdit::focusInEvent(event);
    m_caret.restart();
}

void SentenceEntry::focusOutEvent(QFocusEvent *event)
{
    QTextEdit::focusOutEvent(event);
    m_caret.restart();
}

void SentenceEntry::changeEvent(QEvent *event)
{
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        m_caret.restart();
    if (event->type() == QEvent::FontChange)
        updateMargin();
}

int SentenceEntry::innerMargin() const
{
    return qMax(2, qRound(fontMetrics().height() * 0.3));
}

void SentenceEntry::updateMargin()
{
    // The text keeps clear of the box's edges, the first line of its top,
    // in step with the text's size.
    document()->setDocumentMargin(innerMargin());
}

void SentenceEntry::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    painter.setClipRegion(event->region());
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.translate(-scroll);
    const QRectF clip = QRectF(event->rect()).translated(scroll);

    // Qt lays out and draws the selection's background as ever, with the
    // text itself left out (transparent text costs nothing); the letters come
    // from pictures afterwards, and the caret last.
    const QPalette pal = palette();
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const QColor textPen = pal.color(QPalette::Text);
    const QColor selectedPen = pal.color(group, QPalette::HighlightedText);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = pal;
    for (QPalette::ColorGroup each : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        context.palette.setColor(each, QPalette::Text, Qt::transparent);
    context.cursorPosition = -1;
    context.clip = clip;
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        selection.format.setBackground(pal.brush(group, QPalette::Highlight));
        selection.format.setForeground(QColor(Qt::transparent));
        QStyleOption option;
        option.initFrom(this);
        if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this))
            selection.format.setProperty(QTextFormat::FullWidthSelection, true);
        context.selections.append(selection);
    }
    document()->documentLayout()->draw(&painter, context);

    GlyphPictures &pictures = GlyphPictures::shared();
    const int selectedFrom = cursor.selectionStart();
    const int selectedTo = cursor.selectionEnd();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        if (!layout || !document()->documentLayout()->blockBoundingRect(block).intersects(clip))
            continue;
        const QPointF origin = blockOrigin(*document(), block);
        const int blockStart = block.position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (!line.rect().translated(origin).intersects(clip))
                continue;
            const int from = line.textStart();
            const int to = from + line.textLength();
            const int selectedStart = qBound(from, selectedFrom - blockStart, to);
            const int selectedEnd = qBound(selectedStart, selectedTo - blockStart, to);
            const QList<QGlyphRun> runs = line.glyphRuns();
            auto drawRuns = [&](const QColor &pen) {
                for (const QGlyphRun &run : runs)
                    pictures.draw(painter, origin, run, pen);
            };
            if (selectedEnd <= selectedStart) {
                drawRuns(textPen);
                continue;
            }
            // As Qt does: the whole line in each colour, clipped at the
            // selection's edges, so that a letter reaching over an edge
            // takes both colours.
            const qreal x1 = line.cursorToX(selectedStart);
            const qreal x2 = line.cursorToX(selectedEnd);
            const QRect selected =
                QRectF(origin.x() + qMin(x1, x2), origin.y() + line.y(), qAbs(x2 - x1), line.height())
                    .toRect();
            painter.save();
            painter.setClipRegion(QRegion(clip.toAlignedRect()).subtracted(selected), Qt::IntersectClip);
            drawRuns(textPen);
            painter.restore();
            painter.save();
            painter.setClipRect(selected, Qt::IntersectClip);
            drawRuns(selectedPen);
            painter.restore();
        }
    }

    if (m_caret.isOn()) {
        // As Qt draws it: the pixels beneath turned over.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(caretRect().translated(scroll), Qt::black);
    }
}

} // namespace Tovik
