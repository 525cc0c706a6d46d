#pragma once
// Where the controls of a window stand: each at the rectangle its design gives it, for as long as what it
// shows fits there. The fonts the design names do not exist on every desktop, so a control whose text needs
// more room grows: first into the free width beside it, keeping its height; where that is not enough,
// downward, and what lies below it in the same column moves down by as much, and its container grows where
// what it shows then reaches its foot. A container with a caption or border at its top (a frame) keeps its
// controls clear of it: what lies under it moves down, with what shares its row, and the rest stays where
// it is. A container that grows moves down what lies below it in its own container in turn.
//
// The layout asks each control what it needs through the toolkit's own protocol, and knows no kind of
// control: a control grows only where its size policy lets it (labels and text captions do; buttons,
// boxes, lists and pictures stand at their design rectangle), as wide as its size hint asks where the
// room allows and as tall as its height for that width. A container of this layout answers the same
// questions for its own container: its design height grown by what it holds needs at that width.
//
// It runs when the toolkit asks for layout (a container shown or resized, a control's text, font or
// place changed, a control shown or hidden: the toolkit posts one request for all of them, which comes
// before the painting they call for). The controls of its container stand where it places them; one put
// into the container by other means than Place stands, when the container is first laid out, where it
// was put.
#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

namespace platform {

class DesignLayout final : public QLayout {
    Q_OBJECT
public:
    explicit DesignLayout(QWidget* container);
    ~DesignLayout() override;

    // The layout of the control's container, made on first need; null where the container is laid out
    // by another kind of layout (a row or a column of the toolkit's own), which then places the control.
    static DesignLayout* of(QWidget* container);

    // The control stands at the given rectangle of its container, in pixels, from now on: its place
    // where it is made, or its new place given by its window. It stands there at once (moved and grown as
    // far as its layout had moved and grown it), and its container is laid out again when the toolkit
    // next asks for layout. Where its container has a layout of another kind, the control is simply put
    // there.
    static void Place(QWidget* control, const QRect& design);
    // The rectangle the design gives the control, in pixels; its own geometry where nothing manages it.
    static QRect DesignOf(const QWidget* control);

    // The design size of the container itself, for a window: the window takes that size at once, grown
    // by as much as its controls need.
    void setDesignSize(const QSize& size);
    // Controls that would stick out past the container's right edge move left to stay inside, where
    // they fit: for strips whose controls the design places from the screen's width, in a window the
    // user may narrow.
    void setKeepInside(bool on);
    // The container is as large as the controls on view in it reach, and no larger: for the inside of a
    // scroll area, whose range then covers what it shows and nothing more.
    void setFollowContents(bool on);

    // QLayout
    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;
    Qt::Orientations expandingDirections() const override { return {}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry;
    struct Placement {
        int width = -1, top = -1;
        QList<QRect> at;
        int grownBy = 0; // how much taller than its design the container must be
        QSize extent; // how far the controls on view reach
    };
    Entry* entryOf(const QWidget* control) const;
    // Controls put into the container by other means than Place stand where they were put.
    void adoptStrangers();
    // The height of the container as its design has it, where the design gives it one.
    int designHeight() const;
    int designWidth() const;
    // The lowest row of the container's inside, as its design has it.
    int insideBottom() const;
    // Where the controls stand in the container at that width, with its inside starting at top.
    const Placement& placements(int width, int top) const;
    // The container's whole height at that whole width.
    int heightAt(int width) const;

    QList<Entry*> entries_;
    QSize designSize_;
    bool keepInside_ = false;
    bool followContents_ = false;
    // The placements worked out since the container last changed, for each width asked about.
    mutable QList<Placement> placed_;
};

} // namespace platform
