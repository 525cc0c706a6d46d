#include "platform/DesignLayout.h"

#include <QChildEvent>
#include <QStyle>
#include <QVariant>
#include <QWidget>
#include <QWidgetItem>

#include <algorithm>
#include <numeric>
#include <utility>

namespace platform {

namespace {

// The space kept between a grown control and a control beside it, and inside its container's edge.
constexpr int kGap = 4;
// How many widths of the container's placement are kept at once: its own, and those its container asks.
constexpr qsizetype kKeptPlacements = 4;

// Where the content of a control sits in its rectangle: its own alignment, where it has one (a label, a
// caption, a text box), else its top left corner.
Qt::Alignment alignmentOf(const QWidget* w)
{
    const QVariant align = w->property("alignment");
    return align.isValid() ? align.value<Qt::Alignment>() : Qt::AlignLeft | Qt::AlignTop;
}

// A control on view whose height follows its width and that its size policy lets grow: a text, or a
// container (of this layout) whose height follows what it holds. A control out of view has nothing to
// show, and is laid out as it comes on view.
bool grows(const QLayoutItem& item)
{
    return !item.isEmpty() && item.hasHeightForWidth() &&
           (item.widget()->sizePolicy().verticalPolicy() & QSizePolicy::GrowFlag);
}
bool growsToItsText(const QLayoutItem& item) { return grows(item) && !item.widget()->layout(); }
bool growsToWhatItHolds(const QLayoutItem& item) { return grows(item) && item.widget()->layout(); }

// How far a control may reach to each side: the leftmost and rightmost x it may cover.
struct Room {
    int left, right;
};

// The control's rectangle of the given width, grown from the design rectangle as its alignment says: to
// the right, to the left, or to both sides alike.
QRect widened(const QRect& design, int width, Qt::Alignment align)
{
    QRect r = design;
    const int more = width - design.width();
    if (align & Qt::AlignRight)
        r.setLeft(design.left() - more);
    else if (align & Qt::AlignHCenter)
        r.setLeft(design.left() - more / 2);
    r.setWidth(width);
    return r;
}

// The widest the control can grow, as its alignment says, within the room beside it.
int widest(const QRect& design, const Room& room, Qt::Alignment align)
{
    const int toLeft = std::max(0, design.left() - room.left);
    const int toRight = std::max(0, room.right - design.right());
    if (align & Qt::AlignRight)
        return design.width() + toLeft;
    if (align & Qt::AlignHCenter)
        return design.width() + 2 * std::min(toLeft, toRight);
    return design.width() + toRight;
}

// Where a text that does not hold in its design rectangle goes, as the control itself tells what it
// needs: first as wide as its minimum asks (its one line, for a caption that does not wrap by design),
// where the room beside it allows; then the narrowest width beside it that holds its text in its design
// height; where no width does, it grows downward, as wide as its minimum asks where the room allows. The
// height of a width never grows as the width grows, so a handful of questions at most fit even a
// page-long text.
QRect fitted(const QLayoutItem& item, const QRect& design, const Room& room)
{
    const QWidget* w = item.widget();
    const Qt::Alignment align = alignmentOf(w);
    // A line of its font may need a pixel more than the design's height.
    const int height = std::max(design.height(), item.sizeHint().height());
    const auto holds = [&](int width) { return item.heightForWidth(width) <= height; };
    const int most = w->sizePolicy().horizontalPolicy() & QSizePolicy::GrowFlag
                         ? std::max(design.width(), widest(design, room, align))
                         : design.width();
    // A minimum the room cannot give is none.
    const int least = item.minimumSize().width();
    int width = least > design.width() && least <= most ? least : design.width();
    if (!holds(width)) {
        if (width < most && holds(most)) {
            int low = width, high = most; // low does not hold, high does
            while (high - low > 1) {
                const int mid = low + (high - low) / 2;
                (holds(mid) ? high : low) = mid;
            }
            width = high;
        } else
            width = std::max(width, std::min(most, least));
    }
    QRect r = widened(design, width, align);
    r.setHeight(std::max(design.height(), item.heightForWidth(width)));
    return r;
}

// The rows a control shows something on, for a frame's caption and foot: of a text on the container's
// own ground only its lines count (as tall as its height for its width, where its alignment puts them); a
// control that fills its ground hides whatever lies under it.
std::pair<int, int> shownRows(const QLayoutItem& item, const QRect& at)
{
    if (!growsToItsText(item) || item.widget()->autoFillBackground())
        return {at.top(), at.bottom()};
    const int lines = std::min(at.height(), item.heightForWidth(at.width()));
    const Qt::Alignment align = alignmentOf(item.widget());
    int top = at.top();
    if (align & Qt::AlignBottom)
        top = at.bottom() + 1 - lines;
    else if (align & Qt::AlignVCenter)
        top = at.top() + (at.height() - lines) / 2;
    return {top, top + lines - 1};
}

bool overlapsAcross(const QRect& a, const QRect& b) { return a.left() <= b.right() && b.left() <= a.right(); }
bool overlapsDown(const QRect& a, const QRect& b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

} // namespace

struct DesignLayout::Entry {
    QWidgetItemV2 item;
    // Its design rectangle; a control put into the container by other means than Place has for design
    // the place it stands at when the container is first laid out with it.
    QRect design;
    bool designKnown;

