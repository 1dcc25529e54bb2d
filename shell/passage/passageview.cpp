// SPDX-License-Identifier: GPL-3.0-or-later
#include "passage/passageview.h"

#include "surface/glyphpictures.h"
#include "surface/mirroredlabel.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>

namespace Tovik {

namespace {

// Filled behind every piece's text.
const QColor white(255, 255, 255);

// One shown piece to assistive technology, found again by its name, so that
// it stays valid while the view shows that piece.
class PieceAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    // Holds only the view and the piece's name and finds the piece again on each call, so it is
    // never bound to a list position that setPieces replaces.
    PieceAccessible(PassageView *view, const QString &name) : m_view(view), m_name(name) {}

    // Invalid once the view is gone or the named piece is hidden or absent.
    bool isValid() const override { return m_view && index() >= 0; }
    // Not backed by a QObject of its own.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_view && m_view->window() ? m_view->window()->windowHandle() : nullptr;
    }
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        const qsizetype i = index();
        if (i < 0)
            return QString();
        switch (t) {
        case QAccessible::Name:
            // Whitespace is collapsed for the spoken name; UserText carries the fragment name,
            // such as lblLevel0(12).
            return m_view->pieces().at(i).caption.simplified();
        case QAccessible::UserText:
            return m_name;
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const qsizetype i = index();
        if (i < 0)
            return QRect();
        const QRect box = m_view->pieceRect(i);
        // The piece's box in view coordinates, moved to screen coordinates; the size is unchanged.
        return QRect(m_view->mapToGlobal(box.topLeft()), box.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const qsizetype i = index();
        // Also invisible while the whole view is hidden.
        s.invisible = i < 0 || !m_view->isVisible();
        s.readOnly = true;
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; the cast hands back this same object through that
        // base.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &action) override
    {
        const qsizetype i = index();
        // Goes through press(), which emits clicked directly, without the mouse click rules.
        if (action == pressAction() && i >= 0)
            m_view->press(i);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    // The piece's place among the view's pieces while it is shown, or -1.
    qsizetype index() const
    {
        // The QPointer is null once the view is destroyed.
        if (!m_view)
            return -1;
        const QList<PassageView::Piece> &pieces = m_view->pieces();
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // The first piece with the name decides; if it is hidden, the interface counts as
            // absent.
            if (pieces.at(i).name == m_name)
                return pieces.at(i).shown ? i : -1;
        }
        return -1;
    }

    QPointer<PassageView> m_view;
    QString m_name;
};

} // namespace

// The view to assistive technology: its children are its shown pieces.
class PassageViewAccessible : public QAccessibleWidget
{
public:
    explicit PassageViewAccessible(PassageView *view) : QAccessibleWidget(view, QAccessible::Pane) {}