    Entry(QWidget* w, const QRect& d, bool known) : item(w), design(d), designKnown(known) {}
    QWidget* widget() const { return item.widget(); }
    QRect designNow() const { return designKnown ? design : widget()->geometry(); }
};

DesignLayout::DesignLayout(QWidget* container) : QLayout(container)
{
    setContentsMargins(0, 0, 0, 0);
    setSizeConstraint(SetNoConstraint);
    for (QObject* o : container->children())
        if (o->isWidgetType())
            entries_.append(new Entry(static_cast<QWidget*>(o), {}, false));
    // Controls made in the container later come in as they are made.
    container->installEventFilter(this);
}

DesignLayout::~DesignLayout() { qDeleteAll(entries_); }

DesignLayout* DesignLayout::of(QWidget* container)
{
    if (!container)
        return nullptr;
    if (QLayout* l = container->layout())
        return qobject_cast<DesignLayout*>(l);
    return new DesignLayout(container);
}

DesignLayout::Entry* DesignLayout::entryOf(const QWidget* control) const
{
    for (Entry* e : entries_)
        if (e->widget() == control)
            return e;
    return nullptr;
}

bool DesignLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded && watched == parentWidget()) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // Still being made: its place is taken when the container is first laid out with it.
        if (child->isWidgetType() && !entryOf(static_cast<QWidget*>(child))) {
            entries_.append(new Entry(static_cast<QWidget*>(child), {}, false));
            invalidate();
        }
    }
    return QLayout::eventFilter(watched, event);
}

void DesignLayout::Place(QWidget* control, const QRect& design)
{
    DesignLayout* layout = control->isWindow() ? nullptr : of(control->parentWidget());
    if (!layout) {
        control->setGeometry(design);
        return;
    }
    // It stands at its new place at once, so that its window reads it back there; as far as its layout
    // had moved and grown it, so that a text grown to need it is not cut meanwhile.
    QRect at = design;
    if (Entry* e = layout->entryOf(control)) {
        if (e->designKnown) {
            const QRect now = control->geometry();
            at = QRect(design.topLeft() + (now.topLeft() - e->design.topLeft()),
                       design.size() + (now.size() - e->design.size()));
        }
        e->design = design;
        e->designKnown = true;
    } else
        layout->entries_.append(new Entry(control, design, true));
    layout->invalidate();
    if (control->geometry() != at)
        control->setGeometry(at);
}

QRect DesignLayout::DesignOf(const QWidget* control)
{
    const auto* layout = control->isWindow() || !control->parentWidget()
                             ? nullptr
                             : qobject_cast<const DesignLayout*>(control->parentWidget()->layout());
    if (layout)
        if (const Entry* e = layout->entryOf(control))
            return e->designNow();
    return control->geometry();
}

void DesignLayout::setDesignSize(const QSize& size)
{
    designSize_ = size;
    setSizeConstraint(SetFixedSize);
    invalidate();
    // The window's frame is fitted to the window's size as soon as it is given.
    activate();
}

void DesignLayout::setKeepInside(bool on)
{
    keepInside_ = on;
    invalidate();
}

void DesignLayout::setFollowContents(bool on)
{
    followContents_ = on;
    setSizeConstraint(on ? SetFixedSize : SetNoConstraint);
    invalidate();
}

void DesignLayout::addItem(QLayoutItem* item)
{
    // Controls come in through Place, with their design rectangle; anything else stands where it is.
    if (QWidget* w = item->widget(); w && !entryOf(w))
        entries_.append(new Entry(w, {}, false));
    delete item;
    invalidate();
}

QLayoutItem* DesignLayout::itemAt(int index) const
{
    return index >= 0 && index < entries_.size() ? &entries_[index]->item : nullptr;
}

QLayoutItem* DesignLayout::takeAt(int index)
{
    if (index < 0 || index >= entries_.size())
        return nullptr;
    Entry* e = entries_.takeAt(index);
    auto* item = new QWidgetItem(e->widget());
    delete e;
    invalidate();
    return item;
}

int DesignLayout::count() const { return int(entries_.size()); }

int DesignLayout::designHeight() const
{
    if (designSize_.isValid())
        return designSize_.height();
    const QWidget* container = parentWidget();
    if (!container->isWindow() && container->parentWidget())
        if (const auto* outer = qobject_cast<const DesignLayout*>(container->parentWidget()->layout()))
            if (const Entry* e = outer->entryOf(container); e && e->designKnown)
                return e->design.height();
    return -1;
}

int DesignLayout::designWidth() const
{
    if (designSize_.isValid())
        return designSize_.width();
    const QWidget* container = parentWidget();
    if (!container->isWindow() && container->parentWidget())
        if (const auto* outer = qobject_cast<const DesignLayout*>(container->parentWidget()->layout()))
            if (const Entry* e = outer->entryOf(container); e && e->designKnown)
                return e->design.width();
    return container->width();
}

int DesignLayout::heightAt(int width) const
{
    return designHeight() + placements(width, parentWidget()->contentsRect().top()).grownBy;
}

bool DesignLayout::hasHeightForWidth() const { return !followContents_ && designHeight() >= 0; }

int DesignLayout::heightForWidth(int width) const
{
    if (!hasHeightForWidth())
        return -1;
    // The toolkit asks about the inside, within the container's margins (a frame's caption and border).
    const QMargins m = parentWidget()->contentsMargins();
    return heightAt(width + m.left() + m.right()) - m.top() - m.bottom();
}

QSize DesignLayout::sizeHint() const
{
    const QMargins m = parentWidget()->contentsMargins();
    const QSize margins(m.left() + m.right(), m.top() + m.bottom());
    if (followContents_)
        return placements(parentWidget()->width(), parentWidget()->contentsRect().top()).extent - margins;
    if (designHeight() < 0)
        return {-1, -1};
    const int width = designWidth();
    return QSize(width, heightAt(width)) - margins;
}

QSize DesignLayout::minimumSize() const
{
    if (designSize_.isValid() || followContents_)
        return sizeHint();
    return {0, 0};
}

void DesignLayout::invalidate()
{
    placed_.clear();
    QLayout::invalidate();
}

void DesignLayout::adoptStrangers()
{
    for (Entry* e : entries_)
        if (!e->designKnown) {
            e->design = e->widget()->geometry();
            e->designKnown = true;
        }
}

int DesignLayout::insideBottom() const
{
    const QWidget* container = parentWidget();
    const int design = designHeight();
    const int height = design >= 0 ? design : container->height();
    // A border at its foot is as thick as the style draws a frame's, within the container's margin there;
    // the rest of the margin is room a control may take.
    const int border = std::min(container->contentsMargins().bottom(),
                                container->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, container));
    return height - 1 - border;
}