    // Children are the shown pieces only, numbered in the view's order; child n is the n-th shown
    // piece.
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<qsizetype> pieces = shown();
        return index >= 0 && index < pieces.size() ? view()->accessibleChild(pieces.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const QList<qsizetype> pieces = shown();
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (view()->accessibleChild(pieces.at(i)) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // Qt gives screen coordinates; pieceAt wants view coordinates.
        const qsizetype piece = view()->pieceAt(view()->mapFromGlobal(QPoint(x, y)));
        return piece >= 0 ? view()->accessibleChild(piece) : nullptr;
    }

private:
    PassageView *view() const { return static_cast<PassageView *>(widget()); }
    // Recomputed on every call, so it follows the view's current pieces.
    QList<qsizetype> shown() const
    {
        QList<qsizetype> pieces;
        for (qsizetype i = 0; i < view()->pieces().size(); ++i) {
            if (view()->pieces().at(i).shown)
                pieces.append(i);
        }
        return pieces;
    }
};

namespace {

QAccessibleInterface *accessibleView(const QString &className, QObject *object)
{
    // Matches the exact class name, so subclasses of PassageView are not matched; for any other
    // class it returns null.
    if (className == QLatin1String(PassageView::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new PassageViewAccessible(static_cast<PassageView *>(object));
    return nullptr;
}

} // namespace

PassageView::PassageView(QWidget *parent) : QWidget(parent)
{
    // The factory is installed once per process, when the first view is made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleView);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("passage"));
    setAccessibleName(QStringLiteral("Passage"));
    // Tracking delivers moves with no button held, so the pointer shape can follow the pieces.
    setMouseTracking(true);
    // Stays hidden until setPieces gives it shown pieces.
    hide();
}

PassageView::~PassageView()
{
    forgetAccessibleChildren();
}

void PassageView::setPieces(const QList<Piece> &pieces, const QFont &font)
{
    // Interfaces for the old list are deleted before it is replaced; the interfaces given out
    // before this call are no longer valid.
    forgetAccessibleChildren();
    m_pieces = pieces;
    // Checked against both the stored font and the widget's own, so setFont runs only on a real
    // change.
    if (m_font != font || this->font() != font) {
        m_font = font;
        setFont(font);
    }
    fitToPieces();
    update();
    // Pieces may move under a pointer that stays still, so its shape is worked out again.
    if (underMouse())
        updatePointer(mapFromGlobal(QCursor::pos()));
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&changed);
    }
}

void PassageView::setColour(qsizetype piece, const QColor &colour)
{
    // Out of range or unchanged colours cause no repaint; otherwise only that piece's box is
    // repainted.
    if (piece < 0 || piece >= m_pieces.size() || m_pieces.at(piece).colour == colour)
        return;
    m_pieces[piece].colour = colour;
    update(pieceRect(piece));
}

qsizetype PassageView::pieceAt(const QPoint &local) const
{
    // Boxes are stored in the parent's coordinates, so the point is moved there first.
    const QPoint at = local + pos();
    // The last drawn lies on top.
    for (qsizetype i = m_pieces.size() - 1; i >= 0; --i) {
        if (m_pieces.at(i).shown && m_pieces.at(i).box.contains(at))
            return i;
    }
    return -1;
}

QRect PassageView::pieceRect(qsizetype piece) const
{
    // The box in view coordinates; out of range gives an empty rectangle.
    return piece >= 0 && piece < m_pieces.size() ? m_pieces.at(piece).box.translated(-pos()) : QRect();
}

void PassageView::setAlignment(Qt::Alignment alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    update();
}

void PassageView::setGlyphPictures(bool on)
{
    if (m_glyphPictures == on)
        return;
    m_glyphPictures = on;
    update();
}

void PassageView::setPiecePointer(const QCursor &pointer)
{
    m_piecePointer = pointer;
    if (m_overPiece)
        setCursor(m_piecePointer);
}

void PassageView::press(qsizetype piece)
{
    // A hidden piece cannot be pressed.
    if (piece >= 0 && piece < m_pieces.size() && m_pieces.at(piece).shown)
        Q_EMIT clicked(piece);
}

void PassageView::fitToPieces()
{
    QRect covered;
    for (const Piece &piece : std::as_const(m_pieces)) {
        if (piece.shown)
            covered |= piece.box;
    }
    if (covered.isEmpty()) {
        hide();
        return;
    }
    // The view covers exactly the union of the shown boxes in its parent; outside it, clicks reach
    // the widgets beneath.
    setGeometry(covered);
    show();
}

void PassageView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Drawing in parent coordinates lets the boxes be used as stored; the dirty area is moved the
    // same way.
    painter.translate(-pos());
    const QRect dirty = event->rect().translated(pos());
    for (const Piece &piece : std::as_const(m_pieces)) {
        if (piece.shown && piece.box.intersects(dirty))
            paintPiece(painter, piece);
    }
}

void PassageView::paintPiece(QPainter &painter, const Piece &piece) const
{
    // Each piece as a label of its own would look: white behind its text,
    // and nothing of it outside its box; drawn from the box's corner, as a
    // label draws from its own.
    painter.save();
    painter.translate(piece.box.topLeft());
    const QRect box(QPoint(0, 0), piece.box.size());
    painter.setClipRect(box, Qt::IntersectClip);
    painter.fillRect(box, white);
    painter.setFont(m_font);
    painter.setPen(piece.colour);
    // Text is forced left to right and uses the alignment set for the whole view.
    const int flags = int(m_alignment) | Qt::TextForceLeftToRight;
    if (piece.look == Look::Mirrored)
        drawMirroredText(painter, box, m_alignment, piece.caption);
    else if (!m_glyphPictures || !GlyphPictures::drawText(painter, box, flags, piece.caption, piece.colour))
        painter.drawText(box, flags, piece.caption);
    painter.restore();
}

void PassageView::mousePressEvent(QMouseEvent *event)
{
    mouseStep(MouseStep::Press, event);
}

void PassageView::mouseDoubleClickEvent(QMouseEvent *event)
{
    mouseStep(MouseStep::DoubleClick, event);
}

void PassageView::mouseReleaseEvent(QMouseEvent *event)
{
    mouseStep(MouseStep::Release, event);
}

void PassageView::mouseStep(MouseStep step, QMouseEvent *event)
{
    const qsizetype piece = pieceAt(event->position().toPoint());
    // Only presses and double-clicks between pieces are ignored; a release is always passed to the
    // click rule, with a null control and not over a piece.
    if (piece < 0 && step != MouseStep::Release) {
        // Between the pieces: for whatever lies beneath.
        event->ignore();
        return;
    }
    event->accept();
    const auto control =
        piece < 0 ? nullptr : reinterpret_cast<ClickRule::Control>(quintptr(m_pieces.at(piece).key));
    const ClickOutcome outcome =
        m_clicks.step(step, control, int(event->button()), piece >= 0, event->timestamp(),
                      QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (outcome.click)
        Q_EMIT clicked(piece);
}

void PassageView::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
    updatePointer(event->position().toPoint());
}

void PassageView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // The boxes stay where they are in the parent: everything moved.
    update();
}

void PassageView::updatePointer(const QPoint &local)
{
    const bool over = pieceAt(local) >= 0;
    // The cursor is set or unset only when the pointer crosses a piece's edge.
    if (over == m_overPiece)
        return;
    m_overPiece = over;
    if (over)
        setCursor(m_piecePointer);
    else
        unsetCursor();
}

QAccessibleInterface *PassageView::accessibleChild(qsizetype piece) const
{
    if (piece < 0 || piece >= m_pieces.size())
        return nullptr;
    const QString &name = m_pieces.at(piece).name;
    // One interface is registered per name and reused until forgetAccessibleChildren.
    const auto known = m_accessibleChildren.constFind(name);
    if (known != m_accessibleChildren.cend())
        return QAccessible::accessibleInterface(*known);
    const QAccessible::Id id =
        QAccessible::registerAccessibleInterface(new PieceAccessible(const_cast<PassageView *>(this), name));
    m_accessibleChildren.insert(name, id);
    return QAccessible::accessibleInterface(id);
}

void PassageView::forgetAccessibleChildren()
{
    // Deleting through Qt unregisters each id; the map is emptied so that stale ids are never
    // returned.
    for (const QAccessible::Id id : std::as_const(m_accessibleChildren))
        QAccessible::deleteAccessibleInterface(id);
    m_accessibleChildren.clear();
}

} // namespace Tovik