const DesignLayout::Placement& DesignLayout::placements(int width, int top) const
{
    for (const Placement& p : placed_)
        if (p.width == width && p.top == top)
            return p;
    const QWidget* container = parentWidget();
    const qsizetype n = entries_.size();
    QList<QRect> design(n);
    QList<bool> onView(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QWidget* w = entries_[i]->widget();
        design[i] = entries_[i]->designNow();
        onView[i] = !w->isWindow() && w->isVisibleTo(container);
    }

    // A frame's caption: what lies under it moves down below it, and what shares its row with it moves as
    // far, so that a label stays level with its box. The rest stays; what lies below moves in the column
    // pass, where what moved would run into it.
    QList<int> under(n, 0);
    if (top > 0) {
        QList<int> below(n, 0);
        for (qsizetype i = 0; i < n; ++i)
            if (onView[i])
                below[i] = std::max(0, top - shownRows(entries_[i]->item, design[i]).first);
        for (qsizetype i = 0; i < n; ++i)
            for (qsizetype j = 0; j < n; ++j)
                if (onView[i] && below[j] > 0 && overlapsDown(design[i], design[j]))
                    under[i] = std::max(under[i], below[j]);
    }

    // From the top down: a control that what moved or grew above it in its column would run into moves
    // down, by as much as that moved or grew, so the two keep the space the design left between them.
    QList<qsizetype> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&design](qsizetype a, qsizetype b) { return design[a].top() < design[b].top(); });
    Placement p;
    p.width = width;
    p.top = top;
    p.at = QList<QRect>(n);
    QList<qsizetype> done;
    done.reserve(n);
    const int foot = insideBottom();
    for (qsizetype i : order) {
        const QRect& d = design[i];
        int down = under[i];
        for (bool moved = true; moved;) {
            moved = false;
            for (qsizetype j : done) {
                const QRect& over = p.at[j];
                const int grew = over.bottom() - design[j].bottom();
                if (onView[j] && grew > down && design[j].bottom() < d.top() && over.bottom() >= d.top() + down &&
                    overlapsAcross(over, d)) {
                    down = grew;
                    moved = true;
                }
            }
        }
        QRect at = d.translated(0, down);
        const QLayoutItem& item = entries_[i]->item;
        if (growsToItsText(item)) {
            // The room beside it on its own rows, up to the nearest control on view there.
            Room room {std::min(d.left(), kGap), std::max(d.right(), width - 1 - kGap)};
            for (qsizetype j = 0; j < n; ++j) {
                const QRect& other = design[j];
                if (j == i || !onView[j] || other.intersects(d) || !overlapsDown(other, d))
                    continue;
                if (other.left() > d.right())
                    room.right = std::min(room.right, other.left() - 1 - kGap);
                else if (other.right() < d.left())
                    room.left = std::max(room.left, other.right() + 1 + kGap);
            }
            at = fitted(item, at, room);
            // Grown past the foot of what holds it, it rises first into the free room above it: nothing
            // in the container lies below it to make room for.
            const auto lowest = [&] {
                for (qsizetype j = 0; j < n; ++j)
                    if (j != i && onView[j] && design[j].top() > d.bottom() && overlapsAcross(design[j], d))
                        return false;
                return true;
            };
            if (const int over = at.bottom() - foot; over > 0 && at.height() > d.height() && lowest()) {
                int ceiling = top;
                for (qsizetype j : done)
                    if (onView[j] && design[j].bottom() < d.top() && overlapsAcross(p.at[j], at))
                        ceiling = std::max(ceiling, p.at[j].bottom() + 1);
                at.translate(0, -std::min(over, std::max(0, at.top() - ceiling)));
            }
        } else if (growsToWhatItHolds(item))
            at.setHeight(std::max(at.height(), item.heightForWidth(at.width())));
        if (keepInside_ && at.right() > width - 1)
            at.moveLeft(std::max(0, width - at.width()));
        p.at[i] = at;
        done.append(i);
    }

    // The container grows where what it holds now shows something below both its inside and what the
    // design put lowest in it; it then keeps the room the design left below its lowest control.
    int designBottom = -1, shownBottom = -1, placedBottom = -1, placedRight = -1;
    for (qsizetype i = 0; i < n; ++i)
        if (onView[i]) {
            designBottom = std::max(designBottom, design[i].bottom());
            shownBottom = std::max(shownBottom, shownRows(entries_[i]->item, p.at[i]).second);
            placedBottom = std::max(placedBottom, p.at[i].bottom());
            placedRight = std::max(placedRight, p.at[i].right());
        }
    p.grownBy = shownBottom > std::max(foot, designBottom) ? shownBottom - designBottom : 0;
    p.extent = QSize(placedRight + 1, placedBottom + 1);
    if (placed_.size() >= kKeptPlacements)
        placed_.removeFirst();
    placed_.append(p);
    return placed_.constLast();
}

void DesignLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    adoptStrangers();
    const Placement& p = placements(parentWidget()->width(), rect.top());
    for (qsizetype i = 0; i < entries_.size() && i < p.at.size(); ++i) {
        QWidget* w = entries_[i]->widget();
        if (!w->isWindow() && w->geometry() != p.at[i])
            w->setGeometry(p.at[i]);
    }
    // The toolkit lays a container's container out on a later request than the container itself, after
    // the painting already asked for: a frame grown for a label would paint the label cut by its old foot
    // meanwhile. Where this container must change height, what holds it is laid out now, and so on up.
    QWidget* container = parentWidget();
    if (container->isWindow() || !container->isVisible() || !container->parentWidget())
        return;
    auto* outer = qobject_cast<DesignLayout*>(container->parentWidget()->layout());
    if (outer && outer->isEnabled() && hasHeightForWidth() && heightAt(container->width()) != container->height()) {
        container->updateGeometry();
        outer->activate();
    }
}

} // namespace platform
